// Any bytes read as a configuration file over a record, then everything that shows or sends a
// record: the display converters, the gain reference, every request builder and the grid
// texts that are made without widgets.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzTarget.h"
#include "model/ConfigFile.h"
#include "model/GainReference.h"
#include "model/ModuleTable.h"
#include "model/RecordImage.h"
#include "model/SettingTexts.h"
#include "model/TypeCatalogue.h"
#include "protocol/BalanceExchange.h"
#include "protocol/CalibrationFrame.h"
#include "protocol/ChannelFrame.h"
#include "protocol/InfoFrame.h"
#include "protocol/NoOperateFrame.h"
#include "protocol/RequestRefusal.h"
#include "ui/channel/ChannelGridLayout.h"
#include "ui/parameters/CalibrationColumns.h"
#include "ui/parameters/NoOperateColumns.h"

namespace {

// A request as the line carries it: AA AA, N, N bytes, the sum of those N bytes.
void CheckFrame(const QByteArray& frame, const char* what) {
    FUZZ_CHECK(frame.size() >= 7, what);
    FUZZ_CHECK(uint8_t(frame[0]) == 0xAA && uint8_t(frame[1]) == 0xAA, what);
    const int n = uint8_t(frame[2]);
    FUZZ_CHECK(frame.size() == n + 4, what);
    unsigned sum = 0;
    for (int i = 3; i < n + 3; ++i)
        sum += uint8_t(frame[i]);
    FUZZ_CHECK(uint8_t(frame[n + 3]) == (sum & 0xFF), what);
}

void CheckBuilt(const BuiltRequest& request, const char* what) {
    FUZZ_CHECK(request.Built() != request.Frame.isEmpty(), what);
    if (request.Built())
        CheckFrame(request.Frame, what);
}

constexpr UiLanguage kLanguages[] = {UiLanguage::Chinese, UiLanguage::English};

// Every request the record can give, each a well formed frame or a refusal with a text in
// both languages.
void BuildEveryRequest(const ModuleRecord& record) {
    if (const auto info = InfoWriteRequest(record))
        CheckFrame(*info, "information write request");
    const auto refused = [](const BuiltRequest& r) {
        for (UiLanguage language : kLanguages)
            FUZZ_CHECK(!RefusalText(r.Refusal, language).isEmpty(), "refusal has a text");
    };
    for (int group = -1; group <= 4; ++group) {
        for (const ChannelRequest& r :
             {ChannelReadRequest(record, group), ChannelWriteRequest(record, group)}) {
            FUZZ_CHECK(r.Ok() != r.Frame.isEmpty(), "channel request is a frame or a fault");
            if (r.Ok()) {
                CheckFrame(r.Frame, "channel request");
            } else {
                for (UiLanguage language : kLanguages)
                    FUZZ_CHECK(!ChannelRequestFaultText(r, language).isEmpty(), "fault has a text");
            }
        }
        for (const BuiltRequest& r :
             {NoOperateReadRequest(record, group), NoOperateWriteRequest(record, group)}) {
            CheckBuilt(r, "non-operate request");
            if (!r.Built())
                refused(r);
        }
    }
    for (int group = -1; group <= 8; ++group) {
        for (const BuiltRequest& r :
             {CalibrationReadRequest(record, group), CalibrationWriteRequest(record, group)}) {
            CheckBuilt(r, "calibration request");
            if (!r.Built())
                refused(r);
        }
    }
    if (const auto balance = BalanceRequest(record, int32_t(record.SerialNumber)))
        CheckFrame(*balance, "balance request");
}

// The texts that differ by language: every converter, every cell of the channel grid, the
// column headings of the parameter grids and the channel frame's caption.
void ShowTexts(const ModuleRecord& record, UiLanguage language) {
    using Converter = QString (*)(const ModuleRecord&, int, UiLanguage);
    static constexpr Converter converters[] = {
        ExcitationText,  BalanceText,     CouplingText,   GainText,     CutOffText,
        HoldText,        ZeroAdjustText,  GainAdjustText, IntegralText, BridgeTypeText,
        GaugeFactorText, SensitivityText, MaxRangeText,   UnitText,     ObjectTypeText};
    for (int channel = 0; channel < kShownChannels; ++channel) {
        for (Converter convert : converters)
            convert(record, channel, language);
        for (int column = -1; column <= 17; ++column)
            ChannelCellText(record, channel, column, language);
    }
    for (int col = 0; col <= kNoOperateGridColumns; ++col) {
        if (const auto column = NoOperateColumnOf(col))
            NoOperateHeader(*column, language);
    }
    const int calibrationColumns = CalibrationGridColumns(record);
    for (int col = 0; col <= calibrationColumns; ++col) {
        if (const auto column = CalibrationColumnOf(record, col))
            CalibrationHeader(*column, language);
    }
    ChannelFrameCaption(record, language);
}

// What is the same in both languages: the ranges, the gain reference, the cells of the
// parameter grids and the sensor columns, once per record.
void ShowNumbers(const ModuleRecord& record) {
    const int inUse = ChannelsInUse(record);
    FUZZ_CHECK(inUse >= 0 && inUse <= kShownChannels, "channels in use within 0..16");
    const int gains = std::max<int>(1, ReferenceGainList(record.GainType).size());
    const int calibrationColumns = CalibrationGridColumns(record);
    for (int channel = 0; channel < kShownChannels; ++channel) {
        RangeCellText(record, channel, ChannelRange(record, channel));
        ExcitationValue(record, channel);
        GainValue(record, channel);
        const int gain = ChosenGain(record, channel);
        FUZZ_CHECK(gain >= 0 && gain < gains, "the chosen gain is an entry of the gain list");
        const ChannelRecord& ch = record.Channels[size_t(channel)];
        for (int col = 0; col <= kNoOperateGridColumns; ++col) {
            if (const auto column = NoOperateColumnOf(col))
                NoOperateCellText(ch, *column);
        }
        for (int col = 0; col <= calibrationColumns; ++col) {
            if (const auto column = CalibrationColumnOf(record, col)) {
                FUZZ_CHECK(col < calibrationColumns, "a calibration column inside the grid");
                CalibrationCellText(ch, *column);
            }
        }
    }
    ShowChnSensor(record, 0, kShownChannels + 1);
    ModuleRecord changed = record;
    CalcChnRange(changed, 0, kShownChannels + 1);
    for (int channel = -1; channel <= kShownChannels; ++channel)
        ChangeChnGain(changed, channel);
}

} // namespace

