/*
 * Defines the link's logging category, with warnings and above enabled by default.
 */
#include "serial/SerialLinkLog.h"

Q_LOGGING_CATEGORY(lcSerialLink, "tarvex.serial", QtWarningMsg)
