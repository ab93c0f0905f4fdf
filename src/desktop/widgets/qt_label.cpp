#include "desktop/widgets/qt_label.h"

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

protected:
    void paintEvent(QPaintEvent *) override
    {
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
};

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
        m_widget->setVisible(isVisible());
}

void QtLabel::applyLook()
{
    if (!m_widget)
        return;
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
}

} // namespace platform