int FuzzOne(const uint8_t* data, size_t size) {
    // In memory where the machine has it: the file system is not what is tested here.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/tarvex-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/tarvex-fuzz-XXXXXX"));
    static const QString path = dir.filePath(QStringLiteral("fuzz.cfg"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "temporary file");
        FUZZ_CHECK(file.write(bytes) == bytes.size(), "temporary file written");
    }
    // The record of start-up and its image, made once: its text fields go through the code page
    // converter.
    static const ModuleRecord startUp = [] {
        ModuleTable t;
        t.InitialiseModules();
        return t.Current();
    }();
    static const QByteArray before = RecordToImage(startUp);
    ModuleRecord record = startUp;
    const ConfigReadResult read = ReadConfigFile(path, record);
    FUZZ_CHECK(read.Opened && !read.ReadFailed, "a regular file is read");
    const int expected = std::min<int>(int(size), kConfigFileBytes);
    FUZZ_CHECK(read.BytesRead == expected, "the file is read up to its image's length");
    const QByteArray after = RecordToImage(record);
    FUZZ_CHECK(after.left(expected) == bytes.left(expected),
               "the record holds the file's bytes exactly");
    FUZZ_CHECK(after.mid(expected) == before.mid(expected),
               "bytes the file does not supply keep the record's values");

    ShowNumbers(record);
    for (UiLanguage language : kLanguages)
        ShowTexts(record, language);
    BuildEveryRequest(record);
    FUZZ_CHECK(RecordToImage(record) == after, "showing or sending changed the record");
    return 0;
}
