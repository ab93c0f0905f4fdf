#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The dates of high-score entries: days since 30 December 1899 with the
// time of day as the fraction, kept to the second. In the store they are
// ISO 8601 text ("2024-03-05T14:30:15"), the same in every locale.
namespace scoredate {

// 1 January 1990, midnight: the date of the lists' own entries.
constexpr double kListDefault = 32874.0;

// The wall-clock date and time of a moment, to the second.
double fromDateTime(const QDateTime &moment);
QString toText(double date);
// Nothing when the text is not an ISO 8601 date, with or without a time.
std::optional<double> fromText(const QString &text);

} // namespace scoredate
