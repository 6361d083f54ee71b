/*
 * Builds the text in layers: how much was written, then the reason after a colon, then a full stop
 * unless one is there.
 */
#include "protocol/PortWriteDetail.h"

#include "protocol/PortDetailTexts.h"

QString PortWriteDetail(const PortWriteError& error, UiLanguage language) {
    if (error.What == PortWriteError::Kind::None || error.Device.isEmpty())
        return {};
    // Failed names only the wanted count; otherwise both counts appear, such as 3 and 8.
    QString text =
        error.What == PortWriteError::Kind::Failed
            ? PortDetailTexts::NoneWritten.In(language).arg(error.Device,
                                                            QString::number(error.Wanted))
            : PortDetailTexts::PartWritten.In(language).arg(
                  error.Device, QString::number(error.Written), QString::number(error.Wanted));
    if (!error.Reason.isEmpty())
        text = PortDetailTexts::Colon.In(language).arg(text, error.Reason);
    // The system's words end without a full stop.
    if (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x3002)))
        return text;
    // Reached only without a Latin or ideographic full stop.
    return PortDetailTexts::FullStop.In(language).arg(text);
}
