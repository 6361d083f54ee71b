/*
 * Carries a serial port over a TCP connection. An open looks up the address behind the port
 * number, then reuses a connection that is still up or makes a new one; phase_ goes from
 * Connecting, through Negotiating and Purging for RFC 2217, to Up. An open that has got as far as
 * a socket reports through FinishOpen, unless ClosePort cancels it first. Incoming bytes pass from
 * OnReadable, through the Telnet reader where needed, to Take and received_. The open port and the
 * connection are separate states: ClosePort leaves an established socket up, and idle_ drops it
 * later.
 */
#include "serial/NetworkSerialLink.h"

#include <optional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QTcpSocket>

namespace {

PortOpenError ErrorOf(PortOpenError::Kind kind, const QString& device, const QString& reason) {
    PortOpenError error;
    error.What = kind;
    error.Device = device;
    error.Reason = reason;
    return error;
}

} // namespace

NetworkSerialLink::NetworkSerialLink(PortRegistry& ports) : ports_(ports) {
    limit_.setSingleShot(true);
    limit_.setInterval(kConnectLimitMs);
    QObject::connect(&limit_, &QTimer::timeout, &home_, [this] { OnLimit(); });
    idle_.setSingleShot(true);
    idle_.setInterval(kIdleMs);
    QObject::connect(&idle_, &QTimer::timeout, &home_, [this] {
        if (!open_ && !opening_)
            DropConnection(true);
    });
}

NetworkSerialLink::~NetworkSerialLink() {
    // Cleared first, so that an open still on its way is not reported to its caller from the
    // destructor.
    opened_ = {};
    DropConnection(true);
}

bool NetworkSerialLink::Connected() const {
    return socket_ && phase_ == Phase::Up;
}

