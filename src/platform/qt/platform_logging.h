#pragma once

#include <QLoggingCategory>

// What the Qt toolkit does with windows and timers; silent unless enabled
// with QT_LOGGING_RULES="zonkoflarq.platform.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
