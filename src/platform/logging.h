#pragma once

#include <QLoggingCategory>

// One category per subsystem. Warnings show by default; the rest is turned
// on with, for example, QT_LOGGING_RULES="zonkoflarq.settings.debug=true".
// The sound engine's, zonkoflarq.sound, is in desktop/sound/sound_logging.h.
Q_DECLARE_LOGGING_CATEGORY(lcSoundLoading) // zonkoflarq.sound as well: loading the engine
Q_DECLARE_LOGGING_CATEGORY(lcWindow)   // zonkoflarq.window: windows, input and timers
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // zonkoflarq.settings: the store of options and scores
Q_DECLARE_LOGGING_CATEGORY(lcLinks)    // zonkoflarq.links: addresses handed to other programs
Q_DECLARE_LOGGING_CATEGORY(lcProgram)  // zonkoflarq.program: the system asking the game to end
