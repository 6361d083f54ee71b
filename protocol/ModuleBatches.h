#pragma once

#include "protocol/BatchStep.h"

class ExchangeEngine;
class InfoExchange;

// The step lists of the composite commands on the module information: read-everything and the
// card number change. The lists start the exchanges through `info`; nothing runs until a
// BatchRunner is given the list.
namespace ModuleBatches {

// Read everything (cmdFrame3Receive): the module information, then the panels and grids.
StepList ReadAll(ExchangeEngine& engine, InfoExchange& info);

// The card number change (cmdFrame3Send): asks "Only one module." and writes the module
// information to the any-module address when the answer is OK.
StepList ChangeCardNumber(ExchangeEngine& engine, InfoExchange& info);

} // namespace ModuleBatches
