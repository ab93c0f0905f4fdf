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

private:
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
    QMetaObject::Connection m_triggered;
};

} // namespace platform
