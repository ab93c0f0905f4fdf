#include "platform/label.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>

namespace platform {

QSize textExtent(const QString &text, const QFont &font)
{
    if (text.isEmpty())
        return {0, 0};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineBreak);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return {widest, int(lines.size()) * metrics.height()};
}

void Label::appearanceChanged()
{
    if (!m_autoSize)
        return;
    const QSize extent = textExtent(m_text, m_font);
    setGeometry(left(), top(), extent.width(), extent.height());
}

} // namespace platform
