/*
 * Supplies Qt's accessibility layer with interfaces for menus and their plain entries. An
 * installed factory answers for QMenu and QAction objects; a null answer leaves the object to Qt's
 * own handling. A menu fetches its children through queryAccessibleInterface, so its entries come
 * back through that same factory, and an entry finds its menu the same way. Entries hold guarded
 * pointers to action and menu, since a screen reader can keep an interface after either is
 * destroyed.
 */
#include "frontend/qt/accessible_menu.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// A menu's or entry's text as shown, without the marks of its mnemonic ("&Datei").
QString shown(QString text)
{
    // A doubled ampersand stands for a real one, so it is parked as character 1 while the single
    // marks go: "A && &B" ends as "A & B".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The menu a plain entry (not a submenu's title) stands in.
QMenu *menuOf(QAction *action)
{
    // An action can also belong to a tool bar or a window, so only a QMenu that lists it counts;
    // with several menus the first one found wins.
    for (QObject *owner : action->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(owner); menu && menu->actions().contains(action))
            return menu;
    }
    return nullptr;
}

// One entry of a menu: its text, its keys, where it is, and the check box it is where it can be
// checked.
class AccessibleEntry : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AccessibleEntry(QAction *action, QMenu *menu)
        : action_(action)
        , menu_(menu)
    { }

    // False once the action or the menu is destroyed. text, role and the action methods use
    // action_ unchecked, so a caller asks here first.
    bool isValid() const override { return action_ && menu_; }
    QObject *object() const override { return action_; }
    QWindow *window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(menu_.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return shown(action_->text());
        if (kind == QAccessible::Accelerator)
            return action_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // actionGeometry is relative to the menu, but the interface reports screen coordinates: an
        // entry at (0, 20) in a menu at (300, 100) gives (300, 120).
        return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override
    {
        if (action_->isSeparator())
            return QAccessible::Separator;
        return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const QMenu *menu = menu_.data();
        if (!menu || !action_)
            return s;
        s.invisible = !menu->isVisible() || !action_->isVisible();
        // An entry is no widget and has no focus of its own, so the highlighted one counts as
        // focused.
        s.focused = menu->activeAction() == action_;
        s.disabled = action_->isSeparator() || !action_->isEnabled();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast moves the pointer to the second base; a bare this would pass through void as
        // the wrong address.
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }
    QStringList actionNames() const override
    {
        if (action_->isSeparator())
            return {};
        return {action_->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString &name) override
    {
        // Separators offer no action names, so they drop out here along with disabled entries and
        // unknown names.
        if (action_->isEnabled() && actionNames().contains(name))
            action_->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

// A menu whose entries are the ones above; Qt's own knows its entries only by the roles of its
// menu items.
class AccessibleMenu : public QAccessibleWidget
{
public:
    explicit AccessibleMenu(QMenu *menu)
        : QAccessibleWidget(menu, QAccessible::PopupMenu)
    { }

    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAction *> actions = menu()->actions();
        if (index < 0 || index >= actions.size())
            return nullptr;
        QAction *action = actions.at(index);
        // A submenu is represented by its QMenu, not by its title's action, for which the factory
        // makes no entry.
        return QAccessible::queryAccessibleInterface(
            action->menu() ? static_cast<QObject *>(action->menu()) : action);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(menu()->actions().indexOf(qobject_cast<QAction *>(child->object())));
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action && !action->isSeparator() ? QAccessible::queryAccessibleInterface(action)
                                                : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        // The menu's title in the menu bar.
        QAction *title = menu()->menuAction();
        for (QObject *owner : title->associatedObjects()) {
            if (auto *bar = qobject_cast<QMenuBar *>(owner)) {
                // Relies on the bar numbering its children in the order of its actions. A menu
                // whose title is in no bar, such as a submenu, falls through to the widget's
                // parent.
                const qsizetype at = bar->actions().indexOf(title);
                if (at >= 0)
                    return QAccessible::queryAccessibleInterface(bar)->child(int(at));
            }
        }
        return QAccessibleWidget::parent();
    }
    // Named by its title.
    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        return own.isEmpty() && kind == QAccessible::Name ? shown(menu()->title()) : own;
    }

private:
    QMenu *menu() const { return static_cast<QMenu *>(widget()); }
};

QAccessibleInterface *accessibleMenus(const QString &className, QObject *object)
{
    // Qt asks with the name of the object's class first and then with those of its bases, so
    // subclasses of QMenu arrive here too and the cast holds. Qt takes ownership of the returned
    // interface.
    if (className == QLatin1String("QMenu"))
        return new AccessibleMenu(static_cast<QMenu *>(object));
    if (className == QLatin1String("QAction")) {
        auto *action = static_cast<QAction *>(object);
        if (QMenu *menu = menuOf(action); menu && !action->menu())
            return new AccessibleEntry(action, menu);
    }
    return nullptr;
}

} // namespace

void installAccessibleMenus()
{
    // The initializer of a static local runs once, so further calls install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleMenus);
        return true;
    }();
    (void)installed;
}
