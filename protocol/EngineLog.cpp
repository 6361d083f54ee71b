/*
 * Defines the engine's log category, which by default passes only warnings and above.
 */
#include "protocol/EngineLog.h"

Q_LOGGING_CATEGORY(lcEngine, "tarvex.engine", QtWarningMsg)
