#pragma once

#include <QLoggingCategory>

// "tarvex.portwatch": each listing of the ports the window's port watch asks for, and whether
// the list changed. Off unless QT_LOGGING_RULES turns it on ("tarvex.portwatch.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcPortWatch)
