#pragma once

#include "platform/control.h"

#include <QString>

#include <algorithm>
#include <functional>

namespace platform {

// An editable text box, one line or several. The text is plain text, never
// markup. A maximum length holds for what the player types and for what
// the game sets alike.
class TextBox : public Control
{
public:
    TextBox(Surface *parent, bool multiLine) : Control(parent), m_multiLine(multiLine) {}

    bool isMultiLine() const { return m_multiLine; }

    const QString &text() const { return m_text; }
    void setText(const QString &text)
    {
        m_text = m_maxLength > 0 ? text.left(m_maxLength) : text;
        m_selectionStart = 0;
        m_selectionLength = 0;
        contentChanged();
    }
    // 0: no limit.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length)
    {
        m_maxLength = std::max(0, length);
        contentChanged();
    }

    int selectionStart() const { return m_selectionStart; }
    int selectionLength() const { return m_selectionLength; }
    QString selectedText() const { return m_text.mid(m_selectionStart, m_selectionLength); }
    // Clamped to the text; a length of 0 puts the cursor at start.
    void select(int start, int length)
    {
        m_selectionStart = std::clamp(start, 0, int(m_text.size()));
        m_selectionLength = std::clamp(length, 0, int(m_text.size()) - m_selectionStart);
        contentChanged();
    }
    void selectAll() { select(0, int(m_text.size())); }

    // Characters typed by the player: they replace the selection, and
    // whatever would pass the maximum length is dropped.
    void type(const QString &characters)
    {
        QString typed = characters;
        if (m_maxLength > 0) {
            const int room = m_maxLength - int(m_text.size()) + m_selectionLength;
            typed.truncate(std::max(0, room));
        }
        m_text.replace(m_selectionStart, m_selectionLength, typed);
        m_selectionStart += int(typed.size());
        m_selectionLength = 0;
        contentChanged();
    }

    // Gives the box the keyboard focus of its window.
    virtual void setFocus() {}

protected:
    virtual void contentChanged() {}
    // The toolkit's widget reports what the player did to it.
    void takeFromWidget(const QString &text, int selectionStart, int selectionLength)
    {
        m_text = text;
        m_selectionStart = selectionStart;
        m_selectionLength = selectionLength;
    }

private:
    bool m_multiLine;
    QString m_text;
    int m_maxLength = 0;
    int m_selectionStart = 0;
    int m_selectionLength = 0;
};

} // namespace platform
