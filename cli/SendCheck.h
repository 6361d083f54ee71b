#pragma once

#include <QString>

#include "model/ModuleRecord.h"

struct ModuleExchanges;

// Builds every frame that the send of everything would write for `record`, without sending
// any: a value that no frame can carry (a gain above 255, a negative zero value) would stop
// the batch part-way, after earlier blocks went out. Returns why the first frame cannot be
// built, as the window's message says it; empty when every frame can.
QString UnsendableValue(const ModuleExchanges& exchanges, const ModuleRecord& record);

// The record as the send of everything leaves it in a module that takes every frame: the
// answer to each channel frame keeps the channel's adjustment values under its present gain
// (as every channel answer does), and the non-operate frames then carry them. This, not the
// file as it stands, is what a read-back is compared with.
ModuleRecord AsSent(ModuleRecord record);
