/*
 * Plays a vector picture to the page's script: first the background, then the items in their
 * order, so that later ones cover earlier ones. std::visit picks the call for each item's type,
 * and each call hands over plain numbers and pointers into the program's memory.
 */
#include "browser_vectors.h"

#include <emscripten.h>

#include <variant>

// The page's side, in vectors.js. Colours are 0xRRGGBB, -1 for none; a line's points are x, y
// pairs in the program's memory.
EM_JS(void, vector_background, (int color, double width, double height),
      { vectorBackground(color, width, height); });
// HEAPF64 is indexed in doubles, so the byte address is divided by 8: three points at address 4096
// are the elements 512 up to, not including, 518. The subarray is a view, not a copy.
EM_JS(void, vector_path,
      (const double *points, int count, int color, double width, double dash, double gap), {
          vectorPath(HEAPF64.subarray(points >> 3, (points >> 3) + 2 * count), color, width, dash,
                     gap);
      });
EM_JS(void, vector_box,
      (double x, double y, double width, double height, int fill, int outline, double line),
      { vectorBox(x, y, width, height, fill, outline, line); });
EM_JS(void, vector_text, (double x, double y, const char *text, int color, double size, bool bold),
      { vectorText(x, y, UTF8ToString(text), color, size, bold); });

namespace {

int rgbOf(wellen::Rgb color)
{
    // The mask keeps the result between 0 and 0xffffff, so no colour can be taken for the -1 that
    // means none.
    return static_cast<int>(color & 0xffffffu);
}

struct Playing
{
    void operator()(const wellen::VectorLine &line) const
    {
        // This also keeps front() below from being called on an empty list.
        if (line.points.size() < 2)
            return;
        // A dashed line's dash and gap; the pictures use at most one pair.
        const double dash = line.stroke.dashes.size() >= 2 ? line.stroke.dashes[0] : 0.0;
        const double gap = line.stroke.dashes.size() >= 2 ? line.stroke.dashes[1] : 0.0;
        // The points are passed as one run of doubles, which holds only while a Point is two
        // doubles without padding.
        static_assert(sizeof(wellen::Point) == 2 * sizeof(double));
        vector_path(&line.points.front().x, static_cast<int>(line.points.size()),
                    rgbOf(line.stroke.colour), line.stroke.width, dash, gap);
    }
    void operator()(const wellen::VectorBox &box) const
    {
        vector_box(box.x, box.y, box.width, box.height, box.fill ? rgbOf(*box.fill) : -1,
                   box.outline ? rgbOf(box.outline->colour) : -1,
                   box.outline ? box.outline->width : 0.0);
    }
    void operator()(const wellen::VectorText &text) const
    {
        vector_text(text.x, text.y, text.text.c_str(), rgbOf(text.colour), text.size, text.bold);
    }
};

} // namespace

void playVectors(const wellen::VectorPicture &picture)
{
    vector_background(rgbOf(picture.background), picture.width, picture.height);
    for (const wellen::VectorItem &item : picture.items)
        std::visit(Playing{}, item);
}
