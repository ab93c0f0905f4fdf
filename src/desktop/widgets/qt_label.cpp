#include "desktop/widgets/qt_label.h"

#include "desktop/widgets/accessible_roles.h"
#include "desktop/widgets/control_widget.h"

#include <QPainter>
#include <QPalette>

namespace platform {

namespace {

Qt::Alignment qtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// QLabel breaks lines only at LF; a lone CR would show as a glyph.
QString withLineFeeds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// A QLabel that sets its lines one font height apart, as textExtent()
// counts them. QLabel itself adds the font's leading between lines, which
// would push the last line past the bottom of an auto-sized label.
class LabelWidget : public ControlWidget<QLabel>
{
public:
    using ControlWidget<QLabel>::ControlWidget;

    // A live label is heard, not seen.
    void setDrawn(bool on) { m_drawn = on; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_drawn)
            return;
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        if (wordWrap()) {
            painter.drawText(rect(), int(alignment()) | Qt::TextWordWrap, text());
            return;
        }
        const int lineHeight = fontMetrics().height();
        const QStringList lines = text().split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            painter.drawText(QRect(0, i * lineHeight, width(), lineHeight),
                             int(alignment()) | Qt::TextSingleLine | Qt::TextDontClip, lines[i]);
        }
    }

private:
    bool m_drawn = true;
};

QAccessible::Role roleOf(const Label &label)
{
    if (label.isLive())
        return QAccessible::Notification;
    return label.isLink() ? QAccessible::Link : QAccessible::StaticText;
}

} // namespace

QtLabel::QtLabel(Surface *parent, QWidget *parentWidget)
    : Label(parent), m_widget(new LabelWidget(*this, parentWidget))
{
    // The text starts at the label's very edge, as textExtent() measures it.
    m_widget->setMargin(0);
    m_widget->setIndent(0);
    m_widget->setContentsMargins(0, 0, 0, 0);
    m_widget->setTextFormat(Qt::PlainText);
    m_widget->setAutoFillBackground(false); // transparent over the picture beneath
    setAccessibleRole(*m_widget.get(), QAccessible::StaticText);
    applyLook();
    geometryChanged();
    visibilityChanged();
}

void QtLabel::appearanceChanged()
{
    Label::appearanceChanged();
    applyLook();
}

void QtLabel::geometryChanged()
{
    if (m_widget)
        m_widget->setGeometry(left(), top(), width(), height());
}

void QtLabel::visibilityChanged()
{
    if (m_widget)
        m_widget->setVisible(isShown());
}

// A live label with nothing to say stays out of the tree: a reader would
// announce an empty notification.
bool QtLabel::isShown() const
{
    return isVisible() && !(isLive() && text().isEmpty());
}

void QtLabel::accessibilityChanged()
{
    if (m_widget)
        showAccessibility(*m_widget.get(), *this);
}

void QtLabel::applyLook()
{
    if (!m_widget)
        return;
    setAccessibleRole(*m_widget.get(), roleOf(*this));
    static_cast<LabelWidget *>(m_widget.get())->setDrawn(!isLive());
    m_widget->setAttribute(Qt::WA_TransparentForMouseEvents, isLive());
    m_widget->setText(withLineFeeds(text()));
    m_widget->setFont(font());
    m_widget->setAlignment(qtAlignment(alignment()));
    m_widget->setWordWrap(wordWrap());
    if (isLink())
        m_widget->setCursor(Qt::PointingHandCursor);
    else
        m_widget->unsetCursor();
    QPalette palette = m_widget->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(0xff000000u | textColour()));
    m_widget->setPalette(palette);
    if (isLive())
        announce();
    else
        m_widget->setVisible(isShown());
}

void QtLabel::announce()
{
    // Orca reads a notification out as it comes into view, and other
    // readers follow its name: both happen for every text, even a repeated
    // one. Nothing shows, as the label draws nothing.
    m_widget->setAccessibleName(text());
    m_widget->hide();
    m_widget->setVisible(isShown());
}

} // namespace platform
