/*
 * Paints a picture's shapes with QPainter and turns the result into an image or PNG bytes.
 * vectorPng calls vectorImage, which sets up a scaled painter and hands it to paintVectorPicture;
 * that fills the background and sends the items in order through Painting. Painting sets the pen,
 * brush or font a shape relies on, so nothing depends on what an earlier item left behind.
 */
#include "print_png/print_png.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>

namespace wellen {

namespace {

QColor qColour(Rgb colour)
{
    return QColor(red(colour), green(colour), blue(colour));
}

QPen qPen(const Stroke &stroke)
{
    QPen pen(qColour(stroke.colour), stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (!stroke.dashes.empty() && stroke.width > 0) {
        // Qt counts dashes in pen widths.
        QList<qreal> pattern;
        for (double d : stroke.dashes)
            pattern.append(d / stroke.width);
        pen.setDashPattern(pattern);
        // Flat ends keep dashes and gaps at their given lengths, as butt does in the SVG.
        pen.setCapStyle(Qt::FlatCap);
    }
    return pen;
}

struct Painting
{
    QPainter &painter;

    void operator()(const VectorLine &line) const
    {
        if (line.points.size() < 2)
            return;
        QPainterPath path(QPointF(line.points[0].x, line.points[0].y));
        for (std::size_t i = 1; i < line.points.size(); ++i)
            path.lineTo(line.points[i].x, line.points[i].y);
        painter.strokePath(path, qPen(line.stroke));
    }

    void operator()(const VectorBox &box) const
    {
        const QRectF rect(box.x, box.y, box.width, box.height);
        if (box.fill)
            painter.fillRect(rect, qColour(*box.fill));
        if (box.outline) {
            painter.setPen(qPen(*box.outline));
            // The fill is already painted; a brush left set on the painter would paint over it.
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
        }
    }

    void operator()(const VectorText &text) const
    {
        QFont font;
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        font.setStyleHint(QFont::SansSerif);
        // Qt takes whole pixel sizes: 9.5 becomes 10 here, while the SVG keeps 9.5.
        font.setPixelSize(static_cast<int>(std::lround(text.size)));
        font.setBold(text.bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        painter.setFont(font);
        painter.setPen(qColour(text.colour));
        painter.drawText(QPointF(text.x, text.y), QString::fromStdString(text.text));
    }
};

} // namespace

void paintVectorPicture(QPainter &painter, const VectorPicture &picture)
{
    painter.fillRect(QRectF(0, 0, picture.width, picture.height), qColour(picture.background));
    for (const VectorItem &item : picture.items)
        std::visit(Painting{painter}, item);
}

QImage vectorImage(const VectorPicture &picture, int width)
{
    const double scale = width / picture.width;
    const int height = vectorHeight(picture, width);
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the rounded height can reach a fraction of a row
    // beyond the background rectangle.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Has to come before painting; stroke widths and text then grow with the coordinates.
    painter.scale(scale, scale);
    paintVectorPicture(painter, picture);
    return image;
}

QByteArray vectorPng(const VectorPicture &picture, int width)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The buffer writes straight into bytes, so a failed save returns a fresh empty array rather
    // than what was written so far.
    if (!vectorImage(picture, width).save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace wellen
