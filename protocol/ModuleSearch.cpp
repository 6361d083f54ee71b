#include "protocol/ModuleSearch.h"

#include <memory>
#include <vector>

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "model/TypeCatalogue.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/InfoExchange.h"
#include "protocol/SearchProgressTexts.h"

ModuleSearch::ModuleSearch(const ModuleExchanges& exchanges) : exchanges_(exchanges) {}

std::optional<StepList> ModuleSearch::Prepare(const QList<PortEntry>& ports, bool readFound) {
    ModuleTable& table = exchanges_.Engine.Table();
    if (ports.isEmpty()) {
        ProblemReport problem;
        problem.Text = exchanges_.Engine.Text(MessageTexts::NoComPort);
        problem.Title = QString::fromUtf8(MessageTexts::TitleApplication);
        exchanges_.Engine.ReportProblem(problem);
        return std::nullopt;
    }
    table.Current().ComPort = ports.first().Number;
    exchanges_.Engine.ChangeControls({{ControlId::Frame1, false},
                                      {ControlId::Frame2, false},
                                      {ControlId::Frame3, false},
                                      {ControlId::Frame6, false}});

    table.Searching = true;
    table.CurrentModule = 0;
    table.ModuleCount = 0;
    exchanges_.Engine.UseSearchTimeout();
    exchanges_.Engine.Window().SetProgressMaximum(int(ports.size()) * kProbesPerPort);
    exchanges_.Engine.Window().SetProgressValue(0);
    exchanges_.Engine.Window().SetProgressText(QString());
    exchanges_.Engine.Window().SetVisible(ControlId::ProgressBarModule, true);

    auto tableFull = std::make_shared<bool>(false);
    StepList steps = ProbeSteps(ports, tableFull);
    steps.push_back(Steps::Action([this] { EndProbing(); }));
    // Every module found is read in full, in slot order.
    for (int i = 0; readFound && i < kModuleSlots; ++i) {
        StepList read{Steps::Action([&table, i] {
            table.BalanceMask[size_t(i)] = -1;
            table.CurrentModule = i;
        })};
        Steps::Append(read, CountedRead(i));
        Steps::Append(steps, Steps::Guarded(std::move(read), [&table, i](const ModuleRecord&) {
                          return i < table.ModuleCount;
                      }));
    }
    steps.push_back(Steps::Action([this, tableFull] { ShowOutcome(*tableFull); }));
    return steps;
}

StepList ModuleSearch::ProbeSteps(const QList<PortEntry>& ports,
                                  const std::shared_ptr<bool>& tableFull) {
    ModuleTable& table = exchanges_.Engine.Table();
    // A port that does not open skips its remaining card numbers.
    auto portDead = std::make_shared<std::vector<bool>>(size_t(ports.size()), false);
    StepList steps;
    for (int p = 0; p < ports.size(); ++p) {
        const int16_t port = ports[p].Number;
        const QString name = ports[p].Name;
        const auto live = [portDead, tableFull, p](const ModuleRecord&) {
            return !*tableFull && !(*portDead)[size_t(p)];
        };
        for (int a = 0; a < kProbesPerPort; ++a) {
            BatchStep probe = Steps::Exchange(
                QStringLiteral("ProbeAddress %1 %2").arg(port).arg(a),
                [this, portDead, p, port, name, a] {
                    if (!exchanges_.Info.ProbeAddress(port, a, name)) {
                        if (!exchanges_.Engine.Aborted()) {
                            (*portDead)[size_t(p)] = true;
                            exchanges_.Engine.Window().SetProgressValue((p + 1) * kProbesPerPort);
                        }
                        return false;
                    }
                    exchanges_.Engine.Window().SetProgressValue(p * kProbesPerPort + a + 1);
                    exchanges_.Engine.Window().SetProgressText(SearchProgressTexts::Probing(
                        exchanges_.Engine.Language(), name, a + 1, kProbesPerPort));
                    return true;
                });
            probe.When = live;
            BatchStep count = Steps::Action([this, &table, port, tableFull, portDead, p] {
                // A link that opens and writes on its own thread tells of a port that did not
                // open, or of a write that failed, only after the probe has started. Either
                // way the port's other card numbers are not tried: its message shows once.
                if (exchanges_.Engine.LastEnd() == ExchangeEnd::PortNotOpened ||
                    exchanges_.Engine.LastEnd() == ExchangeEnd::LinkFailed) {
                    (*portDead)[size_t(p)] = true;
                    exchanges_.Engine.Window().SetProgressValue((p + 1) * kProbesPerPort);
                    return;
                }
                if (!exchanges_.Engine.LastSucceeded())
                    return;
                table.Modules[size_t(table.CurrentModule)].ComPort = port;
                ++table.ModuleCount;
                // The answer went to the last slot: a further one would have nowhere to go.
                if (table.ModuleCount == kModuleSlots) {
                    *tableFull = true;
                    return;
                }
                ++table.CurrentModule;
            });
            count.When = live;
            steps.push_back(std::move(probe));
            steps.push_back(std::move(count));
        }
    }
    return steps;
}

