#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "serial/NetworkAddress.h"
#include "serial/PortList.h"
#include "serial/SerialLink.h"
#include "serial/TelnetStream.h"

class QTcpSocket;

// The link to a port behind a serial device server (tcp:// raw, rfc2217:// Telnet), on
// QTcpSocket in the caller's thread: every socket call returns at once, the bytes come in from
// the event loop. The program only ever connects.
//
// Opening connects (the host name looked up, the connection made and, for RFC 2217, the line set
// to 4800 8N1 and the server's buffers purged) within kConnectLimitMs. The connection stays up
// between the exchanges of a command, so that a search or a batch does not connect for each
// request; closing only drops what the port receives until the next open, and a connection not
// used for kIdleMs is let go, so that the server is free for others. An open on a connection
// that is still up purges as a first open does. A connection that drops while the port is open
// is a vanished port: bytes that came before stay readable, nothing more comes, and LostError
// says why; the next open connects again.
class NetworkSerialLink : public SerialLink {
public:
    // A device server on the same network answers a connection in milliseconds; two seconds is
    // the engine's own no-answer time after a search, room for a slow name lookup, and short
    // enough that a wrong address fails while a person still waits for it.
    static constexpr int kConnectLimitMs = 2000;
    static constexpr int kIdleMs = 5000;
    static constexpr int kQueueBytes = 4096;
    static constexpr uint32_t kBaudRate = 4800;

    explicit NetworkSerialLink(PortRegistry& ports);
    ~NetworkSerialLink() override;

    NetworkSerialLink(const NetworkSerialLink&) = delete;
    NetworkSerialLink& operator=(const NetworkSerialLink&) = delete;

    // Waits for the open in a local event loop, at most kConnectLimitMs; for callers that may.
    bool OpenPort(int16_t n) override;
    void OpenPortThen(int16_t n, QObject* context, std::function<void(bool)> opened) override;
    bool ClosePort() override;
    bool WritePort(const QByteArray& bytes) override;
    int32_t BytesWaiting() override;
    QByteArray ReadWaiting(int32_t minimum) override;
    bool IsOpen() const override;
    PortOpenError LastOpenError() const override { return openError_; }
    PortOpenError LostError() const override { return lostError_; }
    // A write fails only on a connection that has gone; what the socket took in, it sends.
    PortWriteError LastWriteError() const override { return writeError_; }
    void SetArrivalNotice(std::function<void()> notice) override { notice_ = std::move(notice); }

    // Whether a connection is up, open or idle.
    bool Connected() const;

private:
    enum class Phase { None, Connecting, Negotiating, Purging, Up };

    void Connect();
    void OnConnected();
    void OnReadable();
    void OnSocketError(int error); // a QAbstractSocket::SocketError
    void OnLimit();
    // The module's bytes that came, kept while the port is open and the purge is done.
    void Take(const QByteArray& data);
    // Notes a line setting that the server's answer says it did not take.
    void CheckSetting(const QByteArray& reply);
    void FailOpen(PortOpenError::Kind kind, const QString& reason);
    void FinishOpen(bool opened);
    void Lose(const QString& reason);
    void DropConnection(bool gracefully);
    void PostNotice();

    PortRegistry& ports_;
    QObject home_; // the socket's signals and the posted notices come through it
    std::unique_ptr<QTcpSocket> socket_;
    QTimer limit_;
    QTimer idle_;

    QString device_; // the address as the port list holds it
    NetworkAddress address_;
    Phase phase_ = Phase::None;
    TelnetReader reader_;
    bool awaitingPurge_ = false; // bytes before the purge's answer are from before this opening

    bool opening_ = false;
    QPointer<QObject> asker_;
    std::function<void(bool)> opened_;

    bool open_ = false;
    bool lost_ = false;
    QByteArray received_;
    PortOpenError openError_;
    PortOpenError lostError_;
    PortWriteError writeError_;
    // The first line setting that the server answered with another value than asked; None
    // when it took them all.
    LineSetting refused_ = LineSetting::None;
    QString refusedValue_;
    std::function<void()> notice_;
    bool noticePosted_ = false;
};
