/*
 * Gives the sound log its category and the clock its timed lines quote.
 */
#include "desktop/sound/sound_logging.h"

#include <chrono>

Q_LOGGING_CATEGORY(lcSound, "zonkoflarq.sound", QtWarningMsg)

namespace platform {

long long soundClockMicroseconds()
{
    // The epoch is unspecified: only differences between readings mean anything.
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace platform
