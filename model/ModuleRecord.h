#pragma once

#include <array>
#include <cstdint>

#include <QString>

// A text field of the record: exactly 20 bytes in the code page of the configuration file (GBK),
// padded with spaces. The bytes are kept as they are so that a record read from a file writes
// back byte for byte, whatever the file held.
using TextField = std::array<char, 20>;

// Encodes text into GBK, cuts it at 20 bytes (never inside a character) and pads with spaces.
TextField MakeTextField(const QString& text);
// Decodes the 20 bytes of a text field; trailing spaces are kept.
QString TextFieldToString(const TextField& field);

constexpr int kChannelEntries = 17; // Channels[0..16]; entry 16 is never used
constexpr int kShownChannels = 16;  // channels a module can have
constexpr int kInfoReservedBytes = 36;
constexpr int kTableEntries = 17; // per-channel tables NoOperateZero etc.

struct ChannelRecord {
    int16_t ChannelNo = 0;
    int16_t Excitation = 0;
    int32_t Balance = 0;
    int16_t Coupling = 0;
    int16_t Gain = 0;
    int32_t CutOff = 0;
    int16_t HoldDivision = 0;
    int16_t Integral = 0;
    int32_t ZeroAdjust = 0;
    int32_t GainAdjust = 0;
    std::array<int32_t, kTableEntries> NoOperateZero{};
    std::array<int32_t, kTableEntries> NoOperateGain{};
    std::array<int32_t, kTableEntries> CalibrationZero{};
    std::array<int32_t, kTableEntries> CalibrationGain{};
    std::array<uint8_t, 132> Reserved{};
    int32_t BridgeType = 0;
    int32_t SpareValue = 0;
    float Sensitivity = 0.0f;
    float GaugeFactor = 0.0f;
    float MaxRange = 0.0f;
    int16_t IsStrain = 0; // -1 true, 0 false
    TextField Unit{};
    std::array<int16_t, kTableEntries> ChannelExtra{};
};

struct ModuleRecord {
    TextField ModelName{};
    int16_t ComPort = 0;
    int16_t CardNumber = 0;
    int16_t ChannelCount = 0;
    uint16_t Alignment26 = 0; // kept so that a loaded image writes back unchanged
    int32_t SerialNumber = 0;
    uint8_t TypeCode = 0;
    uint8_t Version = 0;
    uint8_t ExcitationType = 0;
    uint8_t BalanceType = 0;
    uint8_t ACType = 0;
    uint8_t GainType = 0;
    uint8_t FilterType = 0;
    uint8_t HoldType = 0;
    uint8_t ZeroType = 0;
    uint8_t AdjustType = 0;
    uint8_t IntegralType = 0;
    std::array<uint8_t, kInfoReservedBytes> InfoReserved{};
    uint8_t Alignment79 = 0;
    std::array<ChannelRecord, kChannelEntries> Channels{};
};

// How many channel entries are in use. ChannelCount may hold anything after a file was loaded
// (0, -5, 900); every loop over channels goes through this and never past entry 15.
int ChannelsInUse(const ModuleRecord& record);

// Booleans of the record are 16-bit: -1 true, 0 false.
constexpr int16_t kTrue16 = -1;
constexpr int16_t kFalse16 = 0;
