/*
 * Runs a QtSerialLink on its own thread, with a session number for each open. Opens, writes and
 * closes are posted there and run in posting order; OpenPortThen's results, write failures and
 * arrival notices are posted back through home_. An open or a result whose session is no longer
 * the current one is dropped. Received bytes go through Collect into received_, where ReadWaiting
 * takes them.
 */
#include "serial/ThreadedSerialLink.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>
#include <QSemaphore>

#include "serial/QtSerialLink.h"

ThreadedSerialLink::ThreadedSerialLink(const PortRegistry& ports) : ports_(ports) {
    thread_.setObjectName(QStringLiteral("serial link"));
    worker_ = new QObject;
    worker_->moveToThread(&thread_);
    thread_.start();
    // The port's notifiers belong to the thread that makes it.
    OnLinkThread([this] {
        port_ = std::make_unique<QtSerialLink>(noPorts_);
        port_->SetActivityHandler([this] { Collect(); });
    });
}

ThreadedSerialLink::~ThreadedSerialLink() {
    {
        QMutexLocker lock(&mutex_);
        session_ = 0;
        collecting_ = 0;
    }
    // After everything posted before it: the port is closed, and the thread ends.
    OnLinkThread([this] {
        port_->SetActivityHandler({});
        port_.reset();
        thread_.quit();
    });
    // worker_ belongs to that thread, so it may be deleted from here only once the thread has
    // ended.
    thread_.wait();
    delete worker_;
}

void ThreadedSerialLink::OnLinkThread(std::function<void()> work) {
    QMetaObject::invokeMethod(worker_, std::move(work), Qt::QueuedConnection);
}

uint64_t ThreadedSerialLink::BeginSession() {
    ClosePort();
    QMutexLocker lock(&mutex_);
    // Numbers start at 1 and are not reused, which leaves 0 for no session. Over open, close,
    // open, session_ goes 1, 0, 2; the first open, if still queued, sees 2 and is skipped.
    session_ = ++lastSession_;
    return session_;
}

ThreadedSerialLink::OpenResult ThreadedSerialLink::OpenForSession(uint64_t session,
                                                                  const QString& device) {
    {
        QMutexLocker lock(&mutex_);
        // Closed again before the open came to be done: it is not done at all.
        if (session_ != session)
            return {};
    }
    OpenResult result;
    result.Opened = port_->OpenDevice(device);
    result.Error = port_->LastOpenError();
    portSession_ = result.Opened ? session : 0;
    QMutexLocker lock(&mutex_);
    // The lock is not held while the device opens, so a close may have come meanwhile. Collecting
    // then stays off, and the close that follows in the queue shuts the port.
    if (result.Opened && session_ == session) {
        collecting_ = session;
        lost_ = false;
        received_.clear();
    }
    return result;
}

void ThreadedSerialLink::OpenPortThen(int16_t n, QObject* context,
                                      std::function<void(bool)> opened) {
    const uint64_t session = BeginSession();
    const QString device = ports_.DeviceFor(n);
    if (device.isEmpty()) {
        // No port of that number: nothing to wait for.
        openError_ = {};
        openError_.What = PortOpenError::Kind::NoDevice;
        if (opened)
            opened(false);
        return;
    }
    QPointer<QObject> asker(context);
    OnLinkThread([this, session, device, asker, opened = std::move(opened)]() mutable {
        const OpenResult result = OpenForSession(session, device);
        QMetaObject::invokeMethod(
            &home_,
            [this, session, result, asker, opened = std::move(opened)] {
                {
                    QMutexLocker lock(&mutex_);
                    // A later open or close has taken over: open_ must keep its value, and the
                    // callback of this open is never called.
                    if (session_ != session)
                        return;
                }
                open_ = result.Opened;
                openError_ = result.Error;
                if (asker && opened)
                    opened(result.Opened);
            },
            Qt::QueuedConnection);
    });
}

