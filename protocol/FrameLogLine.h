#pragma once

#include <QString>

#include "protocol/CoreEvents.h"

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
