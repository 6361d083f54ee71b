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

// The window's frame log saves its rows as text or CSV with the same fields.
// One frame of the frame log as a line of text: the window's frame log saves it and the
// command line's log writes it, so that a log from either reads the same. The fields, in order:
// the wall-clock time (ISO 8601 with milliseconds), the port number, the card addressed, the
// direction, the request's command and block (hex), the frame's bytes (hex) and the verdict.
enum class FrameLogFormat { Text, Csv };

struct FrameLogFields {
    QString Time;
    QString Port;
    QString Card;
    QString Direction;
    QString CommandBlock;
    QString Bytes;
    QString Verdict;
};

FrameLogFields FrameLogFieldsOf(const FrameEvent& event);
QString FrameDirectionText(FrameDirection direction);
// "AA AA 05 00 03": upper-case pairs with one space between them.
QString FrameBytesHex(const QByteArray& bytes);
// The line without its line break.
QString FrameLogLine(const FrameEvent& event, FrameLogFormat format);
// The first line of a CSV log: the names of the fields.
QString FrameLogCsvHeader();
