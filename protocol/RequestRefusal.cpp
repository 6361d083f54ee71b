/*
 * Builds group read requests, refusing values that do not fit, and turns a refusal into message
 * text. The refusal carries the stored value unchanged from the check to the text. Range messages
 * go through OutOfRange, which scales the value and both limits alike so that they compare
 * directly.
 */
#include "protocol/RequestRefusal.h"

#include "model/ModuleRecord.h"
#include "model/RefusalTexts.h"
#include "protocol/Frame.h"
#include "protocol/RequestAddress.h"

namespace {

constexpr int kTwoByteMax = 0xFFFF;
constexpr int kOneByteMax = 0xFF;

// Channels are stored from 0 and shown from 1, so channel 0 reads CH1.
QString ChannelLabel(int channel) {
    return QStringLiteral("CH%1").arg(channel + 1);
}

QString ValueName(const LanguageText& name, int index, UiLanguage language) {
    return name.In(language) + QString::number(index + 1);
}

// The value and the limits as the grid shows this kind of value: hundredths with two decimals,
// tenths with one. A stored integer divided so has no digits beyond those, so no rounding rule
// comes into play.
QString Shown(int64_t stored, int decimals) {
    if (decimals == 0)
        return QString::number(stored);
    // A stored 12345 reads 123.45 with two decimals and 1234.5 with one.
    const double scale = decimals == 2 ? 100.0 : 10.0;
    return QString::number(double(stored) / scale, 'f', decimals);
}

QString OutOfRange(const RequestRefusal& r, const LanguageText& name, int decimals,
                   UiLanguage language, int highest = kTwoByteMax) {
    // The highest limit of 65535 reads 655.35 for calibration gains and 6553.5 for calibration
    // zeros.
    return RefusalTexts::OutOfRange.In(language).arg(
        ChannelLabel(r.Channel), ValueName(name, r.Index, language), Shown(r.Stored, decimals),
        Shown(0, decimals), Shown(highest, decimals));
}

} // namespace

QString RefusalText(const RequestRefusal& refusal, UiLanguage language) {
    switch (refusal.Value) {
    case RefusedValue::None:
        break;
    case RefusedValue::Group:
        return RefusalTexts::Group.In(language).arg(refusal.Stored);
    case RefusedValue::CardNumber:
        return RefusalTexts::CardNumber.In(language).arg(refusal.Stored);
    case RefusedValue::NoOperateZero:
        // Above 255 the message gives the allowed range; any other refused value is reported as
        // negative, without limits.
        if (refusal.Stored > kOneByteMax)
            return OutOfRange(refusal, RefusalTexts::NoOperateZero, 0, language, kOneByteMax);
        return RefusalTexts::Negative.In(language).arg(
            ChannelLabel(refusal.Channel),
            ValueName(RefusalTexts::NoOperateZero, refusal.Index, language),
            QString::number(refusal.Stored));
    case RefusedValue::NoOperateGain:
        return OutOfRange(refusal, RefusalTexts::NoOperateGain, 0, language);
    case RefusedValue::CalibrationGain:
        return OutOfRange(refusal, RefusalTexts::CalibrationGain, 2, language);
    case RefusedValue::CalibrationZero:
        return OutOfRange(refusal, RefusalTexts::CalibrationZero, 1, language);
    }
    // None ends here with an empty text.
    return QString();
}

BuiltRequest GroupReadRequest(const ModuleRecord& record, int group, int groups,
                              uint8_t firstBlock) {
    // The group is checked first, so it is the one reported when the card number is wrong too.
    if (group < 0 || group >= groups)
        return Refused(RefusedValue::Group, 0, 0, group);
    const std::optional<uint8_t> address = RequestAddress(record);
    if (!address)
        return Refused(RefusedValue::CardNumber, 0, 0, record.CardNumber);
    // The sum is cut to one byte, so the caller must keep firstBlock + groups - 1 within 255.
    return {BuildRequest(*address, FrameCode::Read, uint8_t(firstBlock + group)), {}};
}
