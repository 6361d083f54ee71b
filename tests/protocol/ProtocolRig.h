#pragma once

#include <QByteArray>
#include <QList>

#include "model/ModuleTable.h"
#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "tests/protocol/RecordingWindow.h"
#include "tests/support/FakeSerialLink.h"

// Hex text with any spacing: "AA AA 03 05 11 00 16".
inline QByteArray Hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A 55-byte information answer with its payload as given (padded with zeros to 51 bytes) and
// the checksum summed here, independently of the code under test.
inline QByteArray InfoAnswer(QByteArray payload) {
    payload = payload.leftJustified(51, '\0', true);
    unsigned sum = 0;
    for (char c : payload)
        sum += static_cast<uint8_t>(c);
    return Hex("AA AA 33") + payload + char(sum & 0xFF);
}

// The core over a fake port and a recording window, English texts.
struct ProtocolRig {
    FakeSerialLink link;
    QList<PortEntry> ports;
    Core core;
    ModuleTable& table = core.Table();
    ExchangeEngine& engine = core.Engine();
    ModuleCommands& commands = core.Commands();
    RecordingWindow window;

    // The protocol's own timing unless a test of logic asks for a shorter one.
    explicit ProtocolRig(ExchangeTiming timing = {})
        : core(
              link, [this] { return ports; }, timing) {
        table.InitialiseModules();
        table.Language = 2;
        window.Attach(core);
    }
    // The slot that the commands act on.
    int Current() const { return table.CurrentModule; }

    void AddPort(int16_t number) {
        link.AddPort(number);
        ports.append({QStringLiteral("ttyT%1").arg(number), number, QString()});
    }

    // Answers every write on the link with `answer`, after `delayMs`.
    void AnswerEveryWrite(const QByteArray& answer, int delayMs = 5) {
        link.OnWrite = [this, answer, delayMs](int16_t, const QByteArray&) {
            link.QueueBytes(answer, delayMs);
        };
    }

    // Runs the event loop until the command started last has ended.
    void Finish() { WaitForCommand(core); }

    QList<QByteArray> WrittenFrames() const {
        QList<QByteArray> frames;
        for (const auto& w : link.Written)
            frames.append(w.second);
        return frames;
    }
};
