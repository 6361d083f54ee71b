#include "sim/ModuleEmulator.h"

#include "sim/SimFrame.h"

namespace {

constexpr int kDataBytes = SimFrame::kDataBytes; // frame offsets 6..53 of a 55-byte frame

// Option code positions, in the order the module information block carries them.
enum Option { Excitation, BalanceOpt, Ac, Gain, Filter, Hold, Zero, Adjust, Integral };

using OptionCodes = std::array<uint8_t, ModuleEmulator::kOptionCodes>;

// The option codes a module of each model reports, by type code: chosen so that every setting
// the model has is programmable and its channel values below decode to real texts.
constexpr std::array<OptionCodes, kModelCount> kStockOptions{{
    {2, 1, 1, 1, 2, 1, 1, 1, 0}, // RX-710
    {2, 1, 1, 2, 1, 1, 1, 2, 1}, // RX-720
    {2, 1, 1, 4, 1, 1, 1, 2, 0}, // RX-930
    {3, 1, 1, 7, 1, 1, 1, 1, 1}, // RX-820
    {3, 1, 1, 4, 1, 1, 1, 2, 1}, // RX-830
    {2, 1, 1, 5, 3, 1, 1, 2, 0}, // RX-720K
    {3, 1, 1, 6, 4, 1, 1, 2, 1}, // RX-920
    {2, 1, 1, 6, 3, 1, 1, 2, 1}, // RX-720M
    {2, 1, 1, 7, 1, 1, 1, 2, 1}, // RX-930M
}};

const OptionCodes& StockOptionsOf(uint8_t type) {
    return kStockOptions[type < kModelCount ? type : 0];
}

// How many entries the gain and excitation lists of an option code have.
int GainSteps(uint8_t code) {
    constexpr std::array<int, 8> steps{1, 4, 4, 4, 11, 4, 7, 13};
    return code < steps.size() ? steps[code] : 1;
}

int ExcitationSteps(uint8_t code) {
    constexpr std::array<int, 4> steps{1, 2, 4, 7};
    return code < steps.size() ? steps[code] : 1;
}

// A cut-off value that the filter code accepts, different for every channel.
uint16_t CutOffFor(uint8_t filterCode, int c) {
    switch (filterCode) {
    case 2:
        return uint16_t(c % 3);
    case 3:
        return uint16_t(20 + 5 * c);
    case 4:
        return uint16_t(150 + 10 * c);
    default:
        return uint16_t(100 + 10 * c);
    }
}

void Put16(uint8_t* at, uint32_t value) {
    at[0] = uint8_t(value & 0xFF);
    at[1] = uint8_t((value >> 8) & 0xFF);
}

uint8_t At(const QByteArray& bytes, int i) {
    return i >= 0 && i < bytes.size() ? uint8_t(bytes[i]) : 0;
}

} // namespace

ModuleEmulator::ModuleEmulator(uint8_t cardNumber, uint8_t typeCode)
    : card_(cardNumber), type_(typeCode) {
    SetStartValues();
}

void ModuleEmulator::SetStartValues() {
    options_ = StockOptionsOf(type_);
    serial_ = uint16_t(2000 + 111 * type_ + card_);
    version_ = uint8_t(10 + type_);
    for (int i = 0; i < kInfoPassThrough; ++i)
        infoPassThrough_[size_t(i)] = uint8_t(i);

    for (int c = 0; c < kChannels; ++c) {
        ChannelBytes& ch = channels_[size_t(c)];
        ch[0] = uint8_t(c % ExcitationSteps(options_[Excitation]));
        // Within the balance range of every version the simulator reports (0 .. 1023).
        Put16(&ch[1], 300 + 40 * c);
        const int integral = options_[Integral] != 0 ? c % 3 : 0;
        ch[3] = uint8_t((integral << 4) | (c % 2));
        ch[4] = uint8_t(c % GainSteps(options_[Gain]));
        Put16(&ch[5], CutOffFor(options_[Filter], c));
        ch[7] = uint8_t(c % 4);
        ch[8] = uint8_t(10 + c);
        Put16(&ch[9], 500 + 16 * c);
        ch[11] = uint8_t(c);

        ChannelBytes& no = noOperate_[size_t(c)];
        for (int j = 0; j < 4; ++j) {
            no[size_t(j)] = uint8_t(20 + 10 * c + j);
            Put16(&no[size_t(4 + 2 * j)], 400 + 30 * c + 3 * j);
        }
        // A module works with the adjustment pair of its present gain, so that entry of its
        // tables holds the channel's zero and gain adjustment.
        const int gain = ch[4];
        if (gain < 4) {
            no[size_t(gain)] = ch[8];
            no[size_t(4 + 2 * gain)] = ch[9];
            no[size_t(5 + 2 * gain)] = ch[10];
        }

        // The gains come first in both layouts, then the zero offsets where the layout has them.
        CalibrationBytes& cal = calibration_[size_t(c)];
        cal.fill(0);
        const CalibrationShape shape = Calibration();
        for (int j = 0; j < shape.Gains; ++j)
            Put16(&cal[size_t(2 * j)], 10000 + 100 * c + j);
        for (int j = 0; j < shape.Zeros; ++j)
            Put16(&cal[size_t(2 * (shape.Gains + j))], 200 + 10 * c + j);
    }
}

