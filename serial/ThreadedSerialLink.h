#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QThread>

#include "serial/PortList.h"
#include "serial/SerialLink.h"

class QtSerialLink;

// The serial link with the port on a thread of its own: the port is opened, written, read and
// closed there (QtSerialLink, with its lock file and its waits), in the order the calls were
// made, so that the caller's thread never waits on the device. The link's thread collects the
// received bytes into a queue of 4096 bytes; BytesWaiting and ReadWaiting look at that queue and
// never wake the caller's thread on their own. Only with an arrival notice set does the link
// tell the caller's thread when bytes have come.
//
// OpenPortThen tells its result from the event loop; the synchronous OpenPort waits for the
// link's thread and is there for callers that may wait. Every other call returns at once: a
// write goes out after the open it follows (one that fails there is told through the write
// failure notice), a close discards whatever the port still receives.
class ThreadedSerialLink : public SerialLink {
public:
    static constexpr int kQueueBytes = 4096;

    explicit ThreadedSerialLink(const PortRegistry& ports);
    ~ThreadedSerialLink() override;

    ThreadedSerialLink(const ThreadedSerialLink&) = delete;
    ThreadedSerialLink& operator=(const ThreadedSerialLink&) = delete;

    bool OpenPort(int16_t n) override;
    void OpenPortThen(int16_t n, QObject* context, std::function<void(bool)> opened) override;
    bool ClosePort() override;
    bool WritePort(const QByteArray& bytes) override;
    int32_t BytesWaiting() override;
    QByteArray ReadWaiting(int32_t minimum) override;
    bool IsOpen() const override;
    PortOpenError LastOpenError() const override { return openError_; }
    PortWriteError LastWriteError() const override { return writeError_; }
    void SetArrivalNotice(std::function<void()> notice) override;
    void SetWriteFailureNotice(std::function<void()> notice) override;

private:
    struct OpenResult {
        bool Opened = false;
        PortOpenError Error;
    };

    // Starts a new session for an open of `device`; the previous one ends.
    uint64_t BeginSession();
    void OnLinkThread(std::function<void()> work);
    // On the link's thread: opens for `session` unless it has ended meanwhile.
    OpenResult OpenForSession(uint64_t session, const QString& device);
    // On the link's thread: takes what the port received into the queue.
    void Collect();

    const PortRegistry& ports_;
    PortRegistry noPorts_; // the link's own QtSerialLink opens devices, never numbers
    QThread thread_;
    QObject* worker_ = nullptr; // lives on thread_: the work posted to it runs there
    QObject home_;              // on the caller's thread: results and notices come through it

    // The link's thread only.
    std::unique_ptr<QtSerialLink> port_;
    uint64_t portSession_ = 0; // the session of the port open there

    // The caller's thread only.
    bool open_ = false;
    PortOpenError openError_;
    PortWriteError writeError_;
    std::function<void()> notice_;
    std::function<void()> writeNotice_;
    uint64_t lastSession_ = 0;

    // Both threads, under mutex_.
    mutable QMutex mutex_;
    uint64_t session_ = 0;    // the open that the caller asked for last; 0 after a close
    uint64_t collecting_ = 0; // the session whose bytes go to received_
    bool lost_ = false;       // the port of `collecting_` vanished
    QByteArray received_;

    std::atomic<bool> noticeWanted_{false};
    std::atomic<bool> noticePosted_{false};
};
