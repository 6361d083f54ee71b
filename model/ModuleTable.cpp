/*
 * Gives the slots of the module table their common start-up values and turns the shared module
 * index into one that always lies inside the table.
 */
#include "model/ModuleTable.h"

#include <algorithm>

ModuleTable::ModuleTable() = default;

// Only the fields listed here are set. Integral, the calibration tables, the reserved bytes and
// channel entry 16 keep what they hold, so a later call is not a full reset.
void ModuleTable::InitialiseModules() {
    for (ModuleRecord& r : Modules) {
        r.ModelName = MakeTextField(QStringLiteral("RX-930"));
        r.CardNumber = 0;
        r.ChannelCount = 16;
        r.ComPort = 1;
        r.SerialNumber = 0;
        r.TypeCode = 2;
        r.Version = 0;
        r.ExcitationType = 1;
        r.BalanceType = 0;
        r.ACType = 1;
        r.GainType = 2;
        r.FilterType = 1;
        r.HoldType = 1;
        r.ZeroType = 0;
        r.AdjustType = 0;
        r.IntegralType = 0;
        for (int c = 0; c < kShownChannels; ++c) {
            ChannelRecord& ch = r.Channels[size_t(c)];
            ch.ChannelNo = int16_t(c);
            ch.Excitation = 0;
            ch.Balance = 0;
            ch.Coupling = 1;
            ch.Gain = 0;
            ch.CutOff = 100;
            ch.HoldDivision = 0;
            ch.ZeroAdjust = 0;
            ch.GainAdjust = 0;
            ch.BridgeType = 0;
            ch.SpareValue = 120;
            ch.Sensitivity = 2.0f;
            ch.GaugeFactor = 2.0f;
            ch.MaxRange = 500000.0f;
            ch.IsStrain = kTrue16;
            ch.Unit = MakeTextField(QString::fromUtf8("με"));
            for (int i = 0; i < 16; ++i) {
                ch.NoOperateZero[size_t(i)] = 0;
                ch.NoOperateGain[size_t(i)] = 0;
            }
        }
    }
}

// CurrentModule itself is left as it is: -1 selects slot 0 and 40 selects slot 32, so Current()
// cannot index outside Modules.
int ModuleTable::CurrentSlot() const {
    return std::clamp<int>(CurrentModule, 0, kModuleSlots - 1);
}
