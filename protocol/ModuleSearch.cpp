#include "protocol/ModuleSearch.h"

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "model/TypeCatalogue.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/InfoExchange.h"
#include "protocol/ReadAllBatch.h"

ModuleSearch::ModuleSearch(ExchangeEngine& engine, InfoExchange& info, ReadAllBatch& readAll,
                           PortRebuild rebuildPorts)
    : engine_(engine), info_(info), readAll_(readAll), rebuildPorts_(std::move(rebuildPorts)) {}

void ModuleSearch::Run() {
    ModuleTable& table = engine_.Table();
    const QList<int16_t> ports = rebuildPorts_();
    if (ports.isEmpty()) {
        engine_.Window().ShowMessage(engine_.Text(MessageTexts::NoComPort),
                                     QString::fromUtf8(MessageTexts::TitleApplication),
                                     MessageButtons::Ok);
        return;
    }
    table.Current().ComPort = ports.first();
    for (ControlId frame : {ControlId::Frame1, ControlId::Frame3, ControlId::Frame6})
        engine_.Window().SetEnabled(frame, false);

    table.Searching = true;
    table.CurrentModule = 0;
    table.ModuleCount = 0;
    engine_.tmrOver.setInterval(ExchangeEngine::kSearchTimeoutMs);
    engine_.Window().SetProgressMaximum(int(ports.size()) * kProbesPerPort);
    engine_.Window().SetProgressValue(0);
    engine_.Window().SetVisible(ControlId::ProgressBarModule, true);

    const bool tableFull = !ProbeAll(ports);

    table.Searching = false;
    engine_.tmrOver.setInterval(ExchangeEngine::kAfterSearchTimeoutMs);
    if (engine_.Aborted())
        return;

    ShowModuleTabs();
    for (int i = 0; i < table.ModuleCount && !engine_.Aborted(); ++i) {
        table.BalanceMask[size_t(i)] = -1;
        table.CurrentModule = i;
        readAll_.Run();
    }
    if (engine_.Aborted())
        return;
    ShowOutcome(tableFull);
}

bool ModuleSearch::ProbeAll(const QList<int16_t>& ports) {
    ModuleTable& table = engine_.Table();
    for (int p = 0; p < ports.size(); ++p) {
        const int16_t port = ports[p];
        for (int a = 0; a < kProbesPerPort; ++a) {
            if (!info_.ProbeAddress(port, a)) {
                if (engine_.Aborted())
                    return true;
                engine_.Window().SetProgressValue((p + 1) * kProbesPerPort);
                break;
            }
            engine_.Window().SetProgressValue(p * kProbesPerPort + a + 1);
            if (!engine_.WaitForExchange()) {
                if (engine_.Aborted())
                    return true;
                continue;
            }
            table.Modules[size_t(table.CurrentModule)].ComPort = port;
            ++table.ModuleCount;
            // The answer went to the last slot: a further one would have nowhere to go.
            if (table.ModuleCount == kModuleSlots)
                return false;
            ++table.CurrentModule;
        }
    }
    return true;
}

void ModuleSearch::ShowModuleTabs() {
    ModuleTable& table = engine_.Table();
    WindowInterface& window = engine_.Window();
    window.ClearModuleTabs();
    for (int i = 0; i < table.ModuleCount; ++i)
        window.AddModuleTab(QString::number(i + 1) + QLatin1Char(' ') +
                            TextFieldToString(table.Modules[size_t(i)].ModelName));
    if (table.ModuleCount > 0)
        window.SelectModuleTab(table.ModuleCount);
}

void ModuleSearch::ShowOutcome(bool tableFull) {
    ModuleTable& table = engine_.Table();
    WindowInterface& window = engine_.Window();
    window.SetVisible(ControlId::ProgressBarModule, false);
    // A probe whose port did not open leaves the page tabs as its start steps set them; the
    // search gives them back so that the pages stay reachable whatever the ports did.
    window.SetEnabled(ControlId::TabStrip1, true);
    const bool found = table.ModuleCount > 0;
    for (ControlId control :
         {ControlId::Frame1, ControlId::Frame3, ControlId::Frame6, ControlId::MnuOperate_Balance,
          ControlId::MnuOperate_Read, ControlId::MnuOperate_Send})
        window.SetEnabled(control, found);

    QString text = found ? MessageTexts::FoundModules(engine_.Language(), table.ModuleCount)
                         : engine_.Text(MessageTexts::NoModuleFound);
    if (tableFull)
        text += QLatin1Char(' ') + engine_.Text(MessageTexts::TableFull);
    window.ShowMessage(text, engine_.Text(MessageTexts::TitleModuleSetup), MessageButtons::Ok);

    if (found)
        window.ModuleTabSelected();
    window.SetVisible(ControlId::cmdBalance, HasAutomaticBalance(table.Current().TypeCode));
}
