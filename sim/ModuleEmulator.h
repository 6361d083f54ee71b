#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QByteArray>

// One module on the bus as the bus sees it: it holds its blocks as the bytes that travel and
// answers every request of the protocol the way a module does. Requests it cannot take (a bad
// checksum, a card number that is not its own, a code or block it does not know) get no answer.
class ModuleEmulator {
public:
    static constexpr int kChannels = 16;
    static constexpr int kChannelBlockBytes = 12;
    static constexpr int kCalibrationBytes = 22; // the wider RX-820 layout; others use 16
    static constexpr int kOptionCodes = 9;
    static constexpr int kInfoPassThrough = 34;
    static constexpr uint8_t kDualCalibrationType = 3;

    // A module of the given model (type code 0..8; any other code is kept, with the options of
    // the RX-710 and 16 channels)
    // with start values that differ per channel and per model.
    ModuleEmulator(uint8_t cardNumber, uint8_t typeCode);

    // The answer to one whole request frame, or nothing. A request to 0xFF is taken by every
    // module; the caller decides who else hears it.
    std::optional<QByteArray> Answer(const QByteArray& request);

    // Whether this module takes a request sent to this address.
    bool Accepts(uint8_t address) const;

    uint8_t CardNumber() const { return m_card; }
    uint8_t TypeCode() const { return m_type; }
    int ChannelCount() const;
    uint16_t SerialNumber() const { return m_serial; }
    uint8_t Version() const { return m_version; }
    const std::array<uint8_t, kOptionCodes>& OptionCodes() const { return m_options; }

    // The 48 data bytes (frame offsets 6..53) that the module sends for a block 0..16.
    QByteArray BlockData(uint8_t block) const;

    // Channel values as the module holds them (channel index 0..15).
    uint16_t BalanceOf(int channel) const;
    // How many balance requests the module has carried out.
    int BalanceRuns() const { return m_balanceRuns; }

    void SetCardNumber(uint8_t card) { m_card = card; }
    void SetSerialNumber(uint16_t serial) { m_serial = serial; }
    void SetOptionCodes(const std::array<uint8_t, kOptionCodes>& codes) { m_options = codes; }

private:
    using ChannelBytes = std::array<uint8_t, kChannelBlockBytes>;
    using CalibrationBytes = std::array<uint8_t, kCalibrationBytes>;

    void SetStartValues();
    QByteArray InfoData() const;
    void TakeInfo(const QByteArray& data);
    void TakeBlock(uint8_t block, const QByteArray& data);
    int CalibrationWidth() const;
    void Balance(uint16_t mask);

    uint8_t m_card;
    uint8_t m_type;
    uint16_t m_serial = 0;
    uint8_t m_version = 0;
    std::array<uint8_t, kOptionCodes> m_options{};
    std::array<uint8_t, kInfoPassThrough> m_infoPassThrough{};
    std::array<ChannelBytes, kChannels> m_channels{};
    std::array<ChannelBytes, kChannels> m_noOperate{};
    std::array<CalibrationBytes, kChannels> m_calibration{};
    int m_balanceRuns = 0;
};