StepList ModuleSearch::CountedRead(int slot) {
    // The bar stands at its end while the modules are read; its text says which exchange of
    // which module's read goes out, counted against the model that the module has reported.
    auto started = std::make_shared<int>(0);
    StepList read = Batches::ReadEverything(exchanges_);
    for (BatchStep& step : read) {
        if (step.StepKind != BatchStep::Kind::Exchange)
            continue;
        step.Run = [this, slot, started, run = std::move(step.Run)] {
            const ModuleRecord& record = exchanges_.Engine.Table().Modules[size_t(slot)];
            const ModelEntry* model = ModelForCode(record.TypeCode);
            const QString name = model ? QString::fromUtf8(model->Name)
                                       : TextFieldToString(record.ModelName).trimmed();
            const int planned =
                int(PlannedExchanges(Batches::ReadEverything(exchanges_), record).size());
            exchanges_.Engine.Window().SetProgressText(SearchProgressTexts::Reading(
                exchanges_.Engine.Language(), record.CardNumber, name, ++*started, planned));
            return run();
        };
    }
    return read;
}

void ModuleSearch::Abandon() {
    exchanges_.Engine.Table().Searching = false;
    exchanges_.Engine.UseAfterSearchTimeout();
}

void ModuleSearch::EndProbing() {
    exchanges_.Engine.Table().Searching = false;
    exchanges_.Engine.UseAfterSearchTimeout();
    ShowModuleTabs();
}

void ModuleSearch::ShowModuleTabs() {
    ModuleTable& table = exchanges_.Engine.Table();
    WindowInterface& window = exchanges_.Engine.Window();
    window.ClearModuleTabs();
    for (int i = 0; i < table.ModuleCount; ++i)
        window.AddModuleTab(QString::number(i + 1) + QLatin1Char(' ') +
                            TextFieldToString(table.Modules[size_t(i)].ModelName));
    if (table.ModuleCount > 0)
        window.SelectModuleTab(table.ModuleCount);
}

void ModuleSearch::ShowOutcome(bool tableFull) {
    ModuleTable& table = exchanges_.Engine.Table();
    WindowInterface& window = exchanges_.Engine.Window();
    window.SetVisible(ControlId::ProgressBarModule, false);
    window.SetProgressText(QString());
    // A probe whose port did not open leaves the page tabs as its start steps set them; the
    // search gives them back so that the pages stay reachable whatever the ports did.
    const bool found = table.ModuleCount > 0;
    // The non-operate page takes input without a module, as it does after start-up.
    ControlStates states{{ControlId::TabStrip1, true}, {ControlId::Frame2, true}};
    for (ControlId control :
         {ControlId::Frame1, ControlId::Frame3, ControlId::Frame6, ControlId::MnuOperate_Balance,
          ControlId::MnuOperate_Read, ControlId::MnuOperate_Send})
        states.push_back({control, found});
    exchanges_.Engine.ChangeControls(states);

    QString text = found
                       ? MessageTexts::FoundModules(exchanges_.Engine.Language(), table.ModuleCount)
                       : exchanges_.Engine.Text(MessageTexts::NoModuleFound);
    if (tableFull)
        text += QLatin1Char(' ') + exchanges_.Engine.Text(MessageTexts::TableFull);
    window.ShowInformation(text, exchanges_.Engine.Text(MessageTexts::TitleModuleSetup));

    if (found)
        window.ModuleTabSelected();
    window.SetVisible(ControlId::cmdBalance, HasAutomaticBalance(table.Current()));
}
