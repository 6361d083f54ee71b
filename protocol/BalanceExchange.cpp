/*
 * Builds the balance request from a record and a channel mask, starts it through ModuleExchange
 * and judges the answer by its acceptance check alone. StartBalance hands Start a builder rather
 * than a finished frame, so a card number without a valid address becomes a refusal with its own
 * text.
 */
#include "protocol/BalanceExchange.h"

#include <algorithm>

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "model/RequestFaultTexts.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/RequestAddress.h"

namespace {

constexpr uint8_t kBalanceData = 0x09;

} // namespace

std::optional<QByteArray> BalanceRequest(const ModuleRecord& record, int32_t mask) {
    const std::optional<uint8_t> address = RequestAddress(record);
    if (!address)
        return std::nullopt;
    // Only channels 1..16 exist: the low 16 bits of the mask travel.
    const auto bits = uint32_t(mask);
    QByteArray data;
    // Mask 0x8001 travels as 09 01 80. With address, code and block in front, these three bytes
    // make N = 6.
    data.append(char(kBalanceData)).append(char(bits & 0xFF)).append(char((bits >> 8) & 0xFF));
    return BuildRequest(*address, FrameCode::Balance, 0x00, data);
}

BalanceExchange::BalanceExchange(ExchangeEngine& engine)
    : ModuleExchange(engine, ExchangeEngine::BridgeBalance, ControlId::Frame1) {}

bool BalanceExchange::StartBalance() {
    const auto build = [this](const ModuleRecord& record) {
        // The mask is kept per slot in the module table, not in the record; the clamp keeps the
        // index inside that array even when the target slot is negative.
        const int slot = std::clamp(engine_.TargetSlot(), 0, kModuleSlots - 1);
        const std::optional<QByteArray> frame =
            BalanceRequest(record, engine_.Table().BalanceMask[size_t(slot)]);
        if (!frame)
            return PreparedRequest::Refused(
                engine_.Text(RequestFaultTexts::CardNumberOutOfRange).arg(record.CardNumber));
        return PreparedRequest::Of(*frame);
    };
    return Start(FrameCode::Balance, build, engine_.Text(MessageTexts::TitleBalanceModuleSetup));
}

FrameVerdict BalanceExchange::HandleAnswer(const QByteArray& candidate, uint8_t responseCode) {
    // The answer changes nothing in the record; the window shows its bytes.
    return VerdictOf(CheckResponse(candidate, responseCode, BlockRule::Balance).Reason);
}
