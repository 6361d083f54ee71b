/*
 * Decides once, in the constructor, whether the engine is taken, and records it in held_ so that
 * the destructor releases only what was taken.
 */
#include "protocol/CommandGuard.h"

#include "model/MessageTexts.h"
#include "protocol/ExchangeEngine.h"

CommandGuard::CommandGuard(ExchangeEngine& engine) : engine_(engine) {
    if (engine_.Aborted())
        return;
    if (engine_.Busy()) {
        engine_.Window().ShowStatus(engine_.Text(MessageTexts::BusyRefused));
        return;
    }
    engine_.EnterCommand();
    held_ = true;
}

CommandGuard::~CommandGuard() {
    if (held_)
        engine_.LeaveCommand();
}