bool ThreadedSerialLink::OpenPort(int16_t n) {
    const uint64_t session = BeginSession();
    const QString device = ports_.DeviceFor(n);
    openError_ = {};
    if (device.isEmpty()) {
        openError_.What = PortOpenError::Kind::NoDevice;
        return false;
    }
    // The posted work writes to these locals by reference, so this call must not return before the
    // release. On the link's thread it would wait for itself forever.
    QSemaphore done;
    OpenResult result;
    OnLinkThread([this, session, device, &done, &result] {
        result = OpenForSession(session, device);
        done.release();
    });
    done.acquire();
    open_ = result.Opened;
    openError_ = result.Error;
    return open_;
}

bool ThreadedSerialLink::ClosePort() {
    open_ = false;
    {
        QMutexLocker lock(&mutex_);
        // Cleared before the close is posted, so that Collect discards what arrives until the port
        // is really shut.
        session_ = 0;
        collecting_ = 0;
        lost_ = false;
        received_.clear();
    }
    OnLinkThread([this] {
        port_->ClosePort();
        portSession_ = 0;
    });
    return true;
}

bool ThreadedSerialLink::WritePort(const QByteArray& bytes) {
    // After OpenPortThen, open_ turns true only once the result has been delivered; a write made
    // before that is refused.
    if (!IsOpen())
        return false;
    uint64_t session = 0;
    {
        QMutexLocker lock(&mutex_);
        session = session_;
    }
    writeError_ = {};
    OnLinkThread([this, session, bytes] {
        if (portSession_ != session || port_->WritePort(bytes))
            return;
        const PortWriteError error = port_->LastWriteError();
        // Told on the caller's thread, and only while the port written to is still the one open.
        QMetaObject::invokeMethod(
            &home_,
            [this, session, error] {
                {
                    QMutexLocker lock(&mutex_);
                    if (session_ != session)
                        return;
                }
                writeError_ = error;
                if (writeNotice_)
                    writeNotice_();
            },
            Qt::QueuedConnection);
    });
    return true;
}

int32_t ThreadedSerialLink::BytesWaiting() {
    if (!open_)
        return 0;
    QMutexLocker lock(&mutex_);
    return lost_ ? 0 : static_cast<int32_t>(received_.size());
}

QByteArray ThreadedSerialLink::ReadWaiting(int32_t minimum) {
    if (!open_)
        return {};
    QMutexLocker lock(&mutex_);
    // All or nothing: with 5 bytes queued, a minimum of 8 returns none and keeps them, a minimum
    // of 3 returns all 5.
    if (lost_ || received_.isEmpty() || received_.size() < minimum)
        return {};
    QByteArray all;
    all.swap(received_);
    return all;
}

bool ThreadedSerialLink::IsOpen() const {
    if (!open_)
        return false;
    QMutexLocker lock(&mutex_);
    return !lost_;
}

void ThreadedSerialLink::SetArrivalNotice(std::function<void()> notice) {
    notice_ = std::move(notice);
    noticeWanted_ = bool(notice_);
}

void ThreadedSerialLink::SetWriteFailureNotice(std::function<void()> notice) {
    writeNotice_ = std::move(notice);
}

void ThreadedSerialLink::Collect() {
    if (!port_)
        return;
    const QByteArray bytes = port_->ReadBuffered();
    bool arrived = false;
    {
        QMutexLocker lock(&mutex_);
        if (portSession_ == 0 || collecting_ != portSession_)
            return;
        if (!port_->IsOpen()) {
            lost_ = true;
            return;
        }
        // A full queue takes no more, as a driver's would not.
        const qsizetype room = kQueueBytes - received_.size();
        // With 4090 bytes queued, 10 new ones find room for 6; the last 4 are lost.
        if (room > 0 && !bytes.isEmpty()) {
            received_.append(bytes.left(room));
            arrived = true;
        }
    }
    // The exchange comes last so that the flag is set only when a notice is really posted;
    // otherwise it would stay true and silence later ones.
    if (!arrived || !noticeWanted_ || noticePosted_.exchange(true))
        return;
    QMetaObject::invokeMethod(
        &home_,
        [this] {
            // Cleared before the notice runs, so that bytes arriving during it post another.
            noticePosted_ = false;
            if (notice_)
                notice_();
        },
        Qt::QueuedConnection);
}
