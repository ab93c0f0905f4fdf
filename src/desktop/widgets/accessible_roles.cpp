/*
 * Lets a widget report a chosen accessible role to screen readers. The role is kept as a dynamic
 * property on the widget itself, and a factory registered with Qt wraps widgets carrying that
 * property in an interface that reads it back. Names and descriptions take a separate path, copied
 * from the control onto the widget.
 */
#include "desktop/widgets/accessible_roles.h"

#include "platform/control.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace platform {

namespace {

constexpr char kRoleProperty[] = "zonkoflarqAccessibleRole";

class RoleAccessible : public QAccessibleWidget
{
public:
    explicit RoleAccessible(QWidget *widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override
    {
        return QAccessible::Role(widget()->property(kRoleProperty).toInt());
    }
    // A label with no name of its own reads its text, as Qt's labels do.
    QString text(QAccessible::Text kind) const override
    {
        // The base class is asked first, so an accessible name set on the widget wins over the
        // label's text.
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) {
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                text = label->text();
        }
        return text;
    }
};

QAccessibleInterface *roleFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // Null leaves the object to Qt's other factories, so widgets without a role keep their usual
    // interface.
    if (!widget || !widget->property(kRoleProperty).isValid())
        return nullptr;
    return new RoleAccessible(widget);
}

} // namespace

void installAccessibleRoles()
{
    // The static's initialiser runs once, so repeated calls don't register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    (void)installed;
}

void setAccessibleRole(QWidget &widget, QAccessible::Role role)
{
    widget.setProperty(kRoleProperty, int(role));
}

void showAccessibility(QWidget &widget, const Control &control)
{
    // Each change is an event on the bus: only what changed is sent.
    if (widget.accessibleName() != control.accessibleName())
        widget.setAccessibleName(control.accessibleName());
    if (widget.accessibleDescription() != control.accessibleDescription())
        widget.setAccessibleDescription(control.accessibleDescription());
}

} // namespace platform
