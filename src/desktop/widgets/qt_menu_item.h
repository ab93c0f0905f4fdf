#pragma once

#include "platform/menu_item.h"

#include <QMetaObject>
#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

// A menu item on screen: a QAction in the menu bar or in a QMenu, or the
// QMenu of a submenu. Qt owns the widgets; they live as long as the window.
class QtMenuItem : public MenuItem
{
public:
    enum class Kind { Submenu, Command };
    // Goes into the parent submenu, or into the menu bar when there is none.
    QtMenuItem(Kind kind, const QString &caption, QMenuBar &bar, QtMenuItem *parent);
    ~QtMenuItem() override;

    QAction *action() const { return m_action; }
    QMenu *menu() const { return m_menu; }

protected:
    void stateChanged() override;
    void markChanged() override;

private:
    // Puts a radio item into the group of the radio item just above it in
    // its submenu, or starts a group of its own.
    void joinRadioGroup();
    // The marks Qt set on choosing an item go back to the game's: the game
    // sets every mark itself.
    void restoreMarks();

    QPointer<QMenu> m_menu;
    QPointer<QMenu> m_parentMenu;
    QPointer<QAction> m_action;
    QMetaObject::Connection m_triggered;
};

} // namespace platform
