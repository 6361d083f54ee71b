#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include "sim/PseudoTerminal.h"
#include "sim/RequestAssembler.h"
#include "sim/SimBus.h"
#include "sim/SimOptions.h"
#include "sim/SimTelnet.h"

class QTcpServer;
class QTcpSocket;

// Serves each configured bus on its own pseudo-terminal: reads requests from the master side,
// plays the bus's answer schedule back on timers, and logs both. POSIX only.
class SimServer : public QObject {
    Q_OBJECT
public:
    explicit SimServer(QObject* parent = nullptr);
    ~SimServer() override;

    // Opens the pseudo-terminals and links; false with error set when one cannot be made.
    bool Start(const SimOptions& options, QString& error);
    // The slave device of each bus, in the order of the options.
    QStringList DevicePaths() const;
    // The network addresses the buses are served on as well (tcp://127.0.0.1:PORT,
    // rfc2217://127.0.0.1:PORT), by bus in the order of the options.
    QStringList NetworkAddresses() const;

private:
    struct Listener; // a bus's network port
    struct Outgoing {
        qint64 atMs = 0;
        QByteArray bytes;
        QString sentNote;       // logged once the part has gone out; empty for none
        Listener* to = nullptr; // the client the request came from; none: the pseudo-terminal
    };
    // A bus served on the loopback as well: one client at a time, the latest connection takes
    // over, as a person's next command would from a program that hung.
    struct Listener {
        bool telnet = false;
        std::unique_ptr<QTcpServer> server;
        QPointer<QTcpSocket> client;
        SimTelnet telnetState;
        RequestAssembler assembler;
        QString address;
    };
    struct Served {
        int number = 0; // counted from 1, for the log
        SimBus bus;
        PseudoTerminal pty;
        RequestAssembler assembler;
        std::unique_ptr<QSocketNotifier> notifier;
        QString link;
        // One line: an answer that is due while an earlier one is being sent follows it. The
        // times when answers already scheduled hold the line, in milliseconds of the server's
        // clock.
        std::vector<std::pair<qint64, qint64>> lineBusy;
        // What is still to go out, in the order it goes, each part with its time: one timer
        // sends them, so that a late part never overtakes an earlier one.
        std::deque<Outgoing> outgoing;
        std::unique_ptr<QTimer> sender;
        std::vector<std::unique_ptr<Listener>> listeners;
    };
    bool Listen(Served& served, bool telnet, int port, QString& error);
    void OnConnection(Served& served, Listener& listener);
    void OnClientBytes(Served& served, Listener& listener);
    void OnReadable(Served& served);
    // Serves the requests that `bytes` complete; `from` is the client they came from.
    void Serve(Served& served, RequestAssembler& assembler, const QByteArray& bytes,
               Listener* from);
    void Vanish(Served& served);
    // How long `schedule`, handed over at `now`, must wait for the line to be free.
    qint64 LineWait(Served& served, const BusSchedule& schedule, qint64 now);
    void Send(Served& served, Outgoing part);
    void SendDue(Served& served);
    void Log(const Served& served, const QString& text);

    std::vector<std::unique_ptr<Served>> buses_;
    QElapsedTimer clock_;
    QFile logFile_;
    QTextStream log_;
};
