#pragma once

#include <optional>

#include "protocol/BatchStep.h"

class BalanceExchange;
class CalibrationExchange;
class ChannelExchange;
class ExchangeEngine;
class InfoExchange;

// The single exchanges that the batches are made of.
struct ModuleExchanges {
    ExchangeEngine& Engine;
    InfoExchange& Info;
    ChannelExchange& Channels;
    CalibrationExchange& Calibration;
    BalanceExchange& Balance;
};

// The step lists of the composite commands, for the engine's target record. The number of
// groups is decided by ChannelCount when each step is reached, so that a read-all follows the
// model the module reports. A batch stops at its first failed exchange: nothing more is sent
// after it. The views follow the record through the engine's RecordChanged.
namespace Batches {

StepList ReadChannels(const ModuleExchanges& x);       // cmdFrame1Receive
StepList SendEverything(const ModuleExchanges& x);     // cmdFrame1Send, MnuOperate_Send
StepList ReadNoOperate(const ModuleExchanges& x);      // cmdFrame2Receive
StepList SendNoOperate(const ModuleExchanges& x);      // cmdFrame2Send
StepList ReadEverything(const ModuleExchanges& x);     // cmdFrame3Receive, MnuOperate_Read
StepList SendAllCalibration(const ModuleExchanges& x); // within SendEverything
StepList ReadAllCalibration(const ModuleExchanges& x); // within ReadEverything
// The bridge balance: the request, the settling wait, then everything read back; a failed
// request ends it at once.
StepList BridgeBalance(const ModuleExchanges& x);
// The card number change: asks "Only one module." and writes the module information to the
// any-module address when the answer is OK, with `cardToTake` (the record's own number when
// none is given) for the module to take. A number that the search does not probe is asked
// about first. The record's card number follows the module's answer.
StepList ChangeCardNumber(const ModuleExchanges& x, std::optional<int> cardToTake = std::nullopt);

} // namespace Batches
