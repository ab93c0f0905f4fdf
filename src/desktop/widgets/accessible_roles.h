#pragma once

#include <QAccessible>

class QWidget;

namespace platform {

class Control;

// The game's controls as a screen reader sees them through the desktop's
// accessibility bus.

// Installed once, before the game makes its controls: a widget given a role
// below reports that role, read each time it is asked, so a label that
// becomes a link later is read as a link.
void installAccessibleRoles();
void setAccessibleRole(QWidget &widget, QAccessible::Role role);

// The control's accessible name and description, onto its widget.
void showAccessibility(QWidget &widget, const Control &control);

} // namespace platform
