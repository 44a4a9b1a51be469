/*
 * Paints the form's resonance picture in a tool window that stores no curve of its own: refresh()
 * renews the spoken description and asks for a repaint, and paintEvent() fetches the picture from
 * the form each time. The form is held by reference and must outlive the view.
 */
#include "frontend/qt/resonance_view.h"

#include "form/form.h"
#include "form/texts.h"
#include "frontend/qt/qt_text.h"
#include "picture/resonance_curve.h"
#include "print_png/print_png.h"

#include <QPainter>

#include <algorithm>

ResonanceView::ResonanceView(wellen::Form &form, QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , form_(form)
{
    setObjectName(QStringLiteral("resonanzkurveFenster"));
    setWindowTitle(text(wellen::texts::kResonanceCurve));
    setAccessibleName(text(wellen::texts::kResonanceCurve));
    setFocusPolicy(Qt::StrongFocus);
    resize(static_cast<int>(wellen::kResonanceWidth), static_cast<int>(wellen::kResonanceHeight));
}

void ResonanceView::refresh()
{
    setAccessibleDescription(QString::fromStdString(form_.resonanceDescription()));
    // Only queues the paint, so several refreshes before the event loop runs again cost one
    // drawing.
    update();
}

void ResonanceView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // As large as the window allows, its proportions kept.
    const double scale
        = std::min(width() / wellen::kResonanceWidth, height() / wellen::kResonanceHeight);
    // The tighter side sets the scale, so one offset is 0 and the other is half the spare room.
    // The shift comes before scale() because it is counted in window pixels.
    painter.translate((width() - wellen::kResonanceWidth * scale) / 2,
                      (height() - wellen::kResonanceHeight * scale) / 2);
    painter.scale(scale, scale);
    wellen::paintVectorPicture(painter, form_.resonancePicture());
}
