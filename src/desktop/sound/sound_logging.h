#pragma once

#include <QLoggingCategory>

// The sound server's connection, the clips and the music. Warnings show by
// default; the rest is turned on with QT_LOGGING_RULES="zonkoflarq.sound.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcSound)

namespace platform {
// The monotonic clock in microseconds, for lining up what the log says was
// asked for with what a recording of the output heard.
long long soundClockMicroseconds();
} // namespace platform
