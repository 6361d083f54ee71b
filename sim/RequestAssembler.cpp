#include "sim/RequestAssembler.h"

#include "sim/SimFrame.h"

QList<QByteArray> RequestAssembler::Feed(const QByteArray& bytes) {
    pending_.append(bytes);
    QList<QByteArray> frames;
    for (;;) {
        const qsizetype start = pending_.indexOf(QByteArray(2, char(SimFrame::kStart)));
        if (start < 0) {
            // Keep a lone trailing AA: it may be the first half of a start.
            const bool keepLast =
                !pending_.isEmpty() && uint8_t(pending_.back()) == SimFrame::kStart;
            pending_ = keepLast ? QByteArray(1, char(SimFrame::kStart)) : QByteArray();
            break;
        }
        pending_.remove(0, start);
        if (pending_.size() < 3)
            break;
        const int n = uint8_t(pending_[2]);
        // No request is longer than a data frame; a longer length is a false start.
        if (n > SimFrame::kMaxPayload) {
            pending_.remove(0, 1);
            continue;
        }
        const int total = n + 4;
        if (pending_.size() < total)
            break;
        frames.append(pending_.left(total));
        pending_.remove(0, total);
    }
    return frames;
}
