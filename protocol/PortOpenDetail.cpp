#include "protocol/PortOpenDetail.h"

#include "protocol/PortDetailTexts.h"

namespace {

// The system's words end without a full stop; a sentence of ours follows them.
QString Sentence(const QString& text, UiLanguage language) {
    if (text.isEmpty() || text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x3002)))
        return text;
    return PortDetailTexts::FullStop.In(language).arg(text);
}

// A device's group gives its members nothing when it is root's own group (joining it would make
// a user as good as root) or when the mode leaves the group without read and write.
bool GroupCannotOpen(const PortOpenError& error) {
    return error.Group == QLatin1String("root") || (error.Mode >= 0 && (error.Mode & 060) != 060);
}

// The udev rule that lets the group dialout open the device, named by its kernel name.
QString UdevRule(const PortOpenError& error) {
    const QString kernelName = error.Device.section(QLatin1Char('/'), -1);
    return QStringLiteral("KERNEL==\"%1\", GROUP=\"dialout\", MODE=\"0660\"").arg(kernelName);
}

QString OnlyOwnerAdvice(const PortOpenError& error, UiLanguage language) {
    const QString owner = error.Owner.isEmpty() ? QStringLiteral("root") : error.Owner;
    const bool root = owner == QLatin1String("root");
    const QString mode =
        error.Mode < 0 ? QString() : QStringLiteral("%1").arg(error.Mode, 4, 8, QLatin1Char('0'));
    return PortDetailTexts::OnlyOwner.In(language).arg(
        owner, error.Group,
        mode.isEmpty() ? QString() : PortDetailTexts::WithMode.In(language).arg(mode),
        root ? PortDetailTexts::OnlyRoot.In(language)
             : PortDetailTexts::OnlyOwnerAndRoot.In(language).arg(owner),
        UdevRule(error));
}

QString Advice(const PortOpenError& error, UiLanguage language) {
    switch (error.What) {
    case PortOpenError::Kind::PermissionDenied:
        if (!error.Group.isEmpty() && GroupCannotOpen(error))
            return OnlyOwnerAdvice(error, language);
        if (error.Group.isEmpty())
            return PortDetailTexts::AskForTheRight.In(language);
        return PortDetailTexts::JoinTheGroup.In(language).arg(error.Group);
    case PortOpenError::Kind::InUse:
        if (error.HolderPid > 0)
            return PortDetailTexts::HeldBy.In(language).arg(error.HolderPid);
        return PortDetailTexts::MayBeHeld.In(language);
    default:
        return {};
    }
}

const LanguageText& SettingName(LineSetting setting) {
    switch (setting) {
    case LineSetting::BaudRate:
        return PortDetailTexts::BaudRate;
    case LineSetting::DataBits:
        return PortDetailTexts::DataBits;
    case LineSetting::Parity:
        return PortDetailTexts::Parity;
    case LineSetting::StopBits:
        return PortDetailTexts::StopBits;
    case LineSetting::None:
        break;
    }
    return PortDetailTexts::Line;
}

// "refused the setting "no parity"", with the system's words after it when it gave any.
QString RefusedSetting(const PortOpenError& error, UiLanguage language) {
    const QString refused =
        PortDetailTexts::RefusedSetting.In(language).arg(SettingName(error.Refused).In(language));
    if (error.Reason.isEmpty())
        return refused;
    return PortDetailTexts::Colon.In(language).arg(refused, error.Reason);
}

} // namespace

QString PortOpenDetail(const PortOpenError& error, UiLanguage language) {
    if (error.What == PortOpenError::Kind::None)
        return {};
    if (error.Device.isEmpty())
        return PortDetailTexts::NoSuchPort.In(language);
    const QString reason = error.What == PortOpenError::Kind::SettingRefused
                               ? RefusedSetting(error, language)
                           : error.Reason.isEmpty() ? PortDetailTexts::DidNotOpen.In(language)
                                                    : error.Reason;
    const QString text =
        Sentence(PortDetailTexts::Colon.In(language).arg(error.Device, reason), language);
    const QString advice = Advice(error, language);
    if (advice.isEmpty())
        return text;
    return PortDetailTexts::WithAdvice.In(language).arg(text, advice);
}
