/*
 * Turns a record into a fixed little-endian byte image and back, so that the layout depends
 * neither on struct padding nor on the byte order of the machine. RecordToImage and ImageToRecord
 * handle the 80-byte header themselves and pass each of the 17 channel entries to WriteChannel or
 * ReadChannel with the offset where it starts. The fields go through ImageWriter and ImageReader,
 * which check no bounds, so the image must have its full size before either is used.
 */
#include "model/RecordImage.h"

#include <bit>
#include <cstring>

#include <QtEndian>

namespace {

// Channel field offsets inside the 508-byte channel image.
namespace ChannelOffset {
constexpr int ChannelNo = 0;
constexpr int Excitation = 2;
constexpr int Balance = 4;
constexpr int Coupling = 8;
constexpr int Gain = 10;
constexpr int CutOff = 12;
constexpr int HoldDivision = 16;
constexpr int Integral = 18;
constexpr int ZeroAdjust = 20;
constexpr int GainAdjust = 24;
// This table and the three after it hold 17 values of 4 bytes, 68 bytes each, so they start at 28,
// 96, 164 and 232 and end at 300, where Reserved begins.
constexpr int NoOperateZero = 28;
constexpr int NoOperateGain = 96;
constexpr int CalibrationZero = 164;
constexpr int CalibrationGain = 232;
constexpr int Reserved = 300;
constexpr int BridgeType = 432;
constexpr int SpareValue = 436;
constexpr int Sensitivity = 440;
constexpr int GaugeFactor = 444;
constexpr int MaxRange = 448;
constexpr int IsStrain = 452;
constexpr int Unit = 454;
constexpr int ChannelExtra = 474;
} // namespace ChannelOffset

// These checks tie the sizes together: 474 + 2 * 17 = 508 for a channel and 80 + 17 * 508 = 8716
// for the record. They see only where the last field ends, so an overlap or a gap between earlier
// offsets would still compile.
static_assert(ChannelOffset::ChannelExtra + 2 * kTableEntries == kChannelImageBytes);
static_assert(kRecordHeaderBytes + kChannelEntries * kChannelImageBytes == kRecordImageBytes);

// Writes into the bytes of an image that it alone holds: the array is made unshared once, not
// again for each of its some 1 700 fields.
class ImageWriter {
public:
    // The pointer is good only while the array is not resized or reallocated; RecordToImage
    // creates it at full size first.
    explicit ImageWriter(QByteArray& image) : data_(image.data()) {}

    // The type of the field decides how many bytes are written, 2 for an int16_t and 4 for an
    // int32_t, so changing a field's type in the record also changes the image.
    template <typename T> void Put(int offset, T value) { qToLittleEndian(value, data_ + offset); }
    // The bit pattern is stored, not a converted number: 2.0f is 0x40000000 and is written as 00
    // 00 00 40.
    void PutFloat(int offset, float value) { Put(offset, std::bit_cast<uint32_t>(value)); }
    // Elements follow each other without gaps, so element 3 of an int32_t table lies 12 bytes
    // after its start.
    template <typename T, size_t N> void PutArray(int offset, const std::array<T, N>& values) {
        for (size_t i = 0; i < N; ++i)
            Put(offset + int(i * sizeof(T)), values[i]);
    }
    template <size_t N> void PutBytes(int offset, const std::array<char, N>& bytes) {
        std::memcpy(data_ + offset, bytes.data(), N);
    }
    template <size_t N> void PutBytes(int offset, const std::array<uint8_t, N>& bytes) {
        std::memcpy(data_ + offset, bytes.data(), N);
    }

private:
    char* data_;
};

class ImageReader {
public:
    explicit ImageReader(const QByteArray& image) : image_(image) {}

