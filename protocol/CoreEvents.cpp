/*
 * Translates protocol values into what listeners are told: a block number into the part of the
 * record it fills, a verdict into its log wording, and a rejection into a verdict. The three
 * functions keep no state and give a result for values they do not know.
 */
#include "protocol/CoreEvents.h"

#include "protocol/CalibrationFrame.h"
#include "protocol/NoOperateFrame.h"

RecordPart RecordPart::OfBlock(int block) {
    if (block == 0)
        return Information();
    // Block 0 is taken above, so groups count from block 1: block 3 gives group 2.
    if (block >= 1 && block <= 4)
        return {Kind::ChannelGroup, block - 1};
    if (block >= kFirstNoOperateBlock && block < kFirstNoOperateBlock + 4)
        return {Kind::NoOperateGroup, block - kFirstNoOperateBlock};
    // Eight groups here, against four in the ranges above: kFirstCalibrationBlock + 7 gives group
    // 7, and one block further falls through to Whole.
    if (block >= kFirstCalibrationBlock && block < kFirstCalibrationBlock + 8)
        return {Kind::CalibrationGroup, block - kFirstCalibrationBlock};
    return Whole();
}

QString VerdictText(FrameVerdict verdict) {
    switch (verdict) {
    case FrameVerdict::Sent:
        return QStringLiteral("sent");
    case FrameVerdict::Accepted:
        return QStringLiteral("accepted");
    case FrameVerdict::NoStart:
        return QStringLiteral("rejected: no start");
    case FrameVerdict::Short:
        return QStringLiteral("rejected: short");
    case FrameVerdict::BadChecksum:
        return QStringLiteral("rejected: bad checksum");
    case FrameVerdict::WrongCode:
        return QStringLiteral("rejected: wrong code");
    case FrameVerdict::WrongBlock:
        return QStringLiteral("rejected: wrong block");
    case FrameVerdict::WrongN:
        return QStringLiteral("rejected: wrong N");
    case FrameVerdict::TimedOut:
        return QStringLiteral("time-out");
    case FrameVerdict::IgnoredBlock:
        return QStringLiteral("ignored: another block");
    case FrameVerdict::IgnoredCard:
        return QStringLiteral("ignored: another card");
    case FrameVerdict::IgnoredRequest:
        return QStringLiteral("ignored: another request's answer");
    }
    // A value outside the enum gives a null string.
    return QString();
}

// WrongN and the time-out and ignored verdicts have no rejection behind them, so they never come
// from here.
FrameVerdict VerdictOf(Rejection rejection) {
    switch (rejection) {
    case Rejection::None:
        return FrameVerdict::Accepted;
    case Rejection::NoFrame:
    case Rejection::BadStart:
        return FrameVerdict::NoStart;
    // Both say that the announced length cannot be met, which the log tells as one verdict.
    case Rejection::TooLong:
    case Rejection::TooShort:
        return FrameVerdict::Short;
    case Rejection::BadChecksum:
        return FrameVerdict::BadChecksum;
    case Rejection::BadCode:
        return FrameVerdict::WrongCode;
    case Rejection::BadBlock:
        return FrameVerdict::WrongBlock;
    }
    return FrameVerdict::NoStart;
}
