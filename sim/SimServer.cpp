/*
 * Runs the simulated buses on the Qt event loop, each behind a pseudo-terminal and, if asked for,
 * TCP ports. Bytes from any of these reach Serve, which cuts them into requests, gets a schedule
 * from the bus, has LineWait move it to a free stretch of the line and hands its chunks to Send.
 * SendDue writes them when their time has come. All clients of a bus share its modules, its
 * request count and its line, but each source has its own assembler, so that their partial
 * requests do not mix. A part in the queue remembers the listener it came from; null means the
 * pseudo-terminal.
 */
#include "sim/SimServer.h"

#include <algorithm>

#include <QDateTime>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

QString HexText(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace

SimServer::SimServer(QObject* parent) : QObject(parent) {}

SimServer::~SimServer() {
    for (const auto& served : buses_) {
        served->notifier.reset();
        served->listeners.clear();
        // The link is empty if none was made or if Vanish has already removed it.
        if (!served->link.isEmpty())
            QFile::remove(served->link);
    }
    log_.flush();
}

// Opens the log first, since Log is used while the buses are being set up. The first failure ends
// the start, and a bus enters buses_ only when its terminal, link and ports are all in place.
bool SimServer::Start(const SimOptions& options, QString& error) {
    // The due times of queued parts and the reserved line times are all measured on this clock.
    clock_.start();
    if (!options.LogFile.isEmpty()) {
        logFile_.setFileName(options.LogFile);
        if (!logFile_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            error = QStringLiteral("cannot open log file %1: %2")
                        .arg(options.LogFile, logFile_.errorString());
            return false;
        }
    } else if (!logFile_.open(stderr, QIODevice::WriteOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot write to standard error");
        return false;
    }
    log_.setDevice(&logFile_);

    for (const BusOptions& busOptions : options.Buses) {
        auto served = std::make_unique<Served>();
        // Counts from 1. This works because the bus is added to buses_ at the end of the turn.
        served->number = int(buses_.size()) + 1;
        for (const ModuleSpec& module : busOptions.Modules)
            served->bus.AddModule(module.Card, module.Type);
        for (const BusFault& fault : busOptions.Faults)
            served->bus.AddFault(fault);
        served->bus.VanishAfter(busOptions.VanishAfter);
        served->bus.SetInstant(busOptions.Instant);
        served->bus.SetTurnaroundMs(busOptions.TurnaroundMs);
        if (!served->pty.Open()) {
            error =
                QStringLiteral("cannot open a pseudo-terminal: %1").arg(served->pty.ErrorText());
            return false;
        }
        if (!busOptions.Link.isEmpty()) {
            // Replace a link left behind by an earlier run, never a real file.
            const QFileInfo existing(busOptions.Link);
            if (existing.isSymLink())
                QFile::remove(busOptions.Link);
            // Making a link does not overwrite anything, so a real file at that path stays and the
            // start fails.
            if (!QFile::link(served->pty.SlavePath(), busOptions.Link)) {
                error = QStringLiteral("cannot make the link %1").arg(busOptions.Link);
                return false;
            }
            // Noted only once the link exists, so that the destructor does not delete a path this
            // server has not made.
            served->link = busOptions.Link;
        }
        // The handlers keep this pointer. It stays good when the unique_ptr moves into buses_,
        // because the object itself does not move.
        Served* raw = served.get();
        served->notifier =
            std::make_unique<QSocketNotifier>(served->pty.MasterFd(), QSocketNotifier::Read);
        connect(served->notifier.get(), &QSocketNotifier::activated, this,
                [this, raw] { OnReadable(*raw); });
        QString modules;
        for (const ModuleSpec& module : busOptions.Modules)
            modules += QStringLiteral(" card=%1,type=%2").arg(module.Card).arg(module.Type);
        Log(*served,
            QStringLiteral("serving on %1%2%3, modules:%4")
                .arg(served->pty.SlavePath(),
                     served->link.isEmpty() ? QString()
                                            : QStringLiteral(" (link %1)").arg(served->link),
                     busOptions.Instant ? QStringLiteral(", instant") : QString(),
                     modules.isEmpty() ? QStringLiteral(" none") : modules));
        if (busOptions.TcpPort >= 0 && !Listen(*raw, false, busOptions.TcpPort, error))
            return false;
        if (busOptions.Rfc2217Port >= 0 && !Listen(*raw, true, busOptions.Rfc2217Port, error))
            return false;
        buses_.push_back(std::move(served));
    }
    return true;
}

bool SimServer::Listen(Served& served, bool telnet, int port, QString& error) {
    auto listener = std::make_unique<Listener>();
    listener->telnet = telnet;
    listener->server = std::make_unique<QTcpServer>();
    // The loopback only: the simulator is for this machine, never a server on the network.
    if (!listener->server->listen(QHostAddress::LocalHost, quint16(port))) {
        error = QStringLiteral("cannot listen on 127.0.0.1 port %1: %2")
                    .arg(port)
                    .arg(listener->server->errorString());
        return false;
    }
    // The port is asked from the server and not taken from the parameter: for port 0 the real
    // number is known only after listen.
    listener->address = QStringLiteral("%1://127.0.0.1:%2")
                            .arg(telnet ? QStringLiteral("rfc2217") : QStringLiteral("tcp"))
                            .arg(listener->server->serverPort());
    Listener* raw = listener.get();
    Served* bus = &served;
    connect(listener->server.get(), &QTcpServer::newConnection, this,
            [this, bus, raw] { OnConnection(*bus, *raw); });
    Log(served, QStringLiteral("serving on %1 as well").arg(listener->address));
    served.listeners.push_back(std::move(listener));
    return true;
}

// A listener serves one client at a time, and the newest one wins. The loop is needed because
// several connections may be waiting when the signal is handled.
void SimServer::OnConnection(Served& served, Listener& listener) {
    while (QTcpSocket* next = listener.server->nextPendingConnection()) {
        if (listener.client) {
            Log(served, QStringLiteral("   a new client on %1 takes over").arg(listener.address));
            listener.client->abort();
            listener.client->deleteLater();
        }
        listener.client = next;
        // Option state and a half-received request belong to the old connection; left in place,
        // they would be joined to the first bytes of the new client.
        listener.telnetState = SimTelnet();
        listener.assembler.Clear();
        next->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        Listener* raw = &listener;
        Served* bus = &served;
        connect(next, &QTcpSocket::readyRead, this, [this, bus, raw, next] {
            // A replaced socket lives on until its deferred deletion, and bytes it still reports
            // must not be read as those of the current client.
            if (raw->client == next)
                OnClientBytes(*bus, *raw);
        });
        connect(next, &QTcpSocket::disconnected, next, &QObject::deleteLater);
        if (listener.telnet)
            next->write(SimTelnet::Greeting());
    }
}

// A raw client's bytes go straight to Serve. For Telnet, Take first separates the bus data from
// the protocol's own traffic, and only the data goes on.
void SimServer::OnClientBytes(Served& served, Listener& listener) {
    const QByteArray bytes = listener.client->readAll();
    if (!listener.telnet) {
        Serve(served, listener.assembler, bytes, &listener);
        return;
    }
    const SimTelnet::Outcome outcome = listener.telnetState.Take(bytes);
    if (!outcome.Settings.isEmpty())
        Log(served,
            QStringLiteral("   line set: %1").arg(outcome.Settings.join(QStringLiteral(", "))));
    // Done before the data of this read is served, so answers to that data are not purged along
    // with the old ones.
    if (outcome.Purged) {
        // What was still to go to this client is gone, as a serial port's purge discards it.
        auto& queue = served.outgoing;
        // The queue is shared by all clients of the bus, so just the parts meant for this listener
        // are taken out.
        queue.erase(
            std::remove_if(queue.begin(), queue.end(),
                           [&listener](const Outgoing& part) { return part.to == &listener; }),
            queue.end());
        listener.assembler.Clear();
    }
    // Protocol replies are written at once and bypass the queue, as they take no time on the
    // simulated line.
    if (!outcome.Answer.isEmpty())
        listener.client->write(outcome.Answer);
    Serve(served, listener.assembler, outcome.Data, &listener);
}

// Addresses come bus by bus in the order of the options, with the raw port before the RFC 2217
// one, as Start opens them.
QStringList SimServer::NetworkAddresses() const {
    QStringList addresses;
    for (const auto& served : buses_)
        for (const auto& listener : served->listeners)
            addresses.append(listener->address);
    return addresses;
}

QStringList SimServer::DevicePaths() const {
    QStringList paths;
    for (const auto& served : buses_)
        paths.append(served->pty.SlavePath());
    return paths;
}

void SimServer::OnReadable(Served& served) {
    const QByteArray bytes = served.pty.ReadAvailable();
    if (bytes.isEmpty())
        return;
    // The null pointer sends the answers back to the pseudo-terminal.
    Serve(served, served.assembler, bytes, nullptr);
}

// One read may complete several requests or none. They are served in order, and the assembler
// keeps an unfinished rest for the next call.
void SimServer::Serve(Served& served, RequestAssembler& assembler, const QByteArray& bytes,
                      Listener* from) {
    if (bytes.isEmpty())
        return;
    for (const QByteArray& request : assembler.Feed(bytes)) {
        Log(served, QStringLiteral("<- %1").arg(HexText(request)));
        const BusSchedule schedule = served.bus.Serve(request);
        if (schedule.Vanish) {
            Vanish(served);
            // Requests that came in the same read after this one are dropped with the port.
            return;
        }
        if (schedule.Chunks.isEmpty()) {
            Log(served, QStringLiteral("   no answer"));
            continue;
        }
        // One moment for the line's reservation and the answer's times, or the answer could
        // start a millisecond before the one it waits for ends.
        const qint64 now = clock_.elapsed();
        // The same wait is added to all chunks, so the answer moves as a whole and the pauses
        // inside it keep their length.
        const qint64 wait = LineWait(served, schedule, now);
        Log(served, QStringLiteral("-> %1 (from %2 ms to %3 ms)")
                        .arg(HexText(schedule.AllBytes()))
                        .arg(schedule.Chunks.first().AtMs + wait)
                        .arg(schedule.LastMs() + wait));
        for (qsizetype i = 0; i < schedule.Chunks.size(); ++i) {
            const ScheduledChunk& chunk = schedule.Chunks[i];
            const bool last = i + 1 == schedule.Chunks.size();
            // The note travels with the last chunk, so the log reports a late answer when it has
            // really been sent and not when it was planned.
            Send(served,
                 {now + chunk.AtMs + wait, chunk.Bytes,
                  schedule.Late && last ? QStringLiteral("   the late answer is out") : QString(),
                  from});
        }
    }
}

// Finds the earliest start at which the answer overlaps no reserved stretch, reserves it and
// returns the delay. With 100..140 taken, an answer planned for 120..150 moves to 140..170 and the
// result is 20.
qint64 SimServer::LineWait(Served& served, const BusSchedule& schedule, qint64 now) {
    auto& busy = served.lineBusy;
    // Stretches that are over can no longer collide, and removing them keeps the list short.
    busy.erase(std::remove_if(busy.begin(), busy.end(),
                              [now](const auto& span) { return span.second <= now; }),
               busy.end());
    const qint64 length = schedule.LastMs() - schedule.Chunks.first().AtMs;
    qint64 start = now + schedule.Chunks.first().AtMs;
    // The stretches are not sorted, so a move past one may land in another that was already
    // checked. The search repeats until a full pass moves nothing; it ends because start only
    // grows.
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& [from, to] : busy) {
            // Stretches that merely touch do not collide. An answer in a single chunk has length
            // 0, so two of them at the same moment do not delay each other.
            if (start < to && start + length > from) {
                start = to;
                moved = true;
            }
        }
    }
    busy.emplace_back(start, start + length);
    return start - (now + schedule.Chunks.first().AtMs);
}