int ModuleEmulator::ChannelCount() const {
    const ModelEntry* model = ModelForCode(type_);
    return model ? model->Channels : kChannels;
}

bool ModuleEmulator::Accepts(uint8_t address) const {
    return address == card_ || address == SimFrame::kAnyCard;
}

CalibrationShape ModuleEmulator::Calibration() const {
    return CalibrationShapeOf(CapabilitiesForCode(type_).Calibration);
}

uint16_t ModuleEmulator::BalanceOf(int channel) const {
    if (channel < 0 || channel >= kChannels)
        return 0;
    const ChannelBytes& ch = channels_[size_t(channel)];
    return uint16_t(ch[1] | (ch[2] << 8));
}

QByteArray ModuleEmulator::InfoData() const {
    QByteArray data(kDataBytes, '\0');
    data[0] = char(card_);
    data[1] = char(serial_ & 0xFF);
    data[2] = char(serial_ >> 8);
    data[3] = char(type_);
    data[4] = char(version_);
    for (int i = 0; i < kOptionCodes; ++i)
        data[5 + i] = char(options_[size_t(i)]);
    for (int i = 0; i < kInfoPassThrough; ++i)
        data[14 + i] = char(infoPassThrough_[size_t(i)]);
    return data;
}

QByteArray ModuleEmulator::BlockData(uint8_t block) const {
    QByteArray data(kDataBytes, '\0');
    if (block == 0)
        return InfoData();
    if (block >= 1 && block <= 8) {
        const auto& table = block <= 4 ? channels_ : noOperate_;
        const int first = 4 * ((block - 1) % 4);
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < kChannelBlockBytes; ++i)
                data[12 * k + i] = char(table[size_t(first + k)][size_t(i)]);
    } else if (block >= 9 && block <= 16) {
        const int first = 2 * (block - 9);
        const int width = Calibration().ChannelBytes;
        for (int h = 0; h < 2; ++h)
            for (int i = 0; i < width; ++i)
                data[width * h + i] = char(calibration_[size_t(first + h)][size_t(i)]);
    }
    return data;
}

void ModuleEmulator::TakeInfo(const QByteArray& data) {
    card_ = At(data, 0);
    serial_ = uint16_t(At(data, 1) | (At(data, 2) << 8));
    type_ = At(data, 3);
    version_ = At(data, 4);
    for (int i = 0; i < kOptionCodes; ++i)
        options_[size_t(i)] = At(data, 5 + i);
    for (int i = 0; i < kInfoPassThrough; ++i)
        infoPassThrough_[size_t(i)] = At(data, 14 + i);
}

void ModuleEmulator::TakeBlock(uint8_t block, const QByteArray& data) {
    if (block == 0) {
        TakeInfo(data);
    } else if (block <= 8) {
        auto& table = block <= 4 ? channels_ : noOperate_;
        const int first = 4 * ((block - 1) % 4);
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < kChannelBlockBytes; ++i)
                table[size_t(first + k)][size_t(i)] = At(data, 12 * k + i);
    } else {
        const int first = 2 * (block - 9);
        const int width = Calibration().ChannelBytes;
        for (int h = 0; h < 2; ++h)
            for (int i = 0; i < width; ++i)
                calibration_[size_t(first + h)][size_t(i)] = At(data, width * h + i);
    }
}

void ModuleEmulator::Balance(uint16_t mask) {
    ++balanceRuns_;
    // A balanced bridge lands near mid-range (of 0 .. 1023); the value differs per channel and
    // per run, and from every start value, so that a read-back shows which channels took part.
    const int run = 1 + (balanceRuns_ - 1) % 16;
    for (int k = 0; k < ChannelCount() && k < kChannels; ++k) {
        if (mask & (1u << k))
            Put16(&channels_[size_t(k)][1], 500 + 20 * k + run);
    }
}

std::optional<QByteArray> ModuleEmulator::Answer(const QByteArray& request) {
    const SimFrame::Request heard = SimFrame::Parse(request);
    if (!heard.Whole || !Accepts(heard.Address))
        return std::nullopt;
    const uint8_t block = heard.Block;
    const uint8_t answerCode = uint8_t(heard.Code + SimFrame::kAnswerOffset);

    switch (heard.Code) {
    case SimFrame::Beckon:
        if (heard.Payload != SimFrame::kShortPayload)
            return std::nullopt;
        return SimFrame::Build(card_, answerCode, 0, InfoData());
    case SimFrame::Read:
        if (heard.Payload != SimFrame::kShortPayload || block > 16)
            return std::nullopt;
        return SimFrame::Build(card_, answerCode, block, BlockData(block));
    case SimFrame::Write:
        if (heard.Payload != SimFrame::kMaxPayload || block > 16)
            return std::nullopt;
        TakeBlock(block, heard.Data);
        return SimFrame::Build(card_, answerCode, block, BlockData(block));
    case SimFrame::Balance: {
        if (heard.Payload != SimFrame::kBalancePayload || block != 0)
            return std::nullopt;
        const uint16_t mask = uint16_t(At(heard.Data, 1) | (At(heard.Data, 2) << 8));
        Balance(mask);
        return SimFrame::Build(card_, answerCode, 0, heard.Data);
    }
    default:
        return std::nullopt;
    }
}
