#include "protocol/PortOpenDetail.h"

namespace {

// The system's words end without a full stop; a sentence of ours follows them.
QString Sentence(const QString& text, bool chinese) {
    if (text.isEmpty() || text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x3002)))
        return text;
    return text + (chinese ? QString(QChar(0x3002)) : QStringLiteral("."));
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

QString OnlyOwnerAdvice(const PortOpenError& error, bool chinese) {
    const QString owner = error.Owner.isEmpty() ? QStringLiteral("root") : error.Owner;
    const bool root = owner == QLatin1String("root");
    const QString mode =
        error.Mode < 0 ? QString() : QStringLiteral("%1").arg(error.Mode, 4, 8, QLatin1Char('0'));
    if (chinese)
        return QString::fromUtf8("该设备属于 %1:%2%3：%4可以打开它，加入用户组也无济于事。"
                                 "要让用户组“dialout”使用它，可在 /etc/udev/rules.d/ 中写一条 "
                                 "udev 规则（%5），运行“sudo udevadm trigger”，再加入该组。")
            .arg(owner, error.Group,
                 mode.isEmpty() ? QString() : QString::fromUtf8("，权限 %1").arg(mode),
                 root ? QString::fromUtf8("只有 root ")
                      : QString::fromUtf8("只有 %1 和 root ").arg(owner),
                 UdevRule(error));
    return QStringLiteral("The device is owned by %1:%2%3: %4 may open it, and no group gives "
                          "access. A udev rule in /etc/udev/rules.d/ (%5), then \"sudo udevadm "
                          "trigger\", lets the group \"dialout\" open it; then join that group.")
        .arg(owner, error.Group,
             mode.isEmpty() ? QString() : QStringLiteral(" with mode %1").arg(mode),
             root ? QStringLiteral("only root") : QStringLiteral("only %1 and root").arg(owner),
             UdevRule(error));
}

QString Advice(const PortOpenError& error, bool chinese) {
    switch (error.What) {
    case PortOpenError::Kind::PermissionDenied:
        if (!error.Group.isEmpty() && GroupCannotOpen(error))
            return OnlyOwnerAdvice(error, chinese);
        if (error.Group.isEmpty())
            return chinese ? QString::fromUtf8("请向管理员申请该设备的访问权限。")
                           : QStringLiteral("Ask for the right to use the device.");
        return chinese ? QString::fromUtf8("该设备属于用户组“%1”：用“sudo usermod -aG %1 "
                                           "$USER”加入该组，然后注销并重新登录。")
                             .arg(error.Group)
                       : QStringLiteral("The device belongs to the group \"%1\": join it with "
                                        "\"sudo usermod -aG %1 $USER\", then log out and in again.")
                             .arg(error.Group);
    case PortOpenError::Kind::InUse:
        if (error.HolderPid > 0)
            return chinese ? QString::fromUtf8("另一个程序（PID %1）正在使用该串口。")
                                 .arg(error.HolderPid)
                           : QStringLiteral("Another program (PID %1) is using the port.")
                                 .arg(error.HolderPid);
        return chinese ? QString::fromUtf8("可能有其他程序正在使用该串口。")
                       : QStringLiteral("Another program may be using the port.");
    default:
        return {};
    }
}

QString SettingName(LineSetting setting, bool chinese) {
    switch (setting) {
    case LineSetting::BaudRate:
        return chinese ? QString::fromUtf8("4800波特") : QStringLiteral("4800 baud");
    case LineSetting::DataBits:
        return chinese ? QString::fromUtf8("8位数据") : QStringLiteral("8 data bits");
    case LineSetting::Parity:
        return chinese ? QString::fromUtf8("无校验") : QStringLiteral("no parity");
    case LineSetting::StopBits:
        return chinese ? QString::fromUtf8("1位停止位") : QStringLiteral("1 stop bit");
    case LineSetting::None:
        break;
    }
    return chinese ? QString::fromUtf8("通讯") : QStringLiteral("line");
}

// "refused the setting "no parity"", with the system's words after it when it gave any.
QString RefusedSetting(const PortOpenError& error, bool chinese) {
    const QString name = SettingName(error.Refused, chinese);
    const QString refused = chinese ? QString::fromUtf8("不接受“%1”设置").arg(name)
                                    : QStringLiteral("refused the setting \"%1\"").arg(name);
    if (error.Reason.isEmpty())
        return refused;
    return refused + (chinese ? QString(QChar(0xFF1A)) : QStringLiteral(": ")) + error.Reason;
}

} // namespace

QString PortOpenDetail(const PortOpenError& error, UiLanguage language) {
    if (error.What == PortOpenError::Kind::None)
        return {};
    const bool chinese = language == UiLanguage::Chinese;
    if (error.Device.isEmpty())
        return chinese ? QString::fromUtf8("端口表中没有该编号的串口。")
                       : QStringLiteral("The port list has no port of that number.");
    const QString reason =
        error.What == PortOpenError::Kind::SettingRefused ? RefusedSetting(error, chinese)
        : error.Reason.isEmpty()
            ? (chinese ? QString::fromUtf8("无法打开") : QStringLiteral("it did not open"))
            : error.Reason;
    const QString colon = chinese ? QString(QChar(0xFF1A)) : QStringLiteral(": ");
    const QString text = Sentence(error.Device + colon + reason, chinese);
    const QString advice = Advice(error, chinese);
    if (advice.isEmpty())
        return text;
    return text + (chinese ? QString() : QStringLiteral(" ")) + advice;
}
