#include "settings/score_date.h"

#include <cmath>
#include <cstdint>

namespace scoredate {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t epochJulianDay()
{
    return QDate(1899, 12, 30).toJulianDay();
}

double fromDateAndTime(const QDate &date, const QTime &time)
{
    const std::int64_t days = date.toJulianDay() - epochJulianDay();
    const std::int64_t seconds = days * kSecondsPerDay + time.msecsSinceStartOfDay() / 1000;
    return double(seconds) / double(kSecondsPerDay);
}

} // namespace

double fromDateTime(const QDateTime &moment)
{
    return fromDateAndTime(moment.date(), moment.time());
}

QString toText(double date)
{
    // Far beyond any real date the text would no longer read back: such a
    // value can only have come from outside, and becomes the list's date.
    if (!std::isfinite(date) || std::fabs(date) > 3.0e6)
        date = kListDefault;
    const std::int64_t seconds = std::llround(date * double(kSecondsPerDay));
    std::int64_t days = seconds / kSecondsPerDay;
    std::int64_t secondOfDay = seconds % kSecondsPerDay;
    if (secondOfDay < 0) {
        secondOfDay += kSecondsPerDay;
        --days;
    }
    const QDate day = QDate::fromJulianDay(epochJulianDay() + days);
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(secondOfDay * 1000));
    return day.toString(Qt::ISODate) + u'T' + time.toString(Qt::ISODate);
}

std::optional<double> fromText(const QString &text)
{
    // Date and time are read apart, as wall-clock fields: read as a local
    // moment, an hour skipped by daylight saving would not exist.
    const qsizetype t = text.indexOf(u'T');
    const QDate day = QDate::fromString(text.left(t < 0 ? text.size() : t), Qt::ISODate);
    QTime time(0, 0);
    if (t >= 0)
        time = QTime::fromString(text.mid(t + 1), Qt::ISODate);
    if (!day.isValid() || !time.isValid() || day.year() < 1 || day.year() > 9999)
        return std::nullopt;
    return fromDateAndTime(day, time);
}

} // namespace scoredate
