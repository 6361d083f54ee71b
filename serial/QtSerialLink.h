#pragma once

#include <functional>

#include <QSerialPort>

#include "serial/PortList.h"
#include "serial/SerialLink.h"

// The serial link on QSerialPort: 4800 baud, 8N1, 4096-byte queue, purged on open, opened
// exclusively so that a port held by any other program fails to open. A port that refuses one of
// the four line settings is closed again and counts as not opened; a write that the port does
// not take whole within kWriteWaitMs counts as failed. A port whose device
// vanishes while open (adapter pulled, the far end of a pseudo-terminal closed) is let go at
// the first read or resource error, and from then on behaves as closed.
class QtSerialLink : public SerialLink {
public:
    static constexpr qint32 kBaudRate = 4800;
    static constexpr qint64 kQueueBytes = 4096;
    static constexpr int kWriteWaitMs = 1000;

    explicit QtSerialLink(const PortRegistry& ports);
    ~QtSerialLink() override;

    QtSerialLink(const QtSerialLink&) = delete;
    QtSerialLink& operator=(const QtSerialLink&) = delete;

    bool OpenPort(int16_t n) override;
    bool ClosePort() override;
    bool WritePort(const QByteArray& bytes) override;
    int32_t BytesWaiting() override;
    QByteArray ReadWaiting(int32_t minimum) override;
    bool IsOpen() const override;
    PortOpenError LastOpenError() const override { return openError_; }
    PortWriteError LastWriteError() const override { return writeError_; }

    // OpenPort with the device already looked up (empty: no such port).
    bool OpenDevice(const QString& device);

    // What has been received and not yet read, without asking the device for more; empty when no
    // port is open.
    QByteArray ReadBuffered();

    // Whether the open port was lost since it was opened.
    bool Vanished() const { return vanished_; }
    // Called after the port has received bytes or reported an error, from its notifications.
    void SetActivityHandler(std::function<void()> handler) { onActivity_ = std::move(handler); }

private:
    void OnError(QSerialPort::SerialPortError error);
    // Closes a vanished port; safe only outside QSerialPort's own notifications.
    bool Usable();

    const PortRegistry& ports_;
    QSerialPort port_;
    bool vanished_ = false;
    PortOpenError openError_;
    PortWriteError writeError_;
    QString device_; // of the port open
    std::function<void()> onActivity_;
};