void SimServer::Send(Served& served, Outgoing part) {
    auto& queue = served.outgoing;
    // After every part due at the same time or earlier: the parts of one answer keep their order.
    const auto at =
        std::upper_bound(queue.begin(), queue.end(), part.atMs,
                         [](qint64 due, const Outgoing& entry) { return due < entry.atMs; });
    queue.insert(at, std::move(part));
    // Made on first use. It fires once, and SendDue sets it again for as long as parts are
    // waiting.
    if (!served.sender) {
        served.sender = std::make_unique<QTimer>();
        served.sender->setSingleShot(true);
        // Qt's default timer type may be off by about 5 percent, too coarse for chunks a few
        // milliseconds apart.
        served.sender->setTimerType(Qt::PreciseTimer);
        Served* target = &served;
        connect(served.sender.get(), &QTimer::timeout, this, [this, target] { SendDue(*target); });
    }
    // Sends what is due already and sets the timer again, which matters when the new part comes
    // before the one the timer was waiting for.
    SendDue(served);
}

// Relies on the queue being sorted by due time, so looking at the front is enough.
void SimServer::SendDue(Served& served) {
    auto& queue = served.outgoing;
    const qint64 now = clock_.elapsed();
    while (!queue.empty() && queue.front().atMs <= now) {
        const Outgoing part = std::move(queue.front());
        queue.pop_front();
        // Without a target the bytes go to the pseudo-terminal. If the client has gone, they are
        // dropped, but a note is still logged. Telnet clients get them escaped, raw ones
        // unchanged.
        if (!part.to)
            served.pty.Write(part.bytes);
        else if (part.to->client)
            part.to->client->write(part.to->telnet ? SimTelnet::Escape(part.bytes) : part.bytes);
        if (!part.sentNote.isEmpty())
            Log(served, part.sentNote);
    }
    // The loop has stopped at a part later than now, so the delay is at least 1 ms.
    if (!queue.empty())
        served.sender->start(int(queue.front().atMs - now));
}

// Takes the port away in all its forms. Answers not yet sent are lost with it, while the bus entry
// stays in buses_ and goes on being listed.
void SimServer::Vanish(Served& served) {
    Log(served, QStringLiteral("   the port vanishes"));
    served.outgoing.clear();
    served.sender.reset();
    served.notifier.reset();
    // Comes after the notifier is gone, as that must not watch a descriptor that is closed.
    served.pty.Close();
    // A network port vanishes as a device server that is switched off: the connection drops
    // and nothing more is accepted.
    for (const auto& listener : served.listeners) {
        if (listener->client)
            listener->client->abort();
        listener->server->close();
    }
    if (!served.link.isEmpty()) {
        QFile::remove(served.link);
        // Cleared so that the destructor does not delete something put at this path in the
        // meantime.
        served.link.clear();
    }
}

void SimServer::Log(const Served& served, const QString& text) {
    log_ << QDateTime::currentDateTime().toString(Qt::ISODateWithMs) << " bus " << served.number
         << ' ' << text << '\n';
    // Flushed line by line, so that the log can be followed live and is complete up to the last
    // event if the process is killed.
    log_.flush();
}
