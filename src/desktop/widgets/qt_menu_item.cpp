/*
 * Shows the game's menu items as QActions and keeps the two in step. State flows from an item to
 * its action through stateChanged and markChanged. A choice by the player comes back through the
 * triggered signal, which puts the marks back before it calls trigger(). Commands leave their
 * address on their action, so that one item can reach the others in its radio group.
 */
#include "desktop/widgets/qt_menu_item.h"

#include "platform/input_codes.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace platform {

namespace {

// Each action of the game's menus knows its item, so that a radio group can
// put back the marks of all its items.
constexpr char kItemProperty[] = "zonkoMenuItem";

// An action without the property gives 0 and so a null pointer; callers must check for it.
QtMenuItem *itemOf(const QAction *action)
{
    return reinterpret_cast<QtMenuItem *>(action->property(kItemProperty).value<quintptr>());
}

// Only the function keys are menu shortcuts; the other keys are the game's.
QKeySequence shortcutFor(int key)
{
    // Both key ranges run without gaps, so the offset carries over: key::F1 + 4 becomes Qt::Key_F1
    // + 4, which is F5.
    if (key >= key::F1 && key < key::F1 + 12)
        return QKeySequence(Qt::Key_F1 + (key - key::F1));
    return {};
}

} // namespace

QtMenuItem::QtMenuItem(Kind kind, const QString &caption, QMenuBar &bar, QtMenuItem *parent)
    : MenuItem(caption)
{
    m_parentMenu = parent ? parent->menu() : nullptr;
    if (kind == Kind::Submenu) {
        m_menu = m_parentMenu ? m_parentMenu->addMenu(caption) : bar.addMenu(caption);
        m_action = m_menu->menuAction();
        return;
    }
    m_action = m_parentMenu ? m_parentMenu->addAction(caption) : bar.addAction(caption);
    m_action->setProperty(kItemProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
    m_triggered = QObject::connect(m_action, &QAction::triggered, [this] {
        restoreMarks();
        trigger();
    });
}

QtMenuItem::~QtMenuItem()
{
    // Qt owns the action, which may outlive this item. Both the connection and the stored address
    // point here and would dangle.
    QObject::disconnect(m_triggered);
    if (m_action)
        m_action->setProperty(kItemProperty, QVariant());
}

void QtMenuItem::stateChanged()
{
    if (!m_action)
        return;
    if (m_action->isCheckable())
        m_action->setChecked(isChecked());
    m_action->setEnabled(isEnabled());
}

void QtMenuItem::markChanged()
{
    if (!m_action || m_menu)
        return;
    // This must precede stateChanged below, which passes the check mark on only to a checkable
    // action.
    m_action->setCheckable(mark() != MenuMark::None);
    if (mark() == MenuMark::Radio && !m_action->actionGroup())
        joinRadioGroup();
    else if (mark() != MenuMark::Radio && m_action->actionGroup())
        m_action->actionGroup()->removeAction(m_action);
    m_action->setShortcut(shortcutFor(shortcutKey()));
    m_action->setShortcutContext(Qt::WindowShortcut);
    stateChanged();
}

void QtMenuItem::joinRadioGroup()
{
    QActionGroup *group = nullptr;
    if (m_parentMenu) {
        const QList<QAction *> actions = m_parentMenu->actions();
        const qsizetype at = actions.indexOf(m_action.data());
        // With radio items at 0 and 1, the second joins the first one's group; a plain action
        // between them would start a new group.
        if (at > 0 && actions[at - 1]->actionGroup())
            group = actions[at - 1]->actionGroup();
    }
    if (!group) {
        group = new QActionGroup(m_parentMenu ? static_cast<QObject *>(m_parentMenu.data())
                                              : static_cast<QObject *>(m_action.data()));
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    }
    group->addAction(m_action);
}

void QtMenuItem::restoreMarks()
{
    if (!m_action->isCheckable())
        return;
    const QList<QAction *> members =
        m_action->actionGroup() ? m_action->actionGroup()->actions() : QList<QAction *>{m_action};
    // If B was marked and the player picks C, Qt has changed both, so resetting C alone would
    // leave B unmarked. setChecked does not emit triggered, so this cannot loop.
    for (QAction *member : members) {
        if (const QtMenuItem *item = itemOf(member))
            member->setChecked(item->isChecked());
    }
}

} // namespace platform
