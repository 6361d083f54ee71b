/*
 * Runs the information read to its end and refreshes the window's panels only on success.
 */
#include "protocol/ReadAllBatch.h"

#include "protocol/ExchangeEngine.h"
#include "protocol/InfoExchange.h"

ReadAllBatch::ReadAllBatch(ExchangeEngine& engine, InfoExchange& info)
    : engine_(engine), info_(info) {}

bool ReadAllBatch::Run() {
    // Cleared before the read starts, so the buttons stay locked when its exchange ends.
    engine_.ReleaseAllowed = false;
    info_.StartInfoRead();
    const bool succeeded = engine_.WaitForExchange();
    if (succeeded) {
        WindowInterface& window = engine_.Window();
        window.FillInfoPanel();
        window.ShowNoOperateGrid();
        window.ShowChnGrid();
        window.ShowCalibrationGrid();
    }
    // Restored on failure too.
    engine_.ReleaseAllowed = true;
    engine_.SetCommandsEnabled(true);
    return succeeded;
}
