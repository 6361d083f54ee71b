#include "protocol/InfoExchange.h"

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "model/RequestFaultTexts.h"
#include "model/TypeCatalogue.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/InfoFrame.h"
#include "protocol/RequestAddress.h"

InfoExchange::InfoExchange(ExchangeEngine& engine)
    : ModuleExchange(engine, ExchangeEngine::ModuleInformation, ControlId::Frame3) {}

bool InfoExchange::StartInfoRead() {
    const auto build = [this](const ModuleRecord& record) {
        const std::optional<uint8_t> address = RequestAddress(record);
        if (!address)
            return RefuseCardNumber(record.CardNumber);
        return PreparedRequest::Of(InfoReadRequest(*address));
    };
    return Start(FrameCode::Read, build, engine_.Text(MessageTexts::TitleInfoOpenFail));
}

bool InfoExchange::StartInfoWrite(std::optional<int> cardToTake) {
    const auto build = [this, cardToTake](const ModuleRecord& record) {
        // The frame carries the card number for the module to take: another one must not go
        // out.
        const int card = cardToTake.value_or(record.CardNumber);
        if (card < 0 || card > 0xFF)
            return RefuseCardNumber(card);
        const auto frame = InfoWriteRequest(record, uint8_t(card));
        if (!frame)
            return PreparedRequest::Refused(engine_.Text(MessageTexts::SerialNumberTooLarge));
        return PreparedRequest::Of(*frame);
    };
    return Start(FrameCode::Write, build, engine_.Text(MessageTexts::TitleInfoOpenFail));
}

PreparedRequest InfoExchange::RefuseCardNumber(int cardNumber) const {
    return PreparedRequest::Refused(
        engine_.Text(RequestFaultTexts::CardNumberOutOfRange).arg(cardNumber));
}

bool InfoExchange::StartBeckon() {
    // The beckon's frame is the same for every record; only the port is the record's.
    const auto build = [](const ModuleRecord&) { return PreparedRequest::Of(BeckonRequest()); };
    return Start(FrameCode::Beckon, build, engine_.Text(MessageTexts::TitleInfoOpenFail));
}

bool InfoExchange::ProbeAddress(int16_t port, int cardNumber, const QString& portName) {
    // The search's own port and message, and the window left as the search has set it.
    if (!Begin(FrameCode::Read))
        return false;
    const OpenFailure failure{MessageTexts::OpenComFail(engine_.Language(), port, portName),
                              engine_.Text(MessageTexts::TitleModuleSetup)};
    return engine_.SendRequest(InfoReadRequest(uint8_t(cardNumber & 0xFF)), true, port, failure,
                               false);
}

FrameVerdict InfoExchange::HandleAnswer(const QByteArray& candidate, uint8_t responseCode) {
    return StoreInfoResponse(candidate, responseCode);
}

bool InfoExchange::ApplyInfoResponse(const QByteArray& candidate, uint8_t responseCode) {
    return StoreInfoResponse(candidate, responseCode) == FrameVerdict::Accepted;
}

FrameVerdict InfoExchange::StoreInfoResponse(const QByteArray& candidate, uint8_t responseCode) {
    const CheckedResponse response =
        CheckResponse(candidate, responseCode, BlockRule::ModuleInformation);
    if (!response.Accepted())
        return VerdictOf(response.Reason);
    // The information block is 48 bytes: a shorter answer would make the module another model
    // with zeros for what it does not carry.
    if (response.N != kDataFrameBytes - 4)
        return FrameVerdict::WrongN;
    ModuleRecord& record = engine_.Target();
    const int typeCode = response[6];
    if (ModelForCode(typeCode))
        SetModelType(record, typeCode);
    // After the model: the module's own type and option codes replace the model defaults.
    StoreInfoPayload(record, response);
    engine_.NoteRecordChanged(engine_.TargetSlot(), RecordPart::Information());
    return FrameVerdict::Accepted;
}
