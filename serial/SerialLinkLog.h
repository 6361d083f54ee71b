#pragma once

#include <QLoggingCategory>

// "tarvex.serial": what the serial link does with a device (open, its failure and reason,
// close, vanish, the bytes written and read), for a field problem to be reported with a log.
// Off unless QT_LOGGING_RULES turns it on ("tarvex.serial.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcSerialLink)
