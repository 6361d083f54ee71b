/*
 * Turns one request into a timed list of byte chunks that the caller plays back. Serve counts the
 * request, offers it to the modules in the order they were added, passes an answer through Disturb
 * and lays the result on the timeline with AddTimed. The end of one answer is carried over as the
 * earliest start of the next, so that two answers to one request do not overlap. The count is
 * raised before the faults are looked at, so they see the first request as number 1.
 */
#include "sim/SimBus.h"

#include <cmath>

#include "sim/SimFrame.h"

namespace {

constexpr int kDefaultLateMs = 500;
constexpr int kDefaultSplitPauseMs = 300;
constexpr int kWrongBlockOffset = 0x20; // lands outside every block rule
// Bytes land in the port's queue in small bursts, as a driver hands them over.
constexpr int kBurstBytes = 8;

// Repairs the checksum after a byte of the payload was changed, so that the frame is wrong in that
// one field and still passes as intact. The length byte tells where it sits: N = 3 puts it at
// index 6. A frame too short to reach that index stays as it is.
void FixChecksum(QByteArray& frame) {
    if (frame.size() < 4)
        return;
    const int n = uint8_t(frame[2]);
    if (n + 3 < frame.size())
        frame[n + 3] = char(SimFrame::Checksum(frame, n));
}

} // namespace

ModuleEmulator& SimBus::AddModule(uint8_t card, uint8_t type) {
    // A deque keeps references to its elements valid when it grows at the end; a vector would
    // break the promise made in the header.
    return modules_.emplace_back(card, type);
}

ModuleEmulator* SimBus::FindModule(uint8_t card) {
    for (ModuleEmulator& module : modules_)
        if (module.CardNumber() == card)
            return &module;
    return nullptr;
}

// A burst is stamped with the moment its last byte is in. 20 bytes from 0 ms give chunks of 8, 8
// and 4 bytes at 17, 34 and 42 ms, and 41.67 is returned unrounded so that rounding does not add
// up over several answers.
double SimBus::AddTimed(BusSchedule& schedule, double startMs, const QByteArray& bytes) const {
    if (bytes.isEmpty())
        return startMs;
    auto add = [&schedule](int atMs, const QByteArray& part) {
        // Bytes that would land no later than the last chunk join it, which keeps the chunk times
        // strictly rising and the bytes in order.
        if (!schedule.Chunks.isEmpty() && schedule.Chunks.last().AtMs >= atMs)
            schedule.Chunks.last().Bytes.append(part);
        else
            schedule.Chunks.append({atMs, part});
    };
    if (instant_) {
        add(int(std::ceil(startMs)), bytes);
        return startMs;
    }
    for (qsizetype from = 0; from < bytes.size(); from += kBurstBytes) {
        const qsizetype count = std::min<qsizetype>(kBurstBytes, bytes.size() - from);
        const double landsMs = startMs + double(from + count) * kByteMs;
        add(int(std::ceil(landsMs)), bytes.mid(from, count));
    }
    return startMs + double(bytes.size()) * kByteMs;
}

