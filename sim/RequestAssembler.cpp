#include "sim/RequestAssembler.h"

#include "protocol/Frame.h"

QList<QByteArray> RequestAssembler::Feed(const QByteArray& bytes) {
    m_pending.append(bytes);
    QList<QByteArray> frames;
    for (;;) {
        const qsizetype start = m_pending.indexOf(QByteArray(2, char(kFrameStart)));
        if (start < 0) {
            // Keep a lone trailing AA: it may be the first half of a start.
            const bool keepLast = !m_pending.isEmpty() && uint8_t(m_pending.back()) == kFrameStart;
            m_pending = keepLast ? QByteArray(1, char(kFrameStart)) : QByteArray();
            break;
        }
        m_pending.remove(0, start);
        if (m_pending.size() < 3)
            break;
        const int n = uint8_t(m_pending[2]);
        // No request is longer than a data frame; a longer length is a false start.
        if (n > kDataFrameBytes - 4) {
            m_pending.remove(0, 1);
            continue;
        }
        const int total = n + 4;
        if (m_pending.size() < total)
            break;
        frames.append(m_pending.left(total));
        m_pending.remove(0, total);
    }
    return frames;
}
