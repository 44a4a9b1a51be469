#pragma once

#include "picture/vector_picture.h"

/// Draws a vector picture onto the page's drawing area (the browser's 2D context), which the
/// page has set up for it (vectors.js: the canvas at the device's resolution, the picture's
/// units scaled to it).
void playVectors(const wellen::VectorPicture &picture);
