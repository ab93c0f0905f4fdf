/*
 * Defines the logging categories declared in the header, each silent below warning level unless
 * logging rules change that.
 */
#include "platform/logging.h"

Q_LOGGING_CATEGORY(lcWindow, "zonkoflarq.window", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSoundLoading, "zonkoflarq.sound", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSettings, "zonkoflarq.settings", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLinks, "zonkoflarq.links", QtWarningMsg)
Q_LOGGING_CATEGORY(lcProgram, "zonkoflarq.program", QtWarningMsg)
