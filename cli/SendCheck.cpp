/*
 * Tests whether a record can be sent, and works out what a module should hold afterwards, without
 * using the bus. UnsendableValue walks the exchanges planned for the send and lets Refusal build
 * the frame of each, stopping at the first that fails.
 */
#include "cli/SendCheck.h"

#include <QStringList>

#include "protocol/Batches.h"
#include "protocol/CalibrationFrame.h"
#include "protocol/ChannelFrame.h"
#include "protocol/NoOperateFrame.h"

namespace {

constexpr UiLanguage kEnglish = UiLanguage::English;

// The frame that a planned exchange of the send ("SendChannelGroup 2") writes.
QString Refusal(const QString& exchange, const ModuleRecord& record) {
    // "SendChannelGroup 2" gives the kind "SendChannelGroup" and group 2. A name of another form
    // or kind yields an empty text, the same as a frame that can be built.
    const QStringList parts = exchange.split(QLatin1Char(' '));
    if (parts.size() != 2)
        return {};
    const QString kind = parts[0];
    const int group = parts[1].toInt();
    if (kind == QLatin1String("SendChannelGroup")) {
        const ChannelRequest request = ChannelWriteRequest(record, group);
        return request.Ok() ? QString() : ChannelRequestFaultText(request, kEnglish);
    }
    BuiltRequest request;
    if (kind == QLatin1String("SendNoOperateGroup"))
        request = NoOperateWriteRequest(record, group);
    else if (kind == QLatin1String("SendCalibrationGroup"))
        request = CalibrationWriteRequest(record, group);
    else
        return {};
    return request.Built() ? QString() : RefusalText(request.Refusal, kEnglish);
}

} // namespace

QString UnsendableValue(const ModuleExchanges& exchanges, const ModuleRecord& record) {
    // The send's own step list says which frames it writes for this record.
    for (const QString& exchange : PlannedExchanges(Batches::SendEverything(exchanges), record)) {
        const QString refusal = Refusal(exchange, record);
        if (!refusal.isEmpty())
            return refusal;
    }
    return {};
}

// Works on its own copy, so the caller's record stays as it was.
ModuleRecord AsSent(ModuleRecord record) {
    KeepAdjustPerGain(record);
    return record;
}
