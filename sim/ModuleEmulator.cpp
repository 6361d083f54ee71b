#include "sim/ModuleEmulator.h"

#include "protocol/Frame.h"

namespace {

constexpr int kModels = 9;
constexpr int kDataBytes = 48; // frame offsets 6..53 of a 55-byte frame

// Option code positions, in the order the module information block carries them.
enum Option { Excitation, BalanceOpt, Ac, Gain, Filter, Hold, Zero, Adjust, Integral };

struct ModelShape {
    int channels;
    std::array<uint8_t, ModuleEmulator::kOptionCodes> options;
};

// Option codes chosen so that every setting the model has is programmable and its channel
// values below decode to real texts.
constexpr std::array<ModelShape, kModels> kModelShapes{{
    {4, {2, 1, 1, 1, 2, 1, 1, 1, 0}},  // RX-710
    {8, {2, 1, 1, 2, 1, 1, 1, 2, 1}},  // RX-720
    {16, {2, 1, 1, 4, 1, 1, 1, 2, 0}}, // RX-930
    {8, {3, 1, 1, 7, 1, 1, 1, 1, 1}},  // RX-820
    {16, {3, 1, 1, 4, 1, 1, 1, 2, 1}}, // RX-830
    {8, {2, 1, 1, 5, 3, 1, 1, 2, 0}},  // RX-720K
    {8, {3, 1, 1, 6, 4, 1, 1, 2, 1}},  // RX-920
    {8, {2, 1, 1, 6, 3, 1, 1, 2, 1}},  // RX-720M
    {16, {2, 1, 1, 7, 1, 1, 1, 2, 1}}, // RX-930M
}};

const ModelShape& ShapeOf(uint8_t type) {
    return kModelShapes[type < kModels ? type : 0];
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
    : m_card(cardNumber), m_type(typeCode) {
    SetStartValues();
}

void ModuleEmulator::SetStartValues() {
    const ModelShape& shape = ShapeOf(m_type);
    m_options = shape.options;
    m_serial = uint16_t(2000 + 111 * m_type + m_card);
    m_version = uint8_t(10 + m_type);
    for (int i = 0; i < kInfoPassThrough; ++i)
        m_infoPassThrough[size_t(i)] = uint8_t(i);

    for (int c = 0; c < kChannels; ++c) {
        ChannelBytes& ch = m_channels[size_t(c)];
        ch[0] = uint8_t(c % ExcitationSteps(m_options[Excitation]));
        Put16(&ch[1], 1000 + 100 * c);
        const int integral = m_options[Integral] != 0 ? c % 3 : 0;
        ch[3] = uint8_t((integral << 4) | (c % 2));
        ch[4] = uint8_t(c % GainSteps(m_options[Gain]));
        Put16(&ch[5], CutOffFor(m_options[Filter], c));
        ch[7] = uint8_t(c % 4);
        ch[8] = uint8_t(10 + c);
        Put16(&ch[9], 500 + 16 * c);
        ch[11] = uint8_t(c);

        ChannelBytes& no = m_noOperate[size_t(c)];
        for (int j = 0; j < 4; ++j) {
            no[size_t(j)] = uint8_t(20 + 10 * c + j);
            Put16(&no[size_t(4 + 2 * j)], 400 + 50 * c + 3 * j);
        }

        CalibrationBytes& cal = m_calibration[size_t(c)];
        cal.fill(0);
        if (m_type == kDualCalibrationType) {
            for (int j = 0; j < 11; ++j)
                Put16(&cal[size_t(2 * j)], 10000 + 100 * c + j);
        } else {
            for (int j = 0; j < 4; ++j) {
                Put16(&cal[size_t(2 * j)], 10000 + 100 * c + j);
                Put16(&cal[size_t(8 + 2 * j)], 200 + 10 * c + j);
            }
        }
    }
}

int ModuleEmulator::ChannelCount() const {
    return m_type < kModels ? ShapeOf(m_type).channels : 16;
}

bool ModuleEmulator::Accepts(uint8_t address) const {
    return address == m_card || address == kAnyModule;
}

int ModuleEmulator::CalibrationWidth() const {
    return m_type == kDualCalibrationType ? 22 : 16;
}

uint16_t ModuleEmulator::BalanceOf(int channel) const {
    if (channel < 0 || channel >= kChannels)
        return 0;
    const ChannelBytes& ch = m_channels[size_t(channel)];
    return uint16_t(ch[1] | (ch[2] << 8));
}

QByteArray ModuleEmulator::InfoData() const {
    QByteArray data(kDataBytes, '\0');
    data[0] = char(m_card);
    data[1] = char(m_serial & 0xFF);
    data[2] = char(m_serial >> 8);
    data[3] = char(m_type);
    data[4] = char(m_version);
    for (int i = 0; i < kOptionCodes; ++i)
        data[5 + i] = char(m_options[size_t(i)]);
    for (int i = 0; i < kInfoPassThrough; ++i)
        data[14 + i] = char(m_infoPassThrough[size_t(i)]);
    return data;
}

QByteArray ModuleEmulator::BlockData(uint8_t block) const {
    QByteArray data(kDataBytes, '\0');
    if (block == 0)
        return InfoData();
    if (block >= 1 && block <= 8) {
        const auto& table = block <= 4 ? m_channels : m_noOperate;
        const int first = 4 * ((block - 1) % 4);
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < kChannelBlockBytes; ++i)
                data[12 * k + i] = char(table[size_t(first + k)][size_t(i)]);
    } else if (block >= 9 && block <= 16) {
        const int first = 2 * (block - 9);
        const int width = CalibrationWidth();
        for (int h = 0; h < 2; ++h)
            for (int i = 0; i < width; ++i)
                data[width * h + i] = char(m_calibration[size_t(first + h)][size_t(i)]);
    }
    return data;
}

void ModuleEmulator::TakeInfo(const QByteArray& data) {
    m_card = At(data, 0);
    m_serial = uint16_t(At(data, 1) | (At(data, 2) << 8));
    m_type = At(data, 3);
    m_version = At(data, 4);
    for (int i = 0; i < kOptionCodes; ++i)
        m_options[size_t(i)] = At(data, 5 + i);
    for (int i = 0; i < kInfoPassThrough; ++i)
        m_infoPassThrough[size_t(i)] = At(data, 14 + i);
}

void ModuleEmulator::TakeBlock(uint8_t block, const QByteArray& data) {
    if (block == 0) {
        TakeInfo(data);
    } else if (block <= 8) {
        auto& table = block <= 4 ? m_channels : m_noOperate;
        const int first = 4 * ((block - 1) % 4);
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < kChannelBlockBytes; ++i)
                table[size_t(first + k)][size_t(i)] = At(data, 12 * k + i);
    } else {
        const int first = 2 * (block - 9);
        const int width = CalibrationWidth();
        for (int h = 0; h < 2; ++h)
            for (int i = 0; i < width; ++i)
                m_calibration[size_t(first + h)][size_t(i)] = At(data, width * h + i);
    }
}