    // T is deduced from the destination, so the field must have the same type here as when it was
    // written.
    template <typename T> void Get(int offset, T& value) const {
        value = qFromLittleEndian<T>(image_.constData() + offset);
    }
    void GetFloat(int offset, float& value) const {
        uint32_t bits = 0;
        Get(offset, bits);
        value = std::bit_cast<float>(bits);
    }
    template <typename T, size_t N> void GetArray(int offset, std::array<T, N>& values) const {
        for (size_t i = 0; i < N; ++i)
            Get(offset + int(i * sizeof(T)), values[i]);
    }
    template <typename B, size_t N> void GetBytes(int offset, std::array<B, N>& bytes) const {
        std::memcpy(bytes.data(), image_.constData() + offset, N);
    }

private:
    // A reference, not a copy: the array must outlive the reader.
    const QByteArray& image_;
};

// The offsets count from base, the start of the channel in the image. Channel 2 starts at 80 + 2 *
// 508 = 1096, so its IsStrain lies at 1096 + 452 = 1548.
void WriteChannel(ImageWriter& w, int base, const ChannelRecord& ch) {
    namespace O = ChannelOffset;
    w.Put(base + O::ChannelNo, ch.ChannelNo);
    w.Put(base + O::Excitation, ch.Excitation);
    w.Put(base + O::Balance, ch.Balance);
    w.Put(base + O::Coupling, ch.Coupling);
    w.Put(base + O::Gain, ch.Gain);
    w.Put(base + O::CutOff, ch.CutOff);
    w.Put(base + O::HoldDivision, ch.HoldDivision);
    w.Put(base + O::Integral, ch.Integral);
    w.Put(base + O::ZeroAdjust, ch.ZeroAdjust);
    w.Put(base + O::GainAdjust, ch.GainAdjust);
    w.PutArray(base + O::NoOperateZero, ch.NoOperateZero);
    w.PutArray(base + O::NoOperateGain, ch.NoOperateGain);
    w.PutArray(base + O::CalibrationZero, ch.CalibrationZero);
    w.PutArray(base + O::CalibrationGain, ch.CalibrationGain);
    w.PutBytes(base + O::Reserved, ch.Reserved);
    w.Put(base + O::BridgeType, ch.BridgeType);
    w.Put(base + O::SpareValue, ch.SpareValue);
    w.PutFloat(base + O::Sensitivity, ch.Sensitivity);
    w.PutFloat(base + O::GaugeFactor, ch.GaugeFactor);
    w.PutFloat(base + O::MaxRange, ch.MaxRange);
    w.Put(base + O::IsStrain, ch.IsStrain);
    w.PutBytes(base + O::Unit, ch.Unit);
    w.PutArray(base + O::ChannelExtra, ch.ChannelExtra);
}

// Mirrors WriteChannel field by field. A field handled in only one of the two would not survive
// the way through the image, which RecordPatch::Apply also takes.
void ReadChannel(const ImageReader& r, int base, ChannelRecord& ch) {
    namespace O = ChannelOffset;
    r.Get(base + O::ChannelNo, ch.ChannelNo);
    r.Get(base + O::Excitation, ch.Excitation);
    r.Get(base + O::Balance, ch.Balance);
    r.Get(base + O::Coupling, ch.Coupling);
    r.Get(base + O::Gain, ch.Gain);
    r.Get(base + O::CutOff, ch.CutOff);
    r.Get(base + O::HoldDivision, ch.HoldDivision);
    r.Get(base + O::Integral, ch.Integral);
    r.Get(base + O::ZeroAdjust, ch.ZeroAdjust);
    r.Get(base + O::GainAdjust, ch.GainAdjust);
    r.GetArray(base + O::NoOperateZero, ch.NoOperateZero);
    r.GetArray(base + O::NoOperateGain, ch.NoOperateGain);
    r.GetArray(base + O::CalibrationZero, ch.CalibrationZero);
    r.GetArray(base + O::CalibrationGain, ch.CalibrationGain);
    r.GetBytes(base + O::Reserved, ch.Reserved);
    r.Get(base + O::BridgeType, ch.BridgeType);
    r.Get(base + O::SpareValue, ch.SpareValue);
    r.GetFloat(base + O::Sensitivity, ch.Sensitivity);
    r.GetFloat(base + O::GaugeFactor, ch.GaugeFactor);
    r.GetFloat(base + O::MaxRange, ch.MaxRange);
    r.Get(base + O::IsStrain, ch.IsStrain);
    r.GetBytes(base + O::Unit, ch.Unit);
    r.GetArray(base + O::ChannelExtra, ch.ChannelExtra);
}

} // namespace

QByteArray RecordToImage(const ModuleRecord& record) {
    // The header fields cover bytes 0 to 79 and the channels the rest, so every zero of this fill
    // is overwritten.
    QByteArray image(kRecordImageBytes, '\0');
    ImageWriter w(image);
    w.PutBytes(0, record.ModelName);
    w.Put(20, record.ComPort);
    w.Put(22, record.CardNumber);
    w.Put(24, record.ChannelCount);
    w.Put(26, record.Alignment26);
    w.Put(28, record.SerialNumber);
    w.Put(32, record.TypeCode);
    w.Put(33, record.Version);
    w.Put(34, record.ExcitationType);
    w.Put(35, record.BalanceType);
    w.Put(36, record.ACType);
    w.Put(37, record.GainType);
    w.Put(38, record.FilterType);
    w.Put(39, record.HoldType);
    w.Put(40, record.ZeroType);
    w.Put(41, record.AdjustType);
    w.Put(42, record.IntegralType);
    // The 36 reserved bytes fill 43 to 78, and the single byte at 79 completes the header.
    w.PutBytes(43, record.InfoReserved);
    w.Put(79, record.Alignment79);
    // All 17 entries: this is the image, not a channel operation; entry 16 is stored as it is.
    for (int c = 0; c < kChannelEntries; ++c)
        WriteChannel(w, kRecordHeaderBytes + kChannelImageBytes * c, record.Channels[size_t(c)]);
    return image;
}

void ImageToRecord(const QByteArray& image, ModuleRecord& record) {
    // Extra bytes are cut off and missing ones become zero, because the reader would otherwise run
    // past the end. An image of kConfigFileBytes, 8679 bytes, gets 37 zeros: the last 3 bytes of
    // the unit in channel entry 16 and its 34 bytes of ChannelExtra.
    QByteArray padded = image.left(kRecordImageBytes);
    if (padded.size() < kRecordImageBytes)
        padded.append(QByteArray(kRecordImageBytes - padded.size(), '\0'));
    const ImageReader r(padded);
    r.GetBytes(0, record.ModelName);
    r.Get(20, record.ComPort);
    r.Get(22, record.CardNumber);
    r.Get(24, record.ChannelCount);
    r.Get(26, record.Alignment26);
    r.Get(28, record.SerialNumber);
    r.Get(32, record.TypeCode);
    r.Get(33, record.Version);
    r.Get(34, record.ExcitationType);
    r.Get(35, record.BalanceType);
    r.Get(36, record.ACType);
    r.Get(37, record.GainType);
    r.Get(38, record.FilterType);
    r.Get(39, record.HoldType);
    r.Get(40, record.ZeroType);
    r.Get(41, record.AdjustType);
    r.Get(42, record.IntegralType);
    r.GetBytes(43, record.InfoReserved);
    r.Get(79, record.Alignment79);
    for (int c = 0; c < kChannelEntries; ++c)
        ReadChannel(r, kRecordHeaderBytes + kChannelImageBytes * c, record.Channels[size_t(c)]);
}
