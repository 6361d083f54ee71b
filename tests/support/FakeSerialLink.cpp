/*
 * Plays a serial line from one open port number and one receive buffer. Queued bytes reach Deliver
 * at once or from a timer; if their port is open they join the buffer and the arrival notice is
 * posted, and ReadWaiting later empties it. WritePort records what reached the line and passes it
 * to OnWrite, whose answers can come back through the same queue. Delayed bytes and both notices
 * need a running event loop.
 */
#include "tests/support/FakeSerialLink.h"

#include <QTimer>

FakeSerialLink::FakeSerialLink() = default;

FakeSerialLink::~FakeSerialLink() = default;

void FakeSerialLink::AddPort(int16_t n) {
    ports_.insert(n);
}

void FakeSerialLink::RefuseOpen(int16_t n, bool refuse) {
    if (refuse)
        refused_.insert(n);
    else
        refused_.remove(n);
}

void FakeSerialLink::QueueBytes(const QByteArray& bytes, int delayMs) {
    QueueBytesOnPort(open_, bytes, delayMs);
}

void FakeSerialLink::QueueBytesOnPort(int16_t port, const QByteArray& bytes, int delayMs) {
    if (delayMs <= 0) {
        Deliver(port, bytes);
        return;
    }
    ++pending_;
    // The count falls when the timer fires, even if Deliver then discards the bytes because their
    // port is not open.
    QTimer::singleShot(delayMs, Qt::PreciseTimer, &timerOwner_, [this, port, bytes] {
        --pending_;
        Deliver(port, bytes);
    });
}

void FakeSerialLink::Deliver(int16_t port, const QByteArray& bytes) {
    if (open_ <= 0 || (port != 0 && port != open_))
        return;
    received_.append(bytes);
    if (!notice_ || noticePosted_)
        return;
    // One posted notice covers every chunk that lands before it runs. The flag falls before the
    // call, so bytes delivered from inside the notice post another one.
    noticePosted_ = true;
    QTimer::singleShot(0, &timerOwner_, [this] {
        noticePosted_ = false;
        if (notice_)
            notice_();
    });
}

void FakeSerialLink::SetArrivalNotice(std::function<void()> notice) {
    notice_ = std::move(notice);
}

void FakeSerialLink::DropPort() {
    if (open_ > 0)
        ports_.remove(open_);
    open_ = 0;
    received_.clear();
}

int16_t FakeSerialLink::OpenedPort() const {
    return open_;
}

int FakeSerialLink::OpenCount() const {
    return openCount_;
}

int FakeSerialLink::OpenAttempts() const {
    return openAttempts_;
}

int FakeSerialLink::PendingDeliveries() const {
    return pending_;
}

bool FakeSerialLink::OpenPort(int16_t n) {
    ++openAttempts_;
    // One port at a time: whatever was open is let go first.
    ClosePort();
    openFailed_ = n <= 0 || !ports_.contains(n) || refused_.contains(n);
    if (openFailed_)
        return false;
    open_ = n;
    received_.clear(); // the purge
    ++openCount_;
    return true;
}

PortOpenError FakeSerialLink::LastOpenError() const {
    return openFailed_ ? OpenError : PortOpenError{};
}

bool FakeSerialLink::ClosePort() {
    open_ = 0;
    received_.clear();
    return true;
}

void FakeSerialLink::CutWrites(int keep, const QString& reason, bool later) {
    writeKeeps_ = keep;
    writeReason_ = reason;
    writeFailsLater_ = later;
}

QString FakeSerialLink::DeviceOf(int16_t n) {
    return QStringLiteral("/dev/ttyT%1").arg(n);
}

PortWriteError FakeSerialLink::LastWriteError() const {
    return writeError_;
}

void FakeSerialLink::SetWriteFailureNotice(std::function<void()> notice) {
    writeNotice_ = std::move(notice);
}

bool FakeSerialLink::WritePort(const QByteArray& bytes) {
    writeError_ = {};
    if (open_ <= 0)
        return false;
    // Kept aside because OnWrite may drop or close the port, and the error must still name the one
    // written to.
    const int16_t port = open_;
    // With a keep of 3, an 8-byte write passes on 3 bytes and ends as CutShort, Written 3 of
    // Wanted 8; a keep of 8 or more lets it succeed.
    const QByteArray taken = writeKeeps_ < 0 ? bytes : bytes.left(writeKeeps_);
    Written.append({port, taken});
    if (OnWrite && !taken.isEmpty())
        OnWrite(port, taken);
    if (taken.size() == bytes.size())
        return true;
    PortWriteError error;
    error.What = taken.isEmpty() ? PortWriteError::Kind::Failed : PortWriteError::Kind::CutShort;
    error.Device = DeviceOf(port);
    error.Reason = writeReason_;
    error.Written = taken.size();
    error.Wanted = bytes.size();
    if (!writeFailsLater_) {
        writeError_ = error;
        return false;
    }
    QTimer::singleShot(0, &timerOwner_, [this, port, error] {
        // The late failure is dropped if the port was closed or another one opened since the
        // write.
        if (open_ != port)
            return;
        writeError_ = error;
        if (writeNotice_)
            writeNotice_();
    });
    return true;
}

int32_t FakeSerialLink::BytesWaiting() {
    return open_ > 0 ? static_cast<int32_t>(received_.size()) : 0;
}

// Fewer bytes than minimum stay in the buffer, while 9 waiting with a minimum of 4 are all taken.
QByteArray FakeSerialLink::ReadWaiting(int32_t minimum) {
    if (open_ <= 0 || received_.size() < minimum)
        return {};
    QByteArray all;
    all.swap(received_);
    return all;
}

bool FakeSerialLink::IsOpen() const {
    return open_ > 0;
}
