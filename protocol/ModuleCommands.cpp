/*
 * Starts the exchange or step list behind each user command. The module commands first pass
 * MayStart, which refuses them while the engine is busy and otherwise sets the target slot; then
 * single exchanges start directly and composite ones go through the runner. The port entries kept
 * here serve the search, the window and the engine's port names. A port listing may arrive later
 * than it was asked for, so its handlers look at the engine's state again before they use it.
 */
#include "protocol/ModuleCommands.h"

#include <algorithm>

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "protocol/ExchangeEngine.h"

// The numbering callback keeps a reference to the registry, which must therefore live as long as
// the listing can call it.
ModuleCommands::ModuleCommands(ExchangeEngine& engine, PortRegistry& ports)
    : ModuleCommands(engine, QuerySystemPorts,
                     [&ports](const QList<SystemPort>& system) { return ports.Number(system); }) {}

ModuleCommands::ModuleCommands(ExchangeEngine& engine, PortListing::Query query,
                               PortListing::Numbering numbering)
    : ModuleCommands(engine,
                     std::make_unique<PortListing>(std::move(query), std::move(numbering))) {}

ModuleCommands::ModuleCommands(ExchangeEngine& engine, PortLister listPorts)
    : ModuleCommands(engine, std::make_unique<PortListing>(std::move(listPorts))) {}

ModuleCommands::ModuleCommands(ExchangeEngine& engine, std::unique_ptr<PortListing> listing)
    : engine_(engine), listing_(std::move(listing)), info_(engine), channels_(engine),
      calibration_(engine),
      balance_(engine), exchanges_{engine, info_, channels_, calibration_, balance_},
      runner_(engine), search_(exchanges_) {
    // Counts each time the engine turns busy. RefreshSerialPorts compares the count to notice a
    // command that both started and ended while a listing was under way.
    countCommands_ = QObject::connect(&engine_, &ExchangeEngine::BusyChanged, [this](bool locked) {
        if (locked)
            ++commandsStarted_;
    });
    // Looks in portEntries_ at the time of the call, so names follow the latest listing. A number
    // that is not listed gives an empty name.
    engine_.SetPortNames([this](int16_t number) {
        for (const PortEntry& entry : portEntries_) {
            if (entry.Number == number)
                return entry.Name;
        }
        return QString();
    });
}

ModuleCommands::~ModuleCommands() {
    // The connection has no receiver object that would end it, so without this the engine could
    // still call the lambda after this object is gone.
    QObject::disconnect(countCommands_);
}

bool ModuleCommands::MayStart(int slot) {
    // There is one port and one set of exchange flags, and the menus and the tool bar lie
    // outside the busy lock: a second start is refused, never nested or queued.
    if (engine_.Aborted())
        return false;
    if (engine_.Busy()) {
        engine_.Window().ShowStatus(engine_.Text(MessageTexts::BusyRefused));
        return false;
    }
    // Set only after the refusals above, so that a refused command cannot move the target of the
    // running one. Any negative slot becomes -1, as the search passes it; a slot past the end
    // becomes the last one.
    engine_.SetTargetSlot(slot >= 0 ? std::clamp(slot, 0, kModuleSlots - 1) : -1);
    return true;
}

void ModuleCommands::RunList(StepList steps) {
    runner_.Start(std::move(steps));
}

void ModuleCommands::ModuleInfoReceive(int slot) {
    if (!MayStart(slot))
        return;
    // With retries the read runs as a list of its one step, which the runner tries again.
    if (runner_.Retries() > 0)
        RunList({Steps::Exchange(QStringLiteral("ReadModuleInformation"),
                                 [this] { return info_.StartInfoRead(); })});
    else
        info_.StartInfoRead();
}

void ModuleCommands::ModuleInfoSend(int slot) {
    if (!MayStart(slot))
        return;
    // The write goes to the any-module address: every module on the port takes it. When the
    // last search found several there, the user confirms first, as for the card number change.
    if (ModulesFoundOnPort(engine_.Target().ComPort) > 1)
        RunList(Batches::ChangeCardNumber(exchanges_));
    else
        info_.StartInfoWrite();
}

// Counts table records by port number, the target's own included when it is listed; a result above
// 1 therefore means company on the port. The clamp keeps the loop inside the table for a negative
// or too large ModuleCount.
int ModuleCommands::ModulesFoundOnPort(int16_t port) const {
    const ModuleTable& table = engine_.Table();
    int found = 0;
    for (int i = 0; i < std::clamp(table.ModuleCount, 0, kModuleSlots); ++i) {
        if (table.Modules[size_t(i)].ComPort == port)
            ++found;
    }
    return found;
}

void ModuleCommands::Beckon(int slot) {
    if (MayStart(slot))
        info_.StartBeckon();
}

void ModuleCommands::Search() {
    BeginSearch(true);
}

void ModuleCommands::ProbeModules() {
    BeginSearch(false);
}

