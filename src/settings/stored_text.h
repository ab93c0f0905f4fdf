#pragma once

#include <QString>

#include <cstdint>
#include <limits>
#include <optional>

// How values look in the settings store.
namespace storedtext {

// A whole number as the game writes it: an optional '-' and decimal digits,
// nothing else. Nothing when the text is not one, or lies outside
// [lowest, highest].
std::optional<std::int64_t> wholeNumber(const QString &text, std::int64_t lowest,
                                        std::int64_t highest);

// A number that must fit the integer type it is kept in.
template <typename Int>
std::optional<Int> wholeNumberOf(const QString &text)
{
    const auto number = wholeNumber(text, std::numeric_limits<Int>::min(),
                                    std::numeric_limits<Int>::max());
    if (!number)
        return std::nullopt;
    return Int(*number);
}

inline QString number(std::int64_t value)
{
    return QString::number(value);
}

// On exactly when the text is "Yes": "yes", "1" and "True" are off.
inline bool isYes(const QString &text)
{
    return text == QStringLiteral("Yes");
}

inline QString yesNo(bool on)
{
    return on ? QStringLiteral("Yes") : QStringLiteral("No");
}

} // namespace storedtext
