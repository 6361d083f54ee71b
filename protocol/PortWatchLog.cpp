/*
 * Defines the port watch's logging category, silent below warnings by default.
 */
#include "protocol/PortWatchLog.h"

Q_LOGGING_CATEGORY(lcPortWatch, "tarvex.portwatch", QtWarningMsg)