bool NetworkSerialLink::OpenPort(int16_t n) {
    std::optional<bool> result;
    // Destroyed on return, which empties asker_, so a late answer cannot write to result once it
    // is gone.
    QObject waiter;
    OpenPortThen(n, &waiter, [&result](bool opened) { result = opened; });
    QElapsedTimer clock;
    clock.start();
    // The open's own limit ends it; the clock only guards against a limit that never fires.
    while (!result && clock.elapsed() < 2 * kConnectLimitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    // Also reached when something run by the loop closed the port: a cancelled open calls nobody,
    // so the wait lasts its full 4000 ms.
    if (!result) {
        ClosePort();
        return false;
    }
    return *result;
}

// The callback can run before this returns: at once when the address is bad or the standing
// connection is reused, otherwise from the event loop. It does not run at all if ClosePort or
// another open comes first, or if context is destroyed while the connection is being made.
void NetworkSerialLink::OpenPortThen(int16_t n, QObject* context,
                                     std::function<void(bool)> opened) {
    // Cancels an open still on its way before the errors are reset, so that those read later
    // belong to this one.
    ClosePort();
    openError_ = {};
    lostError_ = {};
    writeError_ = {};
    lost_ = false;
    const QString device = ports_.DeviceFor(n);
    if (device.isEmpty()) {
        openError_.What = PortOpenError::Kind::NoDevice;
        if (opened)
            opened(false);
        return;
    }
    QString error;
    const std::optional<NetworkAddress> address = NetworkAddress::Parse(device, error);
    if (!address) {
        openError_ = ErrorOf(PortOpenError::Kind::NoDevice, device, error);
        if (opened)
            opened(false);
        return;
    }
    asker_ = context;
    opened_ = std::move(opened);
    opening_ = true;
    // The socket's own state is asked as well, because phase_ changes only when one of its signals
    // is handled.
    if (Connected() && device == device_ && socket_->state() == QAbstractSocket::ConnectedState) {
        idle_.stop();
        // What the socket holds is from before this opening: read, and dropped as the port is
        // closed, so that the Telnet commands in it are still taken.
        OnReadable();
        if (address_.Kind == NetworkAddress::Scheme::Rfc2217) {
            // The purge goes before the request on the one stream, so the server purges before
            // the module hears the request; what comes before its answer is from before.
            socket_->write(Telnet::PurgeBuffers());
            awaitingPurge_ = true;
        }
        // Success is reported without waiting for the purge's answer; until that comes,
        // awaitingPurge_ keeps older data out of the queue.
        FinishOpen(true);
        return;
    }
    DropConnection(false);
    device_ = device;
    address_ = *address;
    Connect();
}

void NetworkSerialLink::Connect() {
    socket_ = std::make_unique<QTcpSocket>();
    reader_.Reset();
    awaitingPurge_ = false;
    QTcpSocket* socket = socket_.get();
    QObject::connect(socket, &QTcpSocket::connected, &home_, [this] { OnConnected(); });
    QObject::connect(socket, &QTcpSocket::readyRead, &home_, [this] { OnReadable(); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, &home_,
                     [this](QAbstractSocket::SocketError error) { OnSocketError(int(error)); });
    // A close by the server can raise both this and errorOccurred. Whichever is handled first
    // drops the connection and cuts its signals, so a loss is handled once.
    QObject::connect(socket, &QTcpSocket::disconnected, &home_,
                     [this] { OnSocketError(int(QAbstractSocket::RemoteHostClosedError)); });
    phase_ = Phase::Connecting;
    limit_.start();
    // The name is looked up off this thread, within the same limit.
    socket->connectToHost(address_.Host, address_.Port);
}

void NetworkSerialLink::OnConnected() {
    if (!socket_)
        return;
    // Sends small requests at once instead of holding them back to fill a packet.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (address_.Kind == NetworkAddress::Scheme::Raw) {
        phase_ = Phase::Up;
        FinishOpen(true);
        return;
    }
    phase_ = Phase::Negotiating;
    // CheckSetting keeps the first refusal it sees, so one from an earlier connection has to go
    // before the new answers come.
    refused_ = LineSetting::None;
    socket_->write(Telnet::ClientOffers());
}

void NetworkSerialLink::OnReadable() {
    if (!socket_)
        return;
    const QByteArray bytes = socket_->readAll();
    if (address_.Kind == NetworkAddress::Scheme::Raw) {
        Take(bytes);
        return;
    }
    const TelnetReader::Result result = reader_.Feed(bytes);
    if (!result.Reply.isEmpty())
        socket_->write(result.Reply);
    for (const TelnetReader::Option& option : result.Options) {
        // Once the phase has moved on, a repeated option is passed over, so the line settings are
        // sent once per connection.
        if (option.Code != Telnet::kComPortOption || phase_ != Phase::Negotiating)
            continue;
        if (option.Verb == Telnet::kDo) {
            // The purge goes last, so its answer comes behind those to the settings and can end
            // the negotiation.
            socket_->write(Telnet::LineSettings(kBaudRate) + Telnet::PurgeBuffers());
            phase_ = Phase::Purging;
            awaitingPurge_ = true;
        } else if (option.Verb == Telnet::kDont || option.Verb == Telnet::kWont) {
            FailOpen(PortOpenError::Kind::Other,
                     QStringLiteral("the server does not take COM-PORT-OPTION (RFC 2217); for "
                                    "raw bytes the address is tcp://"));
            return;
        }
    }
    // Where this opening's bytes begin in result.Data. With 6 data bytes, 4 of them ahead of the
    // purge's answer, it becomes 4 and Take gets the last 2.
    qsizetype from = 0;
    for (const auto& reply : result.ComPort) {
        if (reply.Command.isEmpty())
            continue;
        if (phase_ == Phase::Purging)
            CheckSetting(reply.Command);
        if (uint8_t(reply.Command[0]) != Telnet::kPurgeData + Telnet::kServerOffset)
            continue;
        if (awaitingPurge_) {
            awaitingPurge_ = false;
            from = reply.DataBefore;
        }
        if (phase_ == Phase::Purging) {
            // Judged only now, when the answers to the settings have gone through CheckSetting.
            // The steps are those of FailOpen, with the refused setting added to the error.
            if (refused_ != LineSetting::None) {
                PortOpenError error =
                    ErrorOf(PortOpenError::Kind::SettingRefused, device_,
                            QStringLiteral("the server answered %1").arg(refusedValue_));
                error.Refused = refused_;
                DropConnection(false);
                openError_ = error;
                ports_.NoteReachable(device_, false);
                FinishOpen(false);
                return;
            }
            phase_ = Phase::Up;
            FinishOpen(true);
            // FinishOpen runs the caller's callback, which may write; a failed write ends in Lose
            // and leaves no socket.
            if (!socket_)
                return;
        }
    }
    // Has to follow FinishOpen, which empties received_: bytes that came in the same read as the
    // purge's answer would otherwise be wiped.
    if (!awaitingPurge_)
        Take(result.Data.mid(from));
}

void NetworkSerialLink::CheckSetting(const QByteArray& reply) {
    const uint8_t command = uint8_t(reply[0]);
    const QByteArray value = reply.mid(1);
    QByteArray wanted;
    LineSetting setting = LineSetting::None;
    switch (command) {
    case Telnet::kSetBaudRate + Telnet::kServerOffset:
        setting = LineSetting::BaudRate;
        // The rate as four bytes, high byte first: 0x12C0 is 4096 + 512 + 192 = 4800. It must
        // change together with kBaudRate.
        wanted = QByteArray::fromHex("000012C0");
        break;
    case Telnet::kSetDataSize + Telnet::kServerOffset:
        setting = LineSetting::DataBits;
        wanted = QByteArray(1, 8);
        break;
    case Telnet::kSetParity + Telnet::kServerOffset:
        setting = LineSetting::Parity;
        wanted = QByteArray(1, char(Telnet::kParityNone));
        break;
    case Telnet::kSetStopSize + Telnet::kServerOffset:
        setting = LineSetting::StopBits;
        wanted = QByteArray(1, char(Telnet::kOneStopBit));
        break;
    default:
        return;
    }
    if (value == wanted || refused_ != LineSetting::None)
        return;
    refused_ = setting;
    // Read high byte first, like the rate: 00 00 25 80 gives 9600 for the message.
    uint32_t number = 0;
    for (const char byte : value)
        number = (number << 8) | uint8_t(byte);
    refusedValue_ = QString::number(number);
}

void NetworkSerialLink::Take(const QByteArray& data) {
    if (!open_ || lost_ || awaitingPurge_ || data.isEmpty())
        return;
    // A full queue takes no more, as a serial driver's would not.
    const qsizetype room = kQueueBytes - received_.size();
    if (room <= 0)
        return;
    // With 4090 bytes queued and 10 arriving, the first 6 are kept and the other 4 dropped.
    received_.append(data.left(room));
    PostNotice();
}

void NetworkSerialLink::PostNotice() {
    if (!notice_ || noticePosted_)
        return;
    // Several arrivals before the event loop turns share one notice, so its receiver must read all
    // that waits, not one packet. Being queued, it does not run inside the socket's signal.
    noticePosted_ = true;
    QMetaObject::invokeMethod(
        &home_,
        [this] {
            // Cleared before the call, so that bytes arriving while notice_ runs post a notice of
            // their own.
            noticePosted_ = false;
            if (notice_)
                notice_();
        },
        Qt::QueuedConnection);
}

void NetworkSerialLink::OnSocketError(int error) {
    if (!socket_)
        return;
    const auto kind = QAbstractSocket::SocketError(error);
    // Read before the connection is dropped, as the socket is gone from socket_ afterwards.
    QString reason = socket_->errorString();
    if (kind == QAbstractSocket::RemoteHostClosedError)
        reason = QStringLiteral("the server closed the connection");
    if (opening_) {
        FailOpen(kind == QAbstractSocket::HostNotFoundError ? PortOpenError::Kind::NoDevice
                                                            : PortOpenError::Kind::Other,
                 reason);
        return;
    }
    if (open_) {
        Lose(reason);
        return;
    }
    // Dropped between commands: the next open connects again.
    DropConnection(false);
}

void NetworkSerialLink::OnLimit() {
    if (!opening_)
        return;
    QString reason;
    switch (phase_) {
    case Phase::Connecting:
        reason = socket_ && socket_->state() == QAbstractSocket::HostLookupState
                     ? QStringLiteral("the host name was not found within %1 s")
                     : QStringLiteral("the connection timed out after %1 s");
        break;
    default:
        reason = QStringLiteral("the server did not answer the RFC 2217 negotiation within %1 s");
        break;
    }
    FailOpen(PortOpenError::Kind::Other, reason.arg(kConnectLimitMs / 1000));
}

void NetworkSerialLink::FailOpen(PortOpenError::Kind kind, const QString& reason) {
    DropConnection(false);
    // Set after the drop and before FinishOpen, whose callback may ask for LastOpenError.
    openError_ = ErrorOf(kind, device_, reason);
    ports_.NoteReachable(device_, false);
    FinishOpen(false);
}

void NetworkSerialLink::FinishOpen(bool opened) {
    limit_.stop();
    opening_ = false;
    open_ = opened;
    received_.clear();
    if (opened)
        ports_.NoteReachable(device_, true);
    // Taken out before it is called, because the callback may start another open, which stores its
    // own function in opened_. The flags above are settled first for the same reason.
    const std::function<void(bool)> callback = std::exchange(opened_, {});
    if (asker_ && callback)
        callback(opened);
}

void NetworkSerialLink::Lose(const QString& reason) {
    // open_ stays set and received_ is left alone, so ReadWaiting still hands out what came before
    // the loss while IsOpen already says false. ClosePort ends this state.
    lost_ = true;
    lostError_ = ErrorOf(PortOpenError::Kind::Other, device_, reason);
    ports_.NoteReachable(device_, false);
    DropConnection(false);
}

void NetworkSerialLink::DropConnection(bool gracefully) {
    limit_.stop();
    idle_.stop();
    phase_ = Phase::None;
    awaitingPurge_ = false;
    if (!socket_)
        return;
    // socket_ is empty from here on, which the handlers and WritePort test for.
    std::unique_ptr<QTcpSocket> socket = std::move(socket_);
    // Must precede abort, which emits disconnected and would bring OnSocketError back in during
    // the drop.
    QObject::disconnect(socket.get(), nullptr, &home_, nullptr);
    if (gracefully && socket->state() == QAbstractSocket::ConnectedState)
        socket->disconnectFromHost();
    else
        socket->abort();
    // This may run inside one of the socket's own signals.
    socket.release()->deleteLater();
}

bool NetworkSerialLink::ClosePort() {
    if (opening_) {
        // An open on its way is let go, and nothing is told.
        opening_ = false;
        opened_ = {};
        DropConnection(false);
    }
    open_ = false;
    lost_ = false;
    received_.clear();
    // The idle time counts from the latest close. A cancelled open has no connection left here, so
    // it starts no timer.
    if (Connected())
        idle_.start();
    return true;
}

bool NetworkSerialLink::WritePort(const QByteArray& bytes) {
    if (!IsOpen() || !socket_)
        return false;
    const QByteArray wire =
        address_.Kind == NetworkAddress::Scheme::Rfc2217 ? Telnet::EscapeData(bytes) : bytes;
    // Compared with the escaped length, as Telnet doubles a data byte of 0xFF: 10 bytes with one
    // such byte are 11 on the wire. Wanted below counts the caller's bytes. A short write is
    // treated as a lost connection.
    if (socket_->write(wire) != wire.size()) {
        writeError_.What = PortWriteError::Kind::Failed;
        writeError_.Device = device_;
        writeError_.Reason = socket_->errorString();
        writeError_.Wanted = bytes.size();
        Lose(writeError_.Reason);
        return false;
    }
    return true;
}

int32_t NetworkSerialLink::BytesWaiting() {
    return open_ ? int32_t(received_.size()) : 0;
}

QByteArray NetworkSerialLink::ReadWaiting(int32_t minimum) {
    if (!open_ || received_.isEmpty() || received_.size() < minimum)
        return {};
    return std::exchange(received_, {});
}

bool NetworkSerialLink::IsOpen() const {
    return open_ && !lost_;
}
