#pragma once

#include <QString>

#include "protocol/CoreEvents.h"

// One frame of the frame log. The command line's log and the window's saved log write the same
// fields, so that one reader serves both:
//   time (ISO 8601, milliseconds, UTC offset)  port  "card N"  tx|rx  command and block
//   bytes (hex, "-" for none)  verdict
struct FrameLogFields {
    QString Time;
    QString Port;
    QString Card;
    QString Direction;
    QString Command;
    QString Bytes;
    QString Verdict;
};

FrameLogFields FrameLogFieldsOf(const FrameEvent& event, const QString& portName);

// The fields separated by tabs, without a line end, e.g. "2025-03-04T10:15:02.117+01:00
// /dev/ttyUSB0	card 5	tx	read block 2	AA AA 03 05 11 02 1B	sent".
QString FrameLogLine(const FrameEvent& event, const QString& portName);
// The same fields as a CSV record (RFC 4180 quoting), and the CSV file's first line.
QString FrameLogCsvLine(const FrameEvent& event, const QString& portName);
QString FrameLogCsvHeader();

// "read block 2", "write block 0", "beckon block 0", "balance block 0"; an unknown code as hex.
QString FrameCommandText(uint8_t code, uint8_t block);
// "AA AA 05 00 03": upper-case pairs with one space between them; empty for no bytes.
QString FrameBytesHex(const QByteArray& bytes);
