#pragma once

#include <utility>

#include <QByteArray>
#include <QList>

#include "model/ModuleTable.h"
#include "model/UiLanguage.h"
#include "protocol/Core.h"
#include "protocol/CoreWait.h"
#include "tests/protocol/AnswerBytes.h"
#include "tests/protocol/RecordingWindow.h"
#include "tests/support/FakeSerialLink.h"

// An information answer: the answer of an information read, its payload as given.
inline QByteArray InfoAnswer(QByteArray payload) {
    return AnswerOf(std::move(payload));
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
        table.Language = UiLanguage::English;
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
