#include "protocol/InfoExchange.h"

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "model/RequestFaultTexts.h"
#include "model/TypeCatalogue.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/InfoFrame.h"
#include "protocol/RequestAddress.h"

namespace {

constexpr int kChannelsPerGroup = 4;

OpenFailure InfoOpenFailure(const ExchangeEngine& engine) {
    return {engine.Text(MessageTexts::OpenPortFail), engine.Text(MessageTexts::TitleInfoOpenFail)};
}

} // namespace

InfoExchange::InfoExchange(ExchangeEngine& engine) : engine_(engine) {
    engine_.SetHandler(ExchangeEngine::ModuleInformation,
                       [this](const QByteArray& candidate, uint8_t code) {
                           if (!ApplyInfoResponse(candidate, code))
                               return false;
                           // A beckon may have brought a different module: show it whole.
                           if (engine_.PendingCommand() == FrameCode::Beckon)
                               engine_.Window().FillInfoPanel();
                           RenderInfoFrame(code);
                           return true;
                       });
}

bool InfoExchange::StartInfoRead() {
    if (!engine_.BeginExchange(FrameCode::Read, ExchangeEngine::ModuleInformation,
                               ControlId::Frame3))
        return false;
    const ModuleRecord& record = engine_.Table().Current();
    const std::optional<uint8_t> address = RequestAddress(record);
    if (!address) {
        FailCardNumber(record);
        return false;
    }
    return engine_.SendRequest(InfoReadRequest(*address), LabelId::lblModuleString, record.ComPort,
                               InfoOpenFailure(engine_));
}

bool InfoExchange::StartInfoWrite() {
    if (!engine_.BeginExchange(FrameCode::Write, ExchangeEngine::ModuleInformation,
                               ControlId::Frame3))
        return false;
    const ModuleRecord& record = engine_.Table().Current();
    // The frame carries the card number for the module to take: another one must not go out.
    if (!RequestAddress(record)) {
        FailCardNumber(record);
        return false;
    }
    const auto frame = InfoWriteRequest(record);
    if (!frame) {
        engine_.FailCommand(engine_.Text(MessageTexts::SerialNumberTooLarge));
        return false;
    }
    return engine_.SendRequest(*frame, LabelId::lblModuleString, record.ComPort,
                               InfoOpenFailure(engine_));
}

void InfoExchange::FailCardNumber(const ModuleRecord& record) {
    engine_.FailCommand(
        engine_.Text(RequestFaultTexts::CardNumberOutOfRange).arg(record.CardNumber));
}

bool InfoExchange::StartBeckon() {
    if (!engine_.BeginExchange(FrameCode::Beckon, ExchangeEngine::ModuleInformation,
                               ControlId::Frame3))
        return false;
    return engine_.SendRequest(BeckonRequest(), LabelId::lblModuleString,
                               engine_.Table().Current().ComPort, InfoOpenFailure(engine_));
}

bool InfoExchange::ProbeAddress(int16_t port, int cardNumber, const QString& portName) {
    if (!engine_.BeginExchange(FrameCode::Read, ExchangeEngine::ModuleInformation,
                               ControlId::Frame3))
        return false;
    const OpenFailure failure{MessageTexts::OpenComFail(engine_.Language(), port, portName),
                              engine_.Text(MessageTexts::TitleModuleSetup)};
    return engine_.SendRequest(InfoReadRequest(uint8_t(cardNumber & 0xFF)),
                               LabelId::lblModuleString, port, failure, false);
}

bool InfoExchange::ApplyInfoResponse(const QByteArray& candidate, uint8_t responseCode) {
    const CheckedResponse response =
        CheckResponse(candidate, responseCode, BlockRule::ModuleInformation);
    if (!response.Accepted())
        return false;
    ModuleRecord& record = engine_.Table().Current();
    const int typeCode = response[6];
    if (ModelForCode(typeCode)) {
        SetModelType(record, typeCode);
        const int groups = (ChannelsInUse(record) + kChannelsPerGroup - 1) / kChannelsPerGroup;
        engine_.Window().SetChannelGroupTabs(groups);
    }
    // After the model: the module's own type and option codes replace the model defaults.
    StoreInfoPayload(record, response);
    return true;
}

void InfoExchange::RenderInfoFrame(uint8_t code) {
    const ModuleRecord& record = engine_.Table().Current();
    const bool toEveryModule = code == FrameCode::Beckon || code == FrameCode::Write;
    const uint8_t address = toEveryModule ? kAnyModule : uint8_t(record.CardNumber & 0xFF);
    const bool response = code >= FrameCode::Beckon + FrameCode::ResponseOffset;
    if (!response && engine_.ShowingResponse())
        return;
    const LabelId label = response ? LabelId::lblModuleReturnString : LabelId::lblModuleString;
    // A serial number beyond two bytes (only from a file edited elsewhere) has no frame; the
    // label is emptied rather than showing a frame that a write would refuse to send.
    const auto frame = InfoFrame(record, address, code);
    engine_.Window().SetLabelText(label, frame ? FrameText(*frame) : QString());
}
