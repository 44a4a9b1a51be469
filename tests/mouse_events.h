#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace wellen::test {

/// Makes a shown window the active one, as clicking on it would: keyboard shortcuts go there.
inline void activate(QWidget *window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the window did not become active");
}

/// A mouse event queued for the next event processing, as the window system delivers it while a
/// handler runs.
inline void postMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    QCoreApplication::postEvent(widget,
                                new QMouseEvent(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                                                button, held, Qt::NoModifier));
}

/// A left click in the middle of a widget (or at `at`), queued.
inline void postClick(QWidget *widget, QPoint at = {})
{
    if (at.isNull())
        at = widget->rect().center();
    postMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    postMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

/// A mouse event delivered at once.
inline void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace wellen::test
