#include "protocol/ModuleCommands.h"

#include "model/MessageTexts.h"
#include "protocol/CommandGuard.h"
#include "protocol/ExchangeEngine.h"

ModuleCommands::ModuleCommands(ExchangeEngine& engine, PortRegistry& ports)
    : ModuleCommands(engine, [&ports] { return ports.ListSerialPorts(); }) {}

ModuleCommands::ModuleCommands(ExchangeEngine& engine, PortLister listPorts)
    : engine_(engine), listPorts_(std::move(listPorts)), info_(engine), readAll_(engine, info_),
      search_(engine, info_, readAll_, [this] {
          ListSerialPorts();
          return portNumbers_;
      }) {}

void ModuleCommands::ModuleInfoReceive() {
    if (CommandGuard guard{engine_})
        info_.StartInfoRead();
}

void ModuleCommands::ModuleInfoSend() {
    if (CommandGuard guard{engine_})
        info_.StartInfoWrite();
}

void ModuleCommands::Beckon() {
    if (CommandGuard guard{engine_})
        info_.StartBeckon();
}

void ModuleCommands::Search() {
    if (CommandGuard guard{engine_})
        search_.Run();
}

void ModuleCommands::ChangeCardNumber() {
    CommandGuard guard{engine_};
    if (!guard)
        return;
    const MessageAnswer answer = engine_.Window().ShowMessage(
        engine_.Text(MessageTexts::OnlyOneModule), engine_.Text(MessageTexts::TitleModuleSetup),
        MessageButtons::OkCancel);
    if (answer == MessageAnswer::Ok)
        info_.StartInfoWrite();
}

void ModuleCommands::ReadAll() {
    if (CommandGuard guard{engine_})
        readAll_.Run();
}

int ModuleCommands::ListSerialPorts() {
    const QList<PortEntry> entries = listPorts_ ? listPorts_() : QList<PortEntry>();
    QStringList names;
    QList<int> numbers;
    portNumbers_.clear();
    for (const PortEntry& entry : entries) {
        names.append(entry.Name);
        numbers.append(entry.Number);
        portNumbers_.append(entry.Number);
    }
    engine_.Window().ShowPortList(names, numbers);
    return int(entries.size());
}

void ModuleCommands::RenderInfoFrame(uint8_t code) {
    info_.RenderInfoFrame(code);
}
