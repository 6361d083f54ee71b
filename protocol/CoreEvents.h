#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QString>

#include "protocol/Frame.h"
#include "protocol/WindowInterface.h"

// What the core tells whoever shows it (the window, the command line, a frame log, the tests).
// The values travel in the signals of ExchangeEngine, BatchRunner and Core.

// Which part of a record an answer or a file has stored.
struct RecordPart {
    enum class Kind : uint8_t {
        Information,
        ChannelGroup,     // Group 0..3
        NoOperateGroup,   // Group 0..3
        CalibrationGroup, // Group 0..7
        Whole,            // a read of everything, a file opened
    };
    Kind PartKind = Kind::Whole;
    int Group = 0;

    static RecordPart Information() { return {Kind::Information, 0}; }
    static RecordPart Whole() { return {Kind::Whole, 0}; }
    // The part that a block of the protocol carries; Whole for none.
    static RecordPart OfBlock(int block);

    bool operator==(const RecordPart&) const = default;
};

// How a received frame was judged.
enum class FrameVerdict : uint8_t {
    Sent, // a request, not an answer
    Accepted,
    NoStart, // no 0xAA, or not two of them at the start
    Short,   // fewer bytes than N announces, or N too large
    BadChecksum,
    WrongCode,
    WrongBlock,
    WrongN,   // N is not what the block needs
    TimedOut, // no complete answer in time: no bytes, or not enough
    // A whole answer of the protocol that is not this exchange's: it is skipped and the answer
    // still awaited.
    IgnoredBlock,   // it carries another block than the one requested
    IgnoredCard,    // it comes from another card than the one addressed
    IgnoredRequest, // it answers another kind of request (a write's answer while a read waits)
};

enum class FrameDirection : uint8_t { Sent, Received };

// Every frame written to a port and every answer read from one, with the exact bytes.
struct FrameEvent {
    qint64 MonotonicMs = 0;
    QDateTime WallClock;
    int16_t Port = 0;
    FrameDirection Direction = FrameDirection::Sent;
    QByteArray Bytes;
    uint8_t Code = 0;  // the request's code (its answer carries Code + 0x30)
    uint8_t Block = 0; // the request's block
    uint8_t Card = 0;  // the request's address byte
    FrameVerdict Verdict = FrameVerdict::Sent;
};

// The message of a failed exchange (or of a command that could not start one).
struct ProblemReport {
    QString Title;
    QString Text;
    // More on the cause, shown apart from the text (the message box's detail): for a port that
    // did not open, the system's reason and what to do; empty when there is nothing more.
    QString Detail;
    // Where the exchange went: the port, the card and the request, one line each; empty where
    // the detail already names the device (a port that did not open) or nothing was addressed.
    QString Where;
    MessageButtons Buttons = MessageButtons::Ok;
    // The exchange it belongs to; Code 0 when none.
    uint8_t Code = 0;
    uint8_t Block = 0;
    int16_t Port = 0;
};

// One control's state as an exchange starts or ends.
struct ControlState {
    ControlId Id;
    bool Enabled;
};
using ControlStates = std::vector<ControlState>;

// How a step list ended.
struct BatchOutcome {
    bool Completed = true; // false when an exchange failed and stopped a batch, or it was stopped
    bool Stopped = false;  // ended from outside (the window closing)
    // The exchange that failed, and why; empty when none did.
    QString FailedExchange;
    int FailedEnd = 0; // an ExchangeEnd
    int Done = 0;      // exchanges that ended
    int Planned = 0;   // exchanges the list had in view when it started
};

QString VerdictText(FrameVerdict verdict);
// The verdict of a failed acceptance step.
FrameVerdict VerdictOf(Rejection rejection);

Q_DECLARE_METATYPE(RecordPart)
Q_DECLARE_METATYPE(FrameEvent)
Q_DECLARE_METATYPE(ProblemReport)
Q_DECLARE_METATYPE(BatchOutcome)
