/*
 * Takes one exchange from its start to its request on the wire, stopping at the first step that
 * fails. Answers come back separately, through the handler that the constructor gives the engine.
 */
#include "protocol/ModuleExchange.h"

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"

ModuleExchange::ModuleExchange(ExchangeEngine& engine, ExchangeEngine::OperationKind operation,
                               ControlId pageFrame)
    : engine_(engine), operation_(operation), pageFrame_(pageFrame) {
    // The lambda holds `this`, and HandleAnswer resolves to the derived class only once that class
    // is constructed, so no answer may arrive earlier.
    engine_.SetHandler(operation_, [this](const QByteArray& candidate, uint8_t code) {
        return HandleAnswer(candidate, code);
    });
}

bool ModuleExchange::Begin(uint8_t code) {
    return engine_.BeginExchange(code, operation_, pageFrame_);
}

bool ModuleExchange::Start(uint8_t code, const RequestBuilder& build,
                           const QString& openFailureTitle, bool showText) {
    if (!Begin(code))
        return false;
    const ModuleRecord& record = engine_.Target();
    const PreparedRequest request = build(record);
    // Begin has already succeeded here, so a refused build ends through FailCommand, not a bare
    // return.
    if (!request.Frame) {
        engine_.FailCommand(request.Fault);
        return false;
    }
    const OpenFailure failure{engine_.Text(MessageTexts::OpenPortFail), openFailureTitle};
    return engine_.SendRequest(*request.Frame, showText, record.ComPort, failure);
}
