#include "protocol/PortWriteDetail.h"

QString PortWriteDetail(const PortWriteError& error, UiLanguage language) {
    if (error.What == PortWriteError::Kind::None || error.Device.isEmpty())
        return {};
    const bool chinese = language == UiLanguage::Chinese;
    QString text;
    if (error.What == PortWriteError::Kind::Failed)
        text = chinese ? QString::fromUtf8("%1：%2个字节一个也没有写入")
                             .arg(error.Device)
                             .arg(error.Wanted)
                       : QStringLiteral("%1: none of the %2 bytes was written")
                             .arg(error.Device)
                             .arg(error.Wanted);
    else
        text = chinese ? QString::fromUtf8("%1：%2个字节只写入了%3个")
                             .arg(error.Device)
                             .arg(error.Wanted)
                             .arg(error.Written)
                       : QStringLiteral("%1: %2 of %3 bytes written")
                             .arg(error.Device)
                             .arg(error.Written)
                             .arg(error.Wanted);
    if (!error.Reason.isEmpty())
        text += (chinese ? QString(QChar(0xFF1A)) : QStringLiteral(": ")) + error.Reason;
    // The system's words end without a full stop.
    if (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x3002)))
        return text;
    return text + (chinese ? QString(QChar(0x3002)) : QStringLiteral("."));
}
