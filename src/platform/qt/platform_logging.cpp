/*
 * Warnings and above pass by default; info and debug do not.
 */
#include "platform/qt/platform_logging.h"

Q_LOGGING_CATEGORY(lcPlatform, "zonkoflarq.platform", QtWarningMsg)
