#include "protocol/BalanceExchange.h"

#include <algorithm>

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "model/RequestFaultTexts.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/RequestAddress.h"

namespace {

constexpr uint8_t kBalanceData = 0x09;

// The channel page shows one pair of labels at a time: the balance goes to the one in sight.
LabelId VisibleOf(const WindowInterface& window, LabelId first, LabelId second) {
    return window.IsLabelVisible(first) ? first : second;
}

} // namespace

std::optional<QByteArray> BalanceRequest(const ModuleRecord& record, int32_t mask) {
    const std::optional<uint8_t> address = RequestAddress(record);
    if (!address)
        return std::nullopt;
    // Only channels 1..16 exist: the low 16 bits of the mask travel.
    const auto bits = uint32_t(mask);
    QByteArray data;
    data.append(char(kBalanceData)).append(char(bits & 0xFF)).append(char((bits >> 8) & 0xFF));
    return BuildRequest(*address, FrameCode::Balance, 0x00, data);
}

BalanceExchange::BalanceExchange(ExchangeEngine& engine) : engine_(engine) {
    engine_.SetHandler(ExchangeEngine::BridgeBalance,
                       [this](const QByteArray& candidate, uint8_t code) {
                           return HandleAnswer(candidate, code);
                       });
}

bool BalanceExchange::StartBalance() {
    if (!engine_.BeginExchange(FrameCode::Balance, ExchangeEngine::BridgeBalance,
                               ControlId::Frame1))
        return false;
    ModuleTable& table = engine_.Table();
    const ModuleRecord& record = table.Current();
    const int slot = std::clamp(table.CurrentModule, 0, kModuleSlots - 1);
    const std::optional<QByteArray> frame = BalanceRequest(record, table.BalanceMask[size_t(slot)]);
    if (!frame) {
        engine_.FailCommand(
            engine_.Text(RequestFaultTexts::CardNumberOutOfRange).arg(record.CardNumber));
        return false;
    }
    const LabelId label = VisibleOf(engine_.Window(), LabelId::lblModuleOperateString_0,
                                    LabelId::lblModuleOperateString_1);
    const OpenFailure failure{engine_.Text(MessageTexts::OpenPortFail),
                              engine_.Text(MessageTexts::TitleBalanceModuleSetup)};
    return engine_.SendRequest(*frame, label, record.ComPort, failure);
}

bool BalanceExchange::HandleAnswer(const QByteArray& candidate, uint8_t responseCode) {
    if (!CheckResponse(candidate, responseCode, BlockRule::Balance).Accepted())
        return false;
    const LabelId label = VisibleOf(engine_.Window(), LabelId::lblModuleOperateReturnString_1,
                                    LabelId::lblModuleOperateReturnString_0);
    engine_.Window().SetLabelText(label, FrameText(candidate.left(kBalanceFrameBytes)));
    return true;
}
