#pragma once

#include "picture/vector_picture.h"

#include <QByteArray>
#include <QImage>

class QPainter;

namespace wellen {

/// Draws the picture with the painter, one unit of the picture to one unit of the painter.
void paintVectorPicture(QPainter &painter, const VectorPicture &picture);

/// The picture at `width` pixels (the height in proportion), antialiased. Needs a
/// QGuiApplication (for the fonts).
QImage vectorImage(const VectorPicture &picture, int width);

/// The same as a PNG file's bytes; empty if encoding failed.
QByteArray vectorPng(const VectorPicture &picture, int width);

} // namespace wellen
