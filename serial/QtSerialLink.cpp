#include "serial/QtSerialLink.h"

#include <QMetaObject>

QtSerialLink::QtSerialLink(const PortRegistry& ports) : m_ports(ports) {
    m_port.setReadBufferSize(kQueueBytes);
    QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port,
                     [this](QSerialPort::SerialPortError error) { OnError(error); });
}

QtSerialLink::~QtSerialLink() {
    ClosePort();
}

void QtSerialLink::OnError(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    if (m_vanished || !m_port.isOpen())
        return;
    // Qt keeps reporting a hung-up device on every turn of the event loop; one report is
    // enough. The close waits for the next turn because this runs inside the port's own
    // notifier, which closing would delete under its feet.
    m_vanished = true;
    QMetaObject::invokeMethod(
        &m_port, [this] { Usable(); }, Qt::QueuedConnection);
}

bool QtSerialLink::Usable() {
    if (m_vanished && m_port.isOpen())
        m_port.close();
    return m_port.isOpen();
}

bool QtSerialLink::OpenPort(int16_t n) {
    ClosePort();
    const QString device = m_ports.DeviceFor(n);
    if (device.isEmpty())
        return false;
    m_port.setPortName(device);
    m_port.setReadBufferSize(kQueueBytes);
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_port.clearError();
        return false;
    }
    m_vanished = false;
    // A port that opened counts as open even if a setting is refused.
    m_port.setBaudRate(kBaudRate);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.clear(QSerialPort::AllDirections);
    m_port.clearError();
    return true;
}

bool QtSerialLink::ClosePort() {
    if (m_port.isOpen())
        m_port.close();
    m_port.clearError();
    m_vanished = false;
    return true;
}

bool QtSerialLink::WritePort(const QByteArray& bytes) {
    if (!Usable())
        return false;
    m_port.write(bytes);
    m_port.waitForBytesWritten(kWriteWaitMs);
    return true;
}

int32_t QtSerialLink::BytesWaiting() {
    if (!Usable())
        return 0;
    // Fetch what the device holds now, so that a poll from a timer sees bytes that arrived
    // while the event loop had no turn to read them.
    if (m_port.bytesAvailable() < kQueueBytes)
        m_port.waitForReadyRead(0);
    if (m_port.error() == QSerialPort::TimeoutError)
        m_port.clearError();
    if (!Usable())
        return 0;
    return static_cast<int32_t>(m_port.bytesAvailable());
}

QByteArray QtSerialLink::ReadWaiting(int32_t minimum) {
    const int32_t queued = BytesWaiting();
    if (queued <= 0 || queued < minimum)
        return {};
    QByteArray bytes = m_port.read(queued);
    // A short read must not pass for the answer: the frame check rejects zeros.
    if (bytes.size() < queued)
        bytes.append(QByteArray(queued - bytes.size(), '\0'));
    return bytes;
}

bool QtSerialLink::IsOpen() const {
    return m_port.isOpen() && !m_vanished;
}