void ModuleCommands::BeginSearch(bool readFound) {
    if (!MayStart(-1))
        return;
    // The search holds the engine from its first step: other commands are refused while the
    // port list is rebuilt, and the frames are disabled before the first probe goes out.
    searchHold_.emplace(engine_);
    // The hold outlasts this function: the listing may answer later, and StartSearch is where it
    // is released.
    listing_->Then(
        [this, readFound](const QList<PortEntry>& ports) { StartSearch(ports, readFound); });
}

// The entries are kept and shown first, because Prepare works from portEntries_ and not from the
// argument.
void ModuleCommands::StartSearch(const QList<PortEntry>& ports, bool readFound) {
    ShowEntries(ports);
    std::optional<StepList> steps =
        engine_.Aborted() ? std::nullopt : search_.Prepare(portEntries_, readFound);
    // Released on every path, also after an abort or when Prepare gives no steps. A hold left in
    // place would make MayStart refuse the commands that follow.
    searchHold_.reset();
    if (steps)
        runner_.Start(std::move(*steps), [this] { search_.Abandon(); });
}

void ModuleCommands::ChangeCardNumber(int slot, std::optional<int> cardToTake) {
    if (MayStart(slot))
        RunList(Batches::ChangeCardNumber(exchanges_, cardToTake));
}

void ModuleCommands::ReadAll(int slot) {
    if (MayStart(slot))
        RunList(Batches::ReadEverything(exchanges_));
}

void ModuleCommands::SendAll(int slot) {
    if (MayStart(slot))
        RunList(Batches::SendEverything(exchanges_));
}

void ModuleCommands::Balance(int slot) {
    if (MayStart(slot))
        RunList(Batches::BridgeBalance(exchanges_));
}

// One group is a single exchange, started directly and not as a list for the runner. The same goes
// for ReceiveGroup and the two non-operate group commands.
void ModuleCommands::SendGroup(int slot, int group) {
    if (MayStart(slot))
        channels_.SendChannelGroup(group);
}

void ModuleCommands::ReceiveGroup(int slot, int group) {
    if (MayStart(slot))
        channels_.ReadChannelGroup(group);
}

void ModuleCommands::ReadChannels(int slot) {
    if (MayStart(slot))
        RunList(Batches::ReadChannels(exchanges_));
}

void ModuleCommands::NoOperateSend(int slot, int group) {
    if (MayStart(slot))
        calibration_.SendNoOperateGroup(group);
}

void ModuleCommands::NoOperateReceive(int slot, int group) {
    if (MayStart(slot))
        calibration_.ReadNoOperateGroup(group);
}

void ModuleCommands::ReadNoOperate(int slot) {
    if (MayStart(slot))
        RunList(Batches::ReadNoOperate(exchanges_));
}

void ModuleCommands::SendNoOperate(int slot) {
    if (MayStart(slot))
        RunList(Batches::SendNoOperate(exchanges_));
}

// Replaces both lists together, so that index i means the same port in portEntries_ and
// portNumbers_. It leaves the window alone, since its two callers update that in different ways.
void ModuleCommands::KeepEntries(const QList<PortEntry>& entries) {
    portEntries_ = entries;
    portNumbers_.clear();
    for (const PortEntry& entry : entries)
        portNumbers_.append(entry.Number);
}

void ModuleCommands::ShowEntries(const QList<PortEntry>& entries) {
    KeepEntries(entries);
    QStringList names;
    QList<int> numbers;
    // Names and numbers go to the window as parallel lists and must stay in step.
    for (const PortEntry& entry : entries) {
        names.append(entry.Name);
        numbers.append(entry.Number);
    }
    engine_.Window().ShowPortList(names, numbers);
}

// Lists at once and returns the number of ports. It does not go through MayStart, so the target
// slot stays as it is.
int ModuleCommands::ListSerialPorts() {
    ShowEntries(listing_->Now());
    return int(portEntries_.size());
}

// True means that a refresh was done or asked for, not that the window has changed: a late result
// may still be dropped.
bool ModuleCommands::RefreshSerialPorts(bool now) {
    // A command works from the list it started with; the search rebuilds it anyway.
    if (engine_.Aborted() || engine_.Busy() || !listing_->Lists())
        return false;
    // Keeps the command count of the moment of asking. If it was 4 and a read has since started
    // and ended, the engine is idle again but the count is 5, and the result is dropped; the busy
    // test alone would let it through.
    const auto refresh = [this, asked = commandsStarted_](const QList<PortEntry>& entries) {
        if (engine_.Aborted() || engine_.Busy() || commandsStarted_ != asked)
            return;
        KeepEntries(entries);
        engine_.Window().RefreshPortList(portEntries_);
    };
    // With `now` the list is handled before the return. Otherwise a listing already pending is not
    // doubled, and the caller gets false.
    if (now)
        refresh(listing_->Now());
    else if (!listing_->Pending())
        listing_->Then(refresh);
    else
        return false;
    return true;
}