QByteArray SimBus::Disturb(QByteArray answer, const QByteArray& request, int card,
                           Disturbance& how) const {
    // Kept apart from the answer until the end: noise put in front at once would shift the indexes
    // 3, 4 and 5 that the other faults write to.
    QByteArray before;
    QByteArray after;
    bool badChecksum = false;
    for (const BusFault& fault : faults_) {
        if (!fault.Hits(requests_, card))
            continue;
        switch (fault.Kind) {
        case FaultKind::NoAnswer:
            how.silent = true;
            break;
        case FaultKind::Late:
            // Several late faults add up, whereas of several split faults the last one wins.
            how.lateMs += fault.Value >= 0 ? fault.Value : kDefaultLateMs;
            break;
        case FaultKind::Split:
            how.splitPauseMs = fault.Value >= 0 ? fault.Value : kDefaultSplitPauseMs;
            // -2 stands for half, which can be worked out only when noise and extra bytes have
            // given the result its final length.
            how.splitAt = fault.SplitAt >= 0 ? fault.SplitAt : -2;
            break;
        case FaultKind::Noise:
            before.append(fault.Bytes.isEmpty() ? QByteArray::fromHex("0013") : fault.Bytes);
            break;
        case FaultKind::BadChecksum:
            badChecksum = true; // after the others, whose checksum repair would undo it
            break;
        case FaultKind::WrongCode:
            if (answer.size() > 4 && request.size() > 4) {
                answer[4] = request[4];
                FixChecksum(answer);
            }
            break;
        case FaultKind::WrongBlock:
            if (answer.size() > 5) {
                const int block =
                    fault.Value >= 0 ? fault.Value : uint8_t(answer[5]) + kWrongBlockOffset;
                // The cast wraps: block 4 becomes 0x24 by default, and 0xF0 becomes 0x10.
                answer[5] = char(uint8_t(block));
                FixChecksum(answer);
            }
            break;
        case FaultKind::OtherCard:
            if (answer.size() > 3) {
                answer[3] = char(uint8_t(fault.Value >= 0 ? fault.Value : card + 1));
                FixChecksum(answer);
            }
            break;
        case FaultKind::ExtraBytes:
            after.append(fault.Bytes.isEmpty() ? QByteArray::fromHex("000000") : fault.Bytes);
            break;
        case FaultKind::Echo:
            break; // the echo belongs to the request, see Serve
        }
    }
    if (badChecksum && !answer.isEmpty())
        answer.back() = char(uint8_t(answer.back()) + 1);
    QByteArray result = before + answer + after;
    if (how.splitAt == -2)
        how.splitAt = int(result.size() / 2);
    return result;
}

BusSchedule SimBus::Serve(const QByteArray& request) {
    BusSchedule schedule;
    if (vanished_) {
        schedule.Vanish = true;
        return schedule;
    }
    ++requests_;
    // With vanishAfter_ = 3 the requests 1 to 3 are served and the 4th takes the port away. Later
    // ones end in the branch above and are no longer counted.
    if (vanishAfter_ > 0 && requests_ > vanishAfter_) {
        vanished_ = true;
        schedule.Vanish = true;
        return schedule;
    }

    // The request itself takes its time on the line before any module can answer.
    double lineFreeMs = instant_ ? 0.0 : double(request.size()) * kByteMs;
    const int addressed = request.size() > 3 ? uint8_t(request[3]) : -1;
    for (const BusFault& fault : faults_) {
        if (fault.Kind == FaultKind::Echo && fault.Hits(requests_, addressed)) {
            schedule.Chunks.append({int(std::ceil(lineFreeMs)), request});
            // One echo is enough, however many echo faults match.
            break;
        }
    }

    // Every module hears every request; those that take it answer one after the other.
    for (ModuleEmulator& module : modules_) {
        const int card = module.CardNumber(); // before a block 0 write changes it
        std::optional<QByteArray> answer = module.Answer(request);
        if (!answer)
            continue;
        Disturbance how;
        const QByteArray bytes = Disturb(*answer, request, card, how);
        // The module has already taken the request here, so silence hides the answer but does not
        // undo what the request did. The line time stays free for the next module.
        if (how.silent)
            continue;
        schedule.Late = schedule.Late || how.lateMs > 0;
        double startMs = lineFreeMs + how.lateMs + (instant_ ? 0 : turnaroundMs_);
        // A split point at or past the end leaves the answer whole. At 0 the first part is empty
        // and just the pause remains.
        if (how.splitAt >= 0 && how.splitAt < bytes.size()) {
            const double firstEnds = AddTimed(schedule, startMs, bytes.left(how.splitAt));
            startMs = firstEnds + how.splitPauseMs;
            lineFreeMs = AddTimed(schedule, startMs, bytes.mid(how.splitAt));
        } else {
            lineFreeMs = AddTimed(schedule, startMs, bytes);
        }
    }
    return schedule;
}
