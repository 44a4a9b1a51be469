#include "picture/frame.h"

#include <memory>

namespace wellen {

void Loesche(Canvas &canvas)
{
    canvas.setPenColor(clCream);
    canvas.setBrushColor(clCream);
    canvas.Rectangle(0, 0, kAreaWidth, kAreaHeight);
}

void Zeichne(Canvas &canvas, WaveState &s, EndMode mode, Scene &scene)
{
    s.lamda = wavelengthTenths(frequencyTenths(s), s.c);
    scene.state = s;
    scene.state.ende = mode;
    describeFrame(scene.state, scene);
    playFrame(canvas, scene);
}

void Zeichne(Canvas &canvas, WaveState &s, EndMode mode)
{
    // Kept from frame to frame, so that a run allocates nothing; on the heap, as a wave state's
    // rows are over 10 kB of the page's small stack.
    thread_local const auto scene = std::make_unique<Scene>();
    Zeichne(canvas, s, mode, *scene);
}

void redraw(Canvas &canvas, WaveState &s, EndMode mode, Direction direction, Scene &scene)
{
    Loesche(canvas);
    Rechne(s, mode, direction);
    Zeichne(canvas, s, mode, scene);
}

void redraw(Canvas &canvas, WaveState &s, EndMode mode, Direction direction)
{
    Loesche(canvas);
    Rechne(s, mode, direction);
    Zeichne(canvas, s, mode);
}

} // namespace wellen
