#pragma once

#include <array>
#include <cstdint>

#include "model/ModuleRecord.h"
#include "model/UiLanguage.h"

constexpr int kModuleSlots = 33;

// The module table and the module-level values that several parts of the program share.
// Created once by the program and passed by reference.
class ModuleTable {
public:
    ModuleTable();

    std::array<ModuleRecord, kModuleSlots> Modules{};
    int32_t CurrentModule = 0; // always 0..32
    int32_t ModuleCount = 0;
    bool Searching = false;
    std::array<int32_t, kModuleSlots> BalanceMask{};
    UiLanguage Language = UiLanguage::English;

    // Gives all 33 records their start-up values.
    void InitialiseModules();

    ModuleRecord& Current() { return Modules[CurrentSlot()]; }
    const ModuleRecord& Current() const { return Modules[CurrentSlot()]; }
    bool Chinese() const { return Language == UiLanguage::Chinese; }

private:
    int CurrentSlot() const;
};
