/*
 * Sizes and places controls whose translated text may outgrow the design. width() and fitted()
 * share one measurement; left() takes the resulting width and finds the position.
 */
#include "dialogs/room_for_text.h"

#include <algorithm>

namespace room_for_text {

namespace {

int textWidth(QString text, const QFont &font)
{
    // "&&" shows one ampersand; a lone "&" marks the access key.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // Pairs are already parked as \x01, so only markers go: "A && &B" ends as "A & B".
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return platform::textExtent(text, font).width();
}

} // namespace

int width(const QString &text, const QString &english, int designedWidth, const QFont &font,
          int padding)
{
    if (text == english)
        return designedWidth;
    return fitted(text, designedWidth, font, padding);
}

int fitted(const QString &text, int smallestWidth, const QFont &font, int padding)
{
    // A 70-pixel text with padding 12 needs 70 + 12 + 4 = 86.
    return std::max(smallestWidth, textWidth(text, font) + padding + 2 * kSpareRoom);
}

int left(int designedLeft, int designedWidth, int width, platform::Alignment alignment)
{
    const int growth = width - designedWidth;
    switch (alignment) {
    case platform::Alignment::Left:
        return designedLeft;
    case platform::Alignment::Right:
        return designedLeft - growth;
    case platform::Alignment::Centre:
        // Integer division: a growth of 5 moves the left edge by 2 and the right by 3.
        return designedLeft - growth / 2;
    }
    return designedLeft;
}

} // namespace room_for_text
