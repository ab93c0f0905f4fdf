#pragma once

#include "platform/colour.h"
#include "platform/control.h"

#include <QFont>
#include <QString>

namespace platform {

enum class Alignment { Left, Right, Centre };

// A text label with a transparent background. With auto-size on, it takes
// the size of its text (several lines when the text holds line breaks).
class Label : public Control
{
public:
    explicit Label(Surface *parent) : Control(parent) {}

    const QString &text() const { return m_text; }
    void setText(const QString &text)
    {
        m_text = text;
        appearanceChanged();
    }
    const QFont &font() const { return m_font; }
    void setFont(const QFont &font)
    {
        m_font = font;
        appearanceChanged();
    }
    void setPointSize(double points)
    {
        m_font.setPointSizeF(points);
        appearanceChanged();
    }
    Rgb textColour() const { return m_colour; }
    void setTextColour(Rgb colour)
    {
        m_colour = colour;
        appearanceChanged();
    }
    Alignment alignment() const { return m_alignment; }
    void setAlignment(Alignment alignment)
    {
        m_alignment = alignment;
        appearanceChanged();
    }
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on)
    {
        m_autoSize = on;
        appearanceChanged();
    }

    // Breaks the text at word boundaries to fit the label's width.
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on)
    {
        m_wordWrap = on;
        appearanceChanged();
    }
    // A link: the pointer turns into a pointing hand over the label.
    bool isLink() const { return m_link; }
    void setLink(bool on)
    {
        m_link = on;
        appearanceChanged();
    }

    // A live label is never drawn: a screen reader reads out each text it
    // is given, as it is given, even the same text twice.
    bool isLive() const { return m_live; }
    void setLive(bool on)
    {
        m_live = on;
        appearanceChanged();
    }

protected:
    virtual void appearanceChanged();

private:
    QString m_text;
    QFont m_font;
    Rgb m_colour = 0;
    Alignment m_alignment = Alignment::Left;
    bool m_autoSize = false;
    bool m_wordWrap = false;
    bool m_link = false;
    bool m_live = false;
};

// The size a label's text takes in the given font: the widest line by the
// number of lines. CR LF, CR and LF all break a line.
QSize textExtent(const QString &text, const QFont &font);

} // namespace platform
