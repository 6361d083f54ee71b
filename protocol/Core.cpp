/*
 * Builds the core's parts in the order they depend on each other, link before engine and engine
 * before commands, and passes the signals of the engine and the batch runner on as its own. The
 * constructors differ in whether the link is made here or borrowed, and in where the port list
 * comes from. Each ends in Forward, which needs both the engine and the commands to exist. The
 * lookups at the end read the module table and the port list.
 */
#include "protocol/Core.h"

#include <algorithm>

#include "serial/AnyPortLink.h"

Core::Core(ExchangeTiming timing, QObject* parent)
    : QObject(parent), ownLink_(std::make_unique<AnyPortLink>(ports_)), link_(ownLink_.get()) {
    engine_ = std::make_unique<ExchangeEngine>(table_, *link_, timing);
    commands_ = std::make_unique<ModuleCommands>(*engine_, ports_);
    Forward();
}

Core::Core(std::function<QList<PortEntry>(PortRegistry&)> listPorts, ExchangeTiming timing,
           QObject* parent)
    : QObject(parent), ownLink_(std::make_unique<AnyPortLink>(ports_)), link_(ownLink_.get()) {
    engine_ = std::make_unique<ExchangeEngine>(table_, *link_, timing);
    // The wrapper binds the caller's function to this core's own ports_, the registry that its
    // link was made with.
    commands_ = std::make_unique<ModuleCommands>(
        *engine_, [this, listPorts = std::move(listPorts)] { return listPorts(ports_); });
    Forward();
}

Core::Core(SerialLink& link, PortListing::Query query, PortListing::Numbering numbering,
           ExchangeTiming timing, QObject* parent)
    : QObject(parent), link_(&link) {
    engine_ = std::make_unique<ExchangeEngine>(table_, *link_, timing);
    commands_ = std::make_unique<ModuleCommands>(*engine_, std::move(query), std::move(numbering));
    Forward();
}

Core::Core(SerialLink& link, ModuleCommands::PortLister listPorts, ExchangeTiming timing,
           QObject* parent)
    : QObject(parent), link_(&link) {
    engine_ = std::make_unique<ExchangeEngine>(table_, *link_, timing);
    commands_ = std::make_unique<ModuleCommands>(*engine_, std::move(listPorts));
    Forward();
}

Core::~Core() {
    // The commands' runner refers to the engine, the engine to the link.
    commands_.reset();
    engine_.reset();
}

void Core::Forward() {
    connect(engine_.get(), &ExchangeEngine::BusyChanged, this, &Core::BusyChanged);
    connect(engine_.get(), &ExchangeEngine::Frame, this, &Core::Frame);
    connect(engine_.get(), &ExchangeEngine::RecordChanged, this, &Core::RecordChanged);
    connect(engine_.get(), &ExchangeEngine::Problem, this, &Core::Problem);
    connect(&commands_->Runner(), &BatchRunner::Progress, this, &Core::Progress);
    connect(&commands_->Runner(), &BatchRunner::Finished, this, &Core::Finished);
}

int Core::SlotFor(int16_t port, int card) {
    // The clamp keeps the loop inside the array whatever count the table holds.
    const int found = std::clamp(table_.ModuleCount, 0, kModuleSlots);
    for (int i = 0; i < found; ++i) {
        const ModuleRecord& record = table_.Modules[size_t(i)];
        if (record.ComPort == port && record.CardNumber == card)
            return i;
    }
    // With 3 modules found this is slot 3; with a full table the last module's port and card are
    // overwritten. ModuleCount is not raised, so the next module that is not listed gets the same
    // slot.
    const int slot = std::min(found, kModuleSlots - 1);
    ModuleRecord& record = table_.Modules[size_t(slot)];
    record.ComPort = port;
    record.CardNumber = int16_t(card);
    return slot;
}

QString Core::PortDevice(int16_t port) const {
    for (const PortEntry& entry : commands_->PortEntries()) {
        if (entry.Number == port && !entry.Device.isEmpty())
            return entry.Device;
    }
    // Reached when the commands' list has no named device for the port; the registry is asked
    // next.
    const QString device = ports_.DeviceFor(port);
    return device.isEmpty() ? QString::number(port) : device;
}