void ModuleEmulator::Balance(uint16_t mask) {
    ++m_balanceRuns;
    // A balanced bridge lands near mid-range; the value differs per channel and per run so
    // that a read-back shows which channels took part.
    for (int k = 0; k < ChannelCount() && k < kChannels; ++k) {
        if (mask & (1u << k))
            Put16(&m_channels[size_t(k)][1], 2048 + 64 * k + m_balanceRuns);
    }
}

std::optional<QByteArray> ModuleEmulator::Answer(const QByteArray& request) {
    if (request.size() < kReadRequestBytes || At(request, 0) != kFrameStart ||
        At(request, 1) != kFrameStart)
        return std::nullopt;
    const int n = At(request, 2);
    if (n < 3 || request.size() < n + 4 || FrameChecksum(request, n) != At(request, n + 3))
        return std::nullopt;
    const uint8_t address = At(request, 3);
    const uint8_t code = At(request, 4);
    const uint8_t block = At(request, 5);
    if (!Accepts(address))
        return std::nullopt;
    const uint8_t answerCode = uint8_t(code + FrameCode::ResponseOffset);

    switch (code) {
    case FrameCode::Beckon:
        if (n != 3)
            return std::nullopt;
        return BuildRequest(m_card, answerCode, 0, InfoData());
    case FrameCode::Read:
        if (n != 3 || block > 16)
            return std::nullopt;
        return BuildRequest(m_card, answerCode, block, BlockData(block));
    case FrameCode::Write:
        if (n != 3 + kDataBytes || block > 16)
            return std::nullopt;
        TakeBlock(block, request.mid(6, kDataBytes));
        return BuildRequest(m_card, answerCode, block, BlockData(block));
    case FrameCode::Balance: {
        if (n != 6 || block != 0)
            return std::nullopt;
        const uint16_t mask = uint16_t(At(request, 7) | (At(request, 8) << 8));
        Balance(mask);
        QByteArray data;
        data.append(request.mid(6, 3));
        return BuildRequest(m_card, answerCode, 0, data);
    }
    default:
        return std::nullopt;
    }
}
