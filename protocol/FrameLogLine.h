#pragma once

#include <QString>

#include "protocol/CoreEvents.h"

// One frame of the frame log as a line of tab-separated columns, without a line end:
//   time (ISO 8601, milliseconds, UTC offset)  port  "card N"  tx|rx  command and block
//   bytes (hex, "-" for none)  verdict
// e.g. "2025-03-04T10:15:02.117+01:00	/dev/ttyUSB0	card 5	tx	read block 2
// AA AA 03 05 11 02 1B	sent". Whoever saves a frame log (the command line, the window) writes
// these lines, so that one reader serves both.
QString FrameLogLine(const FrameEvent& event, const QString& portName);

// "read block 2", "write block 0", "beckon block 0", "balance block 0"; an unknown code as hex.
QString FrameCommandText(uint8_t code, uint8_t block);
