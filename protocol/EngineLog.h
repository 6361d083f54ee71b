#pragma once

#include <QLoggingCategory>

// "tarvex.engine": each exchange the engine starts (port, card, code, block, the request's
// bytes), its time-out and how it ended. Off unless QT_LOGGING_RULES turns it on
// ("tarvex.engine.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcEngine)
