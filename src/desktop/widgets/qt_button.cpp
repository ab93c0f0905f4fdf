#include "desktop/widgets/qt_button.h"

#include <QKeySequence>

#include <algorithm>

namespace platform {

namespace {

// The access key (Alt and a letter): the caption's first letter that no
// other button beside it has taken already. The caption is shown as it is,
// so nothing a player sees changes; a screen reader reads the key out.
QKeySequence accessKey(const QString &caption, const QPushButton &button)
{
    const QList<QPushButton *> others =
        button.parentWidget() ? button.parentWidget()->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)
                              : QList<QPushButton *>();
    for (const QChar letter : caption) {
        if (!letter.isLetter())
            continue;
        const QKeySequence key(QKeyCombination(Qt::AltModifier, Qt::Key(letter.toUpper().unicode())));
        const bool taken = std::any_of(others.begin(), others.end(), [&](const QPushButton *other) {
            return other != &button && other->shortcut() == key;
        });
        if (!taken)
            return key;
    }
    return {};
}

} // namespace

QtButton::QtButton(Surface *parent, QWidget *parentWidget)
    : Button(parent), m_widget(new QPushButton(parentWidget))
{
    // In a QDialog every button would otherwise take Enter for itself.
    m_widget->setAutoDefault(false);
    m_widget->setDefault(false);
    QObject::connect(m_widget.get(), &QPushButton::clicked, m_widget.get(), [this] { click(); });
    appearanceChanged();
    geometryChanged();
    visibilityChanged();
}

void QtButton::appearanceChanged()
{
    if (!m_widget)
        return;
    m_widget->setText(caption());
    m_widget->setShortcut(accessKey(caption(), *m_widget.get()));
    m_widget->setEnabled(isEnabled());
    m_widget->setDefault(isDefault());
}

void QtButton::geometryChanged()
{
    if (m_widget)
        m_widget->setGeometry(left(), top(), width(), height());
}

void QtButton::visibilityChanged()
{
    if (m_widget)
        m_widget->setVisible(isVisible());
}

} // namespace platform
