/*
 * Parses stored numbers strictly, digit by digit, and gives nothing for text that is malformed or
 * out of range.
 */
#include "settings/stored_text.h"

namespace storedtext {

std::optional<std::int64_t> wholeNumber(const QString &text, std::int64_t lowest,
                                        std::int64_t highest)
{
    const bool negative = text.startsWith(u'-');
    const qsizetype first = negative ? 1 : 0;
    // More digits than any 64-bit number has cannot be in range.
    if (text.size() == first || text.size() - first > 18)
        return std::nullopt;
    // At most 18 digits get here, so value stays below 10^18 and neither the loop nor the negation
    // can overflow.
    std::int64_t value = 0;
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    if (negative)
        value = -value;
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

} // namespace storedtext
