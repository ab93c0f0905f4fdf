#include "platform/label.h"

#include <QFontMetrics>

#include <algorithm>

namespace platform {

QSize textExtent(const QString &text, const QFont &font)
{
    if (text.isEmpty())
        return {0, 0};
    // CR LF, CR and LF each end a line. Plain splitting keeps the regular
    // expression engine out of the process.
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = unified.split(QLatin1Char('\n'));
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
