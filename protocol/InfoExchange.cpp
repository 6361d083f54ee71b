#include "protocol/InfoExchange.h"

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "model/RequestFaultTexts.h"
#include "model/TypeCatalogue.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/InfoFrame.h"
#include "protocol/RequestAddress.h"

namespace {

OpenFailure InfoOpenFailure(const ExchangeEngine& engine) {
    return {engine.Text(MessageTexts::OpenPortFail), engine.Text(MessageTexts::TitleInfoOpenFail)};
}

} // namespace

InfoExchange::InfoExchange(ExchangeEngine& engine) : engine_(engine) {
    engine_.SetHandler(ExchangeEngine::ModuleInformation,
                       [this](const QByteArray& candidate, uint8_t code) {
                           return StoreInfoResponse(candidate, code);
                       });
}

bool InfoExchange::StartInfoRead() {
    if (!engine_.BeginExchange(FrameCode::Read, ExchangeEngine::ModuleInformation,
                               ControlId::Frame3))
        return false;
    const ModuleRecord& record = engine_.Target();
    const std::optional<uint8_t> address = RequestAddress(record);
    if (!address) {
        FailCardNumber(record.CardNumber);
        return false;
    }
    return engine_.SendRequest(InfoReadRequest(*address), true, record.ComPort,
                               InfoOpenFailure(engine_));
}

bool InfoExchange::StartInfoWrite(std::optional<int> cardToTake) {
    if (!engine_.BeginExchange(FrameCode::Write, ExchangeEngine::ModuleInformation,
                               ControlId::Frame3))
        return false;
    const ModuleRecord& record = engine_.Target();
    // The frame carries the card number for the module to take: another one must not go out.
    const int card = cardToTake.value_or(record.CardNumber);
    if (card < 0 || card > 0xFF) {
        FailCardNumber(card);
        return false;
    }
    const auto frame = InfoWriteRequest(record, uint8_t(card));
    if (!frame) {
        engine_.FailCommand(engine_.Text(MessageTexts::SerialNumberTooLarge));
        return false;
    }
    return engine_.SendRequest(*frame, true, record.ComPort, InfoOpenFailure(engine_));
}

void InfoExchange::FailCardNumber(int cardNumber) {
    engine_.FailCommand(engine_.Text(RequestFaultTexts::CardNumberOutOfRange).arg(cardNumber));
}

bool InfoExchange::StartBeckon() {
    if (!engine_.BeginExchange(FrameCode::Beckon, ExchangeEngine::ModuleInformation,
                               ControlId::Frame3))
        return false;
    return engine_.SendRequest(BeckonRequest(), true, engine_.Target().ComPort,
                               InfoOpenFailure(engine_));
}

bool InfoExchange::ProbeAddress(int16_t port, int cardNumber, const QString& portName) {
    if (!engine_.BeginExchange(FrameCode::Read, ExchangeEngine::ModuleInformation,
                               ControlId::Frame3))
        return false;
    const OpenFailure failure{MessageTexts::OpenComFail(engine_.Language(), port, portName),
                              engine_.Text(MessageTexts::TitleModuleSetup)};
    return engine_.SendRequest(InfoReadRequest(uint8_t(cardNumber & 0xFF)), true, port, failure,
                               false);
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
