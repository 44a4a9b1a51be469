/*
 * A tool window that fetches the form's chart picture anew at each repaint and speaks its
 * description separately. Repainting never touches the description; only a key or gaining the
 * focus does, so running frames cause no speech. The form is held by reference and must outlive
 * the window.
 */
#include "frontend/qt/chart_view.h"

#include "form/form.h"
#include "form/texts.h"
#include "frontend/qt/qt_text.h"
#include "picture/probe_chart.h"
#include "print_png/print_png.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

ChartView::ChartView(wellen::Form &form, QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , form_(form)
{
    setObjectName(QStringLiteral("diagrammFenster"));
    setWindowTitle(text(wellen::texts::kChart));
    setAccessibleName(text(wellen::texts::kChart));
    setFocusPolicy(Qt::StrongFocus);
    resize(static_cast<int>(wellen::kChartWidth), static_cast<int>(wellen::kChartHeight2));
}

void ChartView::refresh()
{
    update();
}

void ChartView::tell()
{
    const QString said = QString::fromStdString(form_.chartDescription());
    // Set before the announcement, so that the text stays readable on demand; with Qt before 6.8
    // it is all a screen reader gets.
    setAccessibleDescription(said);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, said);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#endif
}

void ChartView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space)
        return tell();
    QWidget::keyPressEvent(event);
}

void ChartView::focusInEvent(QFocusEvent *event)
{
    tell();
    QWidget::focusInEvent(event);
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 251, 240));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const wellen::VectorPicture picture = form_.chartPicture();
    // As large as the window allows, its proportions kept, at the top.
    const double scale = std::min(width() / picture.width, height() / picture.height);
    // Moved before scaling, so the offset is in window pixels. A 600 by 300 picture in a 900 by
    // 600 window gets scale 1.5, fills the width and leaves 150 pixels free below.
    painter.translate((width() - picture.width * scale) / 2, 0);
    painter.scale(scale, scale);
    wellen::paintVectorPicture(painter, picture);
}
