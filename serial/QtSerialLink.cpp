#include "serial/QtSerialLink.h"

#include <algorithm>

#include <QDeadlineTimer>
#include <QFile>
#include <QMetaObject>

#include "serial/SerialLockFile.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// QSerialPort says PermissionError both for a device the user may not open and for one that
// another program has locked; only the first is cured by joining the device's group.
PortOpenError OpenErrorOf(const QSerialPort& port, const QString& device) {
    PortOpenError error;
    error.Device = device;
    error.Reason = port.errorString();
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        error.What = PortOpenError::Kind::NoDevice;
        break;
    case QSerialPort::PermissionError:
        error.What = PortOpenError::Kind::InUse;
        break;
    default:
        error.What = PortOpenError::Kind::Other;
        break;
    }
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(device);
    if (error.What == PortOpenError::Kind::InUse && ::access(path.constData(), R_OK | W_OK) != 0 &&
        errno == EACCES)
        error.What = PortOpenError::Kind::PermissionDenied;
    struct stat status {};
    if (::stat(path.constData(), &status) == 0) {
        if (const group* owner = ::getgrgid(status.st_gid))
            error.Group = QString::fromLocal8Bit(owner->gr_name);
    }
#endif
    return error;
}

} // namespace

QtSerialLink::QtSerialLink(const PortRegistry& ports) : ports_(ports) {
    port_.setReadBufferSize(kQueueBytes);
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                     [this](QSerialPort::SerialPortError error) {
                         OnError(error);
                         if (onActivity_)
                             onActivity_();
                     });
    QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] {
        if (onActivity_)
            onActivity_();
    });
}

QtSerialLink::~QtSerialLink() {
    ClosePort();
}

void QtSerialLink::OnError(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    if (vanished_ || !port_.isOpen())
        return;
    // Qt keeps reporting a hung-up device on every turn of the event loop; one report is
    // enough. The close waits for the next turn because this runs inside the port's own
    // notifier, which closing would delete under its feet.
    vanished_ = true;
    QMetaObject::invokeMethod(
        &port_, [this] { Usable(); }, Qt::QueuedConnection);
}

bool QtSerialLink::Usable() {
    if (vanished_ && port_.isOpen())
        port_.close();
    return port_.isOpen();
}

bool QtSerialLink::OpenPort(int16_t n) {
    return OpenDevice(ports_.DeviceFor(n));
}

bool QtSerialLink::OpenDevice(const QString& device) {
    ClosePort();
    openError_ = {};
    if (device.isEmpty()) {
        openError_.What = PortOpenError::Kind::NoDevice;
        return false;
    }
    port_.setPortName(device);
    port_.setReadBufferSize(kQueueBytes);
    // A lock file left by a program that died while it opened the port (empty, or naming a
    // process that is gone) would refuse the port for QLockFile's 30 s; it goes now. Unix only.
    SerialLockFile::TakeOverStale(port_.portName());
    if (!port_.open(QIODevice::ReadWrite)) {
        openError_ = OpenErrorOf(port_, device);
        if (openError_.What == PortOpenError::Kind::InUse)
            openError_.HolderPid = SerialLockFile::HolderOf(port_.portName());
        port_.clearError();
        return false;
    }
    vanished_ = false;
    device_ = device;
    // At other settings the modules would read the requests as noise and stay silent, and the
    // search would report a bus of modules as empty.
    const LineSetting refused = !port_.setBaudRate(kBaudRate)              ? LineSetting::BaudRate
                                : !port_.setDataBits(QSerialPort::Data8)   ? LineSetting::DataBits
                                : !port_.setParity(QSerialPort::NoParity)  ? LineSetting::Parity
                                : !port_.setStopBits(QSerialPort::OneStop) ? LineSetting::StopBits
                                                                           : LineSetting::None;
    if (refused != LineSetting::None) {
        openError_.What = PortOpenError::Kind::SettingRefused;
        openError_.Refused = refused;
        openError_.Device = device;
        openError_.Reason = port_.errorString();
        ClosePort();
        return false;
    }
    port_.clear(QSerialPort::AllDirections);
    port_.clearError();
    return true;
}

bool QtSerialLink::ClosePort() {
    if (port_.isOpen())
        port_.close();
    port_.clearError();
    vanished_ = false;
    return true;
}

bool QtSerialLink::WritePort(const QByteArray& bytes) {
    writeError_ = {};
    if (!Usable())
        return false;
    const qint64 taken = port_.write(bytes);
    // The request is written whole within the wait or not at all as far as the exchange goes:
    // a module answers only a whole request.
    QDeadlineTimer deadline(kWriteWaitMs);
    while (taken > 0 && port_.bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!port_.waitForBytesWritten(int(deadline.remainingTime())))
            break;
    }
    const qint64 wanted = bytes.size();
    const qint64 written = taken < 0 ? 0 : std::max<qint64>(0, taken - port_.bytesToWrite());
    if (written == wanted)
        return true;
    writeError_.What = written == 0 ? PortWriteError::Kind::Failed : PortWriteError::Kind::CutShort;
    writeError_.Device = device_;
    writeError_.Reason = port_.error() == QSerialPort::NoError ? QString() : port_.errorString();
    writeError_.Written = written;
    writeError_.Wanted = wanted;
    if (port_.error() == QSerialPort::TimeoutError)
        port_.clearError();
    return false;
}

int32_t QtSerialLink::BytesWaiting() {
    if (!Usable())
        return 0;
    // Fetch what the device holds now, so that a poll from a timer sees bytes that arrived
    // while the event loop had no turn to read them.
    if (port_.bytesAvailable() < kQueueBytes)
        port_.waitForReadyRead(0);
    if (port_.error() == QSerialPort::TimeoutError)
        port_.clearError();
    if (!Usable())
        return 0;
    return static_cast<int32_t>(port_.bytesAvailable());
}

QByteArray QtSerialLink::ReadWaiting(int32_t minimum) {
    const int32_t queued = BytesWaiting();
    if (queued <= 0 || queued < minimum)
        return {};
    QByteArray bytes = port_.read(queued);
    // A short read must not pass for the answer: the frame check rejects zeros.
    if (bytes.size() < queued)
        bytes.append(QByteArray(queued - bytes.size(), '\0'));
    return bytes;
}

QByteArray QtSerialLink::ReadBuffered() {
    if (!port_.isOpen() || vanished_)
        return {};
    return port_.readAll();
}

bool QtSerialLink::IsOpen() const {
    return port_.isOpen() && !vanished_;
}
