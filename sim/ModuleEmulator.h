#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include <QByteArray>

#include "model/TypeCatalogue.h"

// One module on the bus as the bus sees it: it holds its blocks as the bytes that travel and
// answers every request of the protocol the way a module does. Requests it cannot take (a bad
// checksum, a card number that is not its own, a code or block it does not know) get no answer.
class ModuleEmulator {
public:
    static constexpr int kChannels = kShownChannels;
    static constexpr int kChannelBlockBytes = 12;
    // Room for the wider of the two calibration layouts.
    static constexpr int kCalibrationBytes =
        std::max(CalibrationShapeOf(CalibrationLayout::Rx820).ChannelBytes,
                 CalibrationShapeOf(CalibrationLayout::Standard).ChannelBytes);
    static constexpr int kOptionCodes = 9;
    static constexpr int kInfoPassThrough = 34;

    // A module of the given model (type code 0..8; any other code is kept, with the options of
    // the RX-710 and 16 channels) with start values that differ per channel and per model.
    ModuleEmulator(uint8_t cardNumber, uint8_t typeCode);

    // The answer to one whole request frame, or nothing. A request to 0xFF is taken by every
    // module; the caller decides who else hears it.
    std::optional<QByteArray> Answer(const QByteArray& request);

    // Whether this module takes a request sent to this address.
    bool Accepts(uint8_t address) const;

    uint8_t CardNumber() const { return card_; }
    uint8_t TypeCode() const { return type_; }
    int ChannelCount() const;
    uint16_t SerialNumber() const { return serial_; }
    uint8_t Version() const { return version_; }
    const std::array<uint8_t, kOptionCodes>& OptionCodes() const { return options_; }

    // The 48 data bytes (frame offsets 6..53) that the module sends for a block 0..16.
    QByteArray BlockData(uint8_t block) const;

    // Channel values as the module holds them (channel index 0..15).
    uint16_t BalanceOf(int channel) const;
    // How many balance requests the module has carried out.
    int BalanceRuns() const { return balanceRuns_; }

private:
    using ChannelBytes = std::array<uint8_t, kChannelBlockBytes>;
    using CalibrationBytes = std::array<uint8_t, kCalibrationBytes>;

    void SetStartValues();
    QByteArray InfoData() const;
    void TakeInfo(const QByteArray& data);
    void TakeBlock(uint8_t block, const QByteArray& data);
    CalibrationShape Calibration() const;
    void Balance(uint16_t mask);

    uint8_t card_;
    uint8_t type_;
    uint16_t serial_ = 0;
    uint8_t version_ = 0;
    std::array<uint8_t, kOptionCodes> options_{};
    std::array<uint8_t, kInfoPassThrough> infoPassThrough_{};
    std::array<ChannelBytes, kChannels> channels_{};
    std::array<ChannelBytes, kChannels> noOperate_{};
    std::array<CalibrationBytes, kChannels> calibration_{};
    int balanceRuns_ = 0;
};
