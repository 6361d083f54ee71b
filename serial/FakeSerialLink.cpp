/*
 * Imitates a serial port in memory. Bytes queued for a port reach m_received if that port is open
 * when they are delivered, and ReadWaiting takes them out. OpenPort accepts a number that was
 * added and is not refused; opening, closing and dropping each empty the buffer. WritePort records
 * the bytes and hands them to OnWrite, which can queue an answer from inside the call.
 */
#include "serial/FakeSerialLink.h"

#include <QTimer>

FakeSerialLink::FakeSerialLink() = default;

FakeSerialLink::~FakeSerialLink() = default;

void FakeSerialLink::AddPort(int16_t n) {
    m_ports.insert(n);
}

void FakeSerialLink::RefuseOpen(int16_t n, bool refuse) {
    if (refuse)
        m_refused.insert(n);
    else
        m_refused.remove(n);
}

void FakeSerialLink::QueueBytes(const QByteArray& bytes, int delayMs) {
    // The port is fixed now, not when the delay ends. With nothing open this passes 0, which
    // Deliver takes as whichever port is open by then.
    QueueBytesOnPort(m_open, bytes, delayMs);
}

void FakeSerialLink::QueueBytesOnPort(int16_t port, const QByteArray& bytes, int delayMs) {
    if (delayMs <= 0) {
        Deliver(port, bytes);
        return;
    }
    ++m_pending;
    QTimer::singleShot(delayMs, Qt::PreciseTimer, &m_timerOwner, [this, port, bytes] {
        --m_pending;
        Deliver(port, bytes);
    });
}

void FakeSerialLink::Deliver(int16_t port, const QByteArray& bytes) {
    if (m_open > 0 && (port == 0 || port == m_open))
        m_received.append(bytes);
}

void FakeSerialLink::DropPort() {
    if (m_open > 0)
        m_ports.remove(m_open);
    m_open = 0;
    m_received.clear();
}

int16_t FakeSerialLink::OpenedPort() const {
    return m_open;
}

int FakeSerialLink::OpenCount() const {
    return m_openCount;
}

int FakeSerialLink::OpenAttempts() const {
    return m_openAttempts;
}

int FakeSerialLink::PendingDeliveries() const {
    return m_pending;
}

bool FakeSerialLink::OpenPort(int16_t n) {
    // Counted before any check, so failed attempts count here, while m_openCount counts only
    // successes.
    ++m_openAttempts;
    // One port at a time: whatever was open is let go first.
    ClosePort();
    if (n <= 0 || !m_ports.contains(n) || m_refused.contains(n))
        return false;
    m_open = n;
    m_received.clear(); // the purge
    ++m_openCount;
    return true;
}

bool FakeSerialLink::ClosePort() {
    m_open = 0;
    m_received.clear();
    return true;
}

bool FakeSerialLink::WritePort(const QByteArray& bytes) {
    if (m_open <= 0)
        return false;
    const int16_t port = m_open;
    Written.append({port, bytes});
    if (OnWrite)
        OnWrite(port, bytes);
    return true;
}

int32_t FakeSerialLink::BytesWaiting() {
    return m_open > 0 ? static_cast<int32_t>(m_received.size()) : 0;
}

QByteArray FakeSerialLink::ReadWaiting(int32_t minimum) {
    // All or nothing: with 5 bytes waiting, a minimum of 8 returns none and leaves them, a minimum
    // of 4 returns all 5.
    if (m_open <= 0 || m_received.size() < minimum)
        return {};
    QByteArray all;
    all.swap(m_received);
    return all;
}

bool FakeSerialLink::IsOpen() const {
    return m_open > 0;
}
