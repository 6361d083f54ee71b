#pragma once

#include <QByteArray>
#include <QList>

// Cuts whole request frames out of a byte stream that may arrive in pieces: bytes before
// AA AA are dropped, and a frame is complete once its declared length is in.
class RequestAssembler {
public:
    // Adds bytes and returns the frames they complete.
    QList<QByteArray> Feed(const QByteArray& bytes);
    void Clear() { pending_.clear(); }
    const QByteArray& Pending() const { return pending_; }

private:
    QByteArray pending_;
};
