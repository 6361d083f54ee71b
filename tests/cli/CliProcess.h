#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Runs tarvex-cli as a user runs it, and reads what tarvex-sim logged of the bus.

struct CliRun {
    int Status = -1; // -1: it did not end normally in time
    QByteArray Out;
    QByteArray Err;
    QString ErrText() const { return QString::fromUtf8(Err); }
};

// `prefix` lets a test run it through another program (setpriv, script).
inline CliRun RunCli(const QStringList& arguments, const QStringList& prefix = {},
                     int timeoutMs = 300000) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The machine's own ports stay out of the searches unless a test names them.
    env.remove(QStringLiteral("TARVEX_PORTS"));
    process.setProcessEnvironment(env);
    // A prefix without arguments runs alone: it names the program itself (script -c).
    if (prefix.isEmpty())
        process.start(QStringLiteral(TARVEX_CLI_PATH), arguments);
    else if (arguments.isEmpty())
        process.start(prefix.first(), prefix.mid(1));
    else
        process.start(prefix.first(),
                      prefix.mid(1) + QStringList{QStringLiteral(TARVEX_CLI_PATH)} + arguments);
    CliRun run;
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.Status = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

// One request the simulated bus took, as its address, code and block bytes.
struct BusRequest {
    int Card = 0;
    int Code = 0;
    int Block = 0;
    QByteArray Bytes;
    bool operator==(const BusRequest& other) const {
        return Card == other.Card && Code == other.Code && Block == other.Block;
    }
};

// The frames of the lines "... bus 1 <- AA AA ..." (requests) or "-> ..." (answers) of a
// tarvex-sim log, in order.
inline QList<QByteArray> SimFrames(const QString& log, const char* arrow) {
    QList<QByteArray> frames;
    const QRegularExpression line(QStringLiteral(" bus \\d+ %1 ([0-9A-F ]+)").arg(arrow));
    for (const QString& text : log.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            frames.append(QByteArray::fromHex(match.captured(1).toLatin1()));
    }
    return frames;
}

inline QList<BusRequest> SimRequests(const QString& log) {
    QList<BusRequest> requests;
    for (const QByteArray& frame : SimFrames(log, "<-")) {
        const auto byte = [&frame](int i) { return i < frame.size() ? uint8_t(frame[i]) : 0; };
        requests.append({byte(3), byte(4), byte(5), frame});
    }
    return requests;
}

// The requests with this code (0x11 read, 0x12 write).
inline QList<BusRequest> WithCode(const QList<BusRequest>& requests, int code) {
    QList<BusRequest> chosen;
    for (const BusRequest& request : requests)
        if (request.Code == code)
            chosen.append(request);
    return chosen;
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The gain of channel `channel` (0-based) of the module, as "read --json" gives it; -1 when
// the read failed.
inline int GainOf(const QString& pty, int card, int channel) {
    const CliRun run = RunCli({"read", "--port", pty, "--card", QString::number(card), "--json"});
    return QJsonDocument::fromJson(run.Out)
        .object()["Channels"]
        .toArray()[channel]
        .toObject()["Gain"]
        .toInt(-1);
}
