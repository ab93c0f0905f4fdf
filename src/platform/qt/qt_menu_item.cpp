#include "platform/qt/qt_menu_item.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace platform {

QtMenuItem::QtMenuItem(Kind kind, const QString &caption, QMenuBar &bar, QtMenuItem *parent)
    : MenuItem(caption)
{
    QMenu *into = parent ? parent->menu() : nullptr;
    if (kind == Kind::Submenu) {
        m_menu = into ? into->addMenu(caption) : bar.addMenu(caption);
        m_action = m_menu->menuAction();
        return;
    }
    if (into) {
        m_action = into->addAction(caption);
        // Items in a menu can carry a check mark; the game sets it, never Qt.
        m_action->setCheckable(true);
    } else {
        m_action = bar.addAction(caption);
    }
    m_triggered = QObject::connect(m_action, &QAction::triggered, [this] {
        m_action->setChecked(isChecked()); // undo Qt's own toggle
        trigger();
    });
}

QtMenuItem::~QtMenuItem()
{
    QObject::disconnect(m_triggered);
}

void QtMenuItem::stateChanged()
{
    if (!m_action)
        return;
    if (m_action->isCheckable())
        m_action->setChecked(isChecked());
    m_action->setEnabled(isEnabled());
}

} // namespace platform
