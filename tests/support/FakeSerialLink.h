#pragma once

#include <cstdint>
#include <functional>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>

#include "serial/SerialLink.h"

// A serial link for tests: the test decides which ports exist, which refuse to open, what bytes
// arrive and when, and whether the device vanishes. It behaves like a real port where the
// program can tell the difference: one port open at a time, bytes queued before an open or
// still queued at a close are discarded, and a vanished port looks closed to every operation.
class FakeSerialLink : public SerialLink {
public:
    FakeSerialLink();
    ~FakeSerialLink() override;

    FakeSerialLink(const FakeSerialLink&) = delete;
    FakeSerialLink& operator=(const FakeSerialLink&) = delete;

    // A port that exists; OpenPort of any other number fails.
    void AddPort(int16_t n);
    // A port held by another program: it exists but does not open while refused.
    void RefuseOpen(int16_t n, bool refuse = true);

    // Bytes that arrive on the port open now, at once (delayMs 0) or after delayMs on a timer.
    // Delayed bytes land only if that port is open then (a closed port loses them, a reopened
    // one receives them, as on a real line). Delayed bytes queued while no port is open land on
    // whichever port is open when they arrive; immediate ones are lost like on a closed port.
    void QueueBytes(const QByteArray& bytes, int delayMs = 0);
    // The same for a given port, open now or not; port 0 means whichever is open on arrival.
    void QueueBytesOnPort(int16_t port, const QByteArray& bytes, int delayMs = 0);

    // The device of the open port vanished: every operation behaves as on a closed port, and the
    // port no longer exists until AddPort brings it back.
    void DropPort();

    // What LastOpenError says after a failed open.
    PortOpenError OpenError;

    // From now on every write hands only its first `keep` bytes to the line (0: none; -1: all
    // again), and the write fails with the system's words `reason`: at once (WritePort's result),
    // or with `later` from the event loop through the write failure notice, as a link that
    // writes on a thread of its own tells it. Written and OnWrite see what reached the line.
    void CutWrites(int keep, const QString& reason = QString(), bool later = false);
    // The device that a write error names for port n.
    static QString DeviceOf(int16_t n);

    // Called after every write on an open port, e.g. by an emulator that answers.
    std::function<void(int16_t port, const QByteArray& written)> OnWrite;
    // Every write on an open port, with its port.
    QList<QPair<int16_t, QByteArray>> Written;

    // The open port; 0 when none (also after DropPort).
    int16_t OpenedPort() const;
    // Successful opens so far.
    int OpenCount() const;
    // OpenPort calls so far, successful or not.
    int OpenAttempts() const;
    // Delayed deliveries that have not landed yet.
    int PendingDeliveries() const;

    bool OpenPort(int16_t n) override;
    bool ClosePort() override;
    bool WritePort(const QByteArray& bytes) override;
    int32_t BytesWaiting() override;
    QByteArray ReadWaiting(int32_t minimum) override;
    bool IsOpen() const override;
    PortOpenError LastOpenError() const override;
    PortWriteError LastWriteError() const override;
    void SetWriteFailureNotice(std::function<void()> notice) override;
    // Told from the event loop after bytes have landed on the open port.
    void SetArrivalNotice(std::function<void()> notice) override;

private:
    void Deliver(int16_t port, const QByteArray& bytes);

    QSet<int16_t> ports_;
    QSet<int16_t> refused_;
    int16_t open_ = 0;
    bool openFailed_ = false;
    QByteArray received_;
    int openCount_ = 0;
    int openAttempts_ = 0;
    int pending_ = 0;
    std::function<void()> notice_;
    bool noticePosted_ = false;
    int writeKeeps_ = -1;
    QString writeReason_;
    bool writeFailsLater_ = false;
    PortWriteError writeError_;
    std::function<void()> writeNotice_;
    // Owns the delivery timers, so that none fires after the link is gone.
    QObject timerOwner_;
};
