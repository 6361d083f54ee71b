/*
 * Builds the step lists of two composite commands; the work itself sits in lambdas that run later.
 * They hold the engine and the exchange by reference, so both must outlive the list.
 */
#include "protocol/ModuleBatches.h"

#include <memory>

#include "model/MessageTexts.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/InfoExchange.h"

namespace ModuleBatches {

StepList ReadAll(ExchangeEngine& engine, InfoExchange& info) {
    return {
        Steps::Begin(),
        Steps::Exchange(QStringLiteral("ReadModuleInformation"),
                        [&info] { return info.StartInfoRead(); }),
        Steps::Check(),
        Steps::Action([&engine] {
            // The window is asked for when the step runs, not when the list is built.
            WindowInterface& window = engine.Window();
            window.FillInfoPanel();
            window.ShowNoOperateGrid();
            window.ShowChnGrid();
            window.ShowCalibrationGrid();
        }),
        Steps::End(),
    };
}

StepList ChangeCardNumber(ExchangeEngine& engine, InfoExchange& info) {
    // Shared by the question, which sets it, and the write's condition, which reads it. Both run
    // after this function has returned, so a local bool would be gone and a copied value would
    // stay false.
    auto confirmed = std::make_shared<bool>(false);
    BatchStep write = Steps::Exchange(QStringLiteral("WriteModuleInformation"),
                                      [&info] { return info.StartInfoWrite(); });
    write.When = [confirmed](const ModuleRecord&) { return *confirmed; };
    return {
        Steps::Action([&engine, confirmed] {
            *confirmed = engine.Window().ShowMessage(engine.Text(MessageTexts::OnlyOneModule),
                                                     engine.Text(MessageTexts::TitleModuleSetup),
                                                     MessageButtons::OkCancel) == MessageAnswer::Ok;
        }),
        std::move(write),
    };
}

} // namespace ModuleBatches
