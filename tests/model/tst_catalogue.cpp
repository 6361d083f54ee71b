/*
 * Pins down what follows from a module's type code: the name, channel count and option codes
 * written into a record, the texts listed for each option, and the calibration layout, balance
 * limit and filter groups. Apart from optionCodeAccess and cardNumbers, the tests come in pairs: a
 * _data method fills a table, and the method of the same name fetches each row by column name and
 * compares. Column names and types must therefore agree between the two. Tests that need a record
 * build their own, so no state passes from one to another. Several tables also hold codes that
 * belong to no model, since a record's type byte can carry them.
 */
#include <QtTest>

#include "model/RecordImage.h"
#include "model/TypeCatalogue.h"

// Table columns pass through Qt's meta-type system, so an enum used as a column has to be known
// there.
Q_DECLARE_METATYPE(OptionKind)
Q_DECLARE_METATYPE(CalibrationLayout)

namespace {

// A record whose option codes are all 9, so that codes a setter leaves alone are visible.
ModuleRecord MarkedRecord() {
    // The braces set everything else to zero. No row of setModelType expects a setter to write 9,
    // so a field that still holds 9 was not touched.
    ModuleRecord r{};
    r.ExcitationType = r.BalanceType = r.ACType = r.GainType = r.FilterType = 9;
    r.HoldType = r.ZeroType = r.AdjustType = r.IntegralType = 9;
    return r;
}

// Cuts at the bar, so an entry that contains commas stays whole.
QStringList Split(const char* utf8) {
    return QString::fromUtf8(utf8).split(QLatin1Char('|'));
}

} // namespace

// QtTest runs the private slots as tests and calls each _data method before its partner, which
// then runs once per row.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    // Names are padded with spaces to 20 characters. Only codes 5, 6 and 7 expect option codes to
    // be written: 5 sets gain 5 and filter 3, and leaves excitation and balance at 9.
    void setModelType_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("channels");
        // Excitation, Balance, Gain, Filter after the setter; 9 = left alone.
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("0") << 0 << QByteArray("RX-710              ") << 4
                           << QList<int>{9, 9, 9, 9};
        QTest::newRow("1") << 1 << QByteArray("RX-720              ") << 8
                           << QList<int>{9, 9, 9, 9};
        QTest::newRow("2") << 2 << QByteArray("RX-930              ") << 16
                           << QList<int>{9, 9, 9, 9};
        QTest::newRow("3") << 3 << QByteArray("RX-820              ") << 8
                           << QList<int>{9, 9, 9, 9};
        QTest::newRow("4") << 4 << QByteArray("RX-830              ") << 16
                           << QList<int>{9, 9, 9, 9};
        QTest::newRow("5") << 5 << QByteArray("RX-720K             ") << 8
                           << QList<int>{9, 9, 5, 3};
        // The one row whose setter writes excitation and balance; here it is the gain that keeps
        // its mark.
        QTest::newRow("6") << 6 << QByteArray("RX-920              ") << 8
                           << QList<int>{3, 2, 9, 4};
        QTest::newRow("7") << 7 << QByteArray("RX-720M             ") << 8
                           << QList<int>{9, 9, 6, 3};
        QTest::newRow("8") << 8 << QByteArray("RX-930M             ") << 16
                           << QList<int>{9, 9, 9, 9};
    }
    void setModelType() {
        QFETCH(int, code);
        QFETCH(QByteArray, name);
        QFETCH(int, channels);
        QFETCH(QList<int>, codes);
        // Starting from marks instead of zeros tells a setter that writes 0 from one that writes
        // nothing.
        ModuleRecord r = MarkedRecord();
        SetModelType(r, code);
        // Takes all 20 bytes whatever they hold, so the padding is compared along with the name.
        QCOMPARE(QByteArray(r.ModelName.data(), 20), name);
        QCOMPARE(int(r.ChannelCount), channels);
        QCOMPARE(int(r.TypeCode), code);
        QCOMPARE((QList<int>{r.ExcitationType, r.BalanceType, r.GainType, r.FilterType}), codes);
        // No model's setter may touch these five, so each keeps its 9 in every row.
        QCOMPARE((QList<int>{r.ACType, r.HoldType, r.ZeroType, r.AdjustType, r.IntegralType}),
                 (QList<int>{9, 9, 9, 9, 9}));
    }

    // Just past the last model, far past it and below zero, so both ends of the range are tried.
    void unknownCodeHasNoSetter_data() {
        QTest::addColumn<int>("code");
        QTest::newRow("first code after the models") << kModelCount;
        QTest::newRow("200") << 200;
        QTest::newRow("-1") << -1;
    }
    void unknownCodeHasNoSetter() {
        QFETCH(int, code);
        ModuleRecord r = MarkedRecord();
        // Neither value belongs to a model, whose channel counts are 4, 8 or 16, so even a partial
        // write would change the image.
        r.ModelName = MakeTextField(QStringLiteral("kept"));
        r.ChannelCount = 5;
        // Comparing whole images finds a change in any stored field, not just in the two set
        // above.
        const QByteArray before = RecordToImage(r);
        SetModelType(r, code);
        QCOMPARE(RecordToImage(r), before);
        // An unknown code is reported by an empty name and zero channels, which callers have to
        // expect.
        QCOMPARE(ModelNameForCode(code), QString());
        QCOMPARE(ChannelCountForCode(code), 0);
    }

    // The order of the texts matters as much as their wording, because an entry's position is the
    // code kept in the record. Gain code 3, for example, is the fourth entry, 1,10,100,1000. The
    // text for unrecognised codes comes last in each list.
    void optionEntries_data() {
        QTest::addColumn<OptionKind>("kind");
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("models en") << OptionKind::ModuleType << UiLanguage::English
                                   << Split("RX-710|RX-720|RX-930|RX-820|RX-830|RX-720K|RX-920|"
                                            "RX-720M|RX-930M|Unknown");
        QTest::newRow("models zh") << OptionKind::ModuleType << UiLanguage::Chinese
                                   << Split("RX-710|RX-720|RX-930|RX-820|RX-830|RX-720K|RX-920|"
                                            "RX-720M|RX-930M|未知");
        QTest::newRow("excitation zh")
            << OptionKind::Excitation << UiLanguage::Chinese
            << QStringList{QString::fromUtf8("无"), QString::fromUtf8("4mA恒流源"),
                           QStringLiteral("10V,5.0V,2.5V,1.25V"),
                           QString::fromUtf8("4mA,100uA,10V,5.0V,2.5V,1.25V,断开"),
                           QString::fromUtf8("未知")};
        QTest::newRow("excitation en")
            << OptionKind::Excitation << UiLanguage::English
            << QStringList{QStringLiteral("No"), QStringLiteral("4mA"),
                           QStringLiteral("10V,5.0V,2.5V,1.25V"),
                           QStringLiteral("4mA,100uA,10V,5.0V,2.5V,1.25V,Open"),
                           QStringLiteral("Unknown")};
        QTest::newRow("balance zh")
            << OptionKind::Balance << UiLanguage::Chinese << Split("无|有|未知");
        QTest::newRow("ac en") << OptionKind::AC << UiLanguage::English << Split("No|Yes|Unknown");
        QTest::newRow("hold en") << OptionKind::Hold << UiLanguage::English
                                 << Split("No|Yes|Unknown");
        QTest::newRow("zero zh") << OptionKind::Zero << UiLanguage::Chinese << Split("无|有|未知");
        QTest::newRow("integral en")
            << OptionKind::Integral << UiLanguage::English << Split("No|Yes|Unknown");
        // The gain codes expected in setModelType point into this list: 5 for the RX-720K is
        // 500,1000,2500,5000, and 6 for the RX-720M is 1,2,5,10,20,50,100.
        QTest::newRow("gain en")
            << OptionKind::Gain << UiLanguage::English
            << QStringList{QStringLiteral("No"),
                           QStringLiteral("1,2,4,8"),
                           QStringLiteral("1,2,5,10"),
                           QStringLiteral("1,10,100,1000"),
                           QStringLiteral("1,2,5,10,100,200,500,1000,2000,5000,10000"),
                           QStringLiteral("500,1000,2500,5000"),
                           QStringLiteral("1,2,5,10,20,50,100"),
                           QStringLiteral("1,2,5,10,20,50,100,200,500,1000,2000,5000,10000"),
                           QStringLiteral("Unknown")};
        QTest::newRow("filter zh") << OptionKind::Filter << UiLanguage::Chinese
                                   << QStringList{QString::fromUtf8("无"),
                                                  QString::fromUtf8("连续截止频率"),
                                                  QString::fromUtf8("直通,10Hz,1KHz"),
                                                  QString::fromUtf8("50k连续"),
                                                  QString::fromUtf8("30k连续"),
                                                  QString::fromUtf8("未知")};
        // The filter codes in setModelType resolve here too: 3 for the RX-720K and RX-720M is 50k,
        // and 4 for the RX-920 is 30k.
        QTest::newRow("filter en") << OptionKind::Filter << UiLanguage::English
                                   << QStringList{QStringLiteral("No"),
                                                  QStringLiteral("Continue"),
                                                  QStringLiteral("Bypass,10Hz,1KHz"),
                                                  QStringLiteral("50k"),
                                                  QStringLiteral("30k"),
                                                  QStringLiteral("Unknown")};
        // The entries do not run by size: code 1 is 10 bits, 2 is 12 and 3 is 8. Sorting them
        // would change what stored codes mean.
        QTest::newRow("adjust zh")
            << OptionKind::Adjust << UiLanguage::Chinese << Split("无|10位|12位|8位|未知");
        QTest::newRow("adjust en")
            << OptionKind::Adjust << UiLanguage::English
            << QStringList{QStringLiteral("No"), QStringLiteral("10 bit"), QStringLiteral("12 bit"),
                           QStringLiteral("8 bit"), QStringLiteral("Unknown")};
    }
    void optionEntries() {
        QFETCH(OptionKind, kind);
        QFETCH(UiLanguage, language);
        QFETCH(QStringList, entries);
        QCOMPARE(OptionEntries(kind, language), entries);
        // The last index belongs to the text for unrecognised codes; with the nine gain entries it
        // is 8.
        QCOMPARE(LastEntry(kind), entries.size() - 1);
    }

    // A code within the list maps to itself and one outside it to the last entry. Balance has
    // entries 0 to 2, so code 1 gives 1 and code 3 gives 2.
    void entryForCode_data() {
        QTest::addColumn<OptionKind>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("entry");
        QTest::newRow("gain 12 shows unknown") << OptionKind::Gain << 12 << 8;
        QTest::newRow("gain 7") << OptionKind::Gain << 7 << 7;
        // Codes 8 and 12 both show as entry 8, so the stored code cannot be recovered from the
        // entry on display.
        QTest::newRow("gain 8 is the unknown entry") << OptionKind::Gain << 8 << 8;
        // The unknown entry follows the models.
        QTest::newRow("first type after the models")
            << OptionKind::ModuleType << kModelCount << kModelCount;
        QTest::newRow("type 200") << OptionKind::ModuleType << 200 << kModelCount;
        // The highest code that names a model, the RX-930M, still maps to itself.
        QTest::newRow("type 8") << OptionKind::ModuleType << 8 << 8;
        QTest::newRow("excitation 4") << OptionKind::Excitation << 4 << 4;
        QTest::newRow("excitation 255") << OptionKind::Excitation << 255 << 4;
        QTest::newRow("balance 1") << OptionKind::Balance << 1 << 1;
        QTest::newRow("balance 3") << OptionKind::Balance << 3 << 2;
        QTest::newRow("filter 5") << OptionKind::Filter << 5 << 5;
        QTest::newRow("adjust 0") << OptionKind::Adjust << 0 << 0;
        // A negative code must not serve as an index; Integral has entries 0 to 2, so -1 gives 2
        // like any other unrecognised code.
        QTest::newRow("negative") << OptionKind::Integral << -1 << 2;
    }
    void entryForCode() {
        QFETCH(OptionKind, kind);
        QFETCH(int, code);
        QFETCH(int, entry);
        QCOMPARE(EntryForCode(kind, code), entry);
    }

    // Choosing an entry stores its position, the unrecognised-code entries included.
    void optionCodeAccess() {
        // All codes start at 0, which the check of Hold at the end relies on.
        ModuleRecord r{};
        SetOptionCode(r, OptionKind::ModuleType, LastEntry(OptionKind::ModuleType));
        SetOptionCode(r, OptionKind::Excitation, LastEntry(OptionKind::Excitation));
        SetOptionCode(r, OptionKind::Integral, 1);
        // The unrecognised entry is stored as its own position, kModelCount for the type and 4 for
        // excitation. Reading it back gives that same entry again.
        QCOMPARE(r.TypeCode, uint8_t(kModelCount));
        QCOMPARE(r.ExcitationType, uint8_t(4));
        QCOMPARE(r.IntegralType, uint8_t(1));
        QCOMPARE(OptionCodeOf(r, OptionKind::Excitation), 4);
        // Hold was never set, so it must still read 0; a value here would mean that another option
        // was written to the wrong field.
        QCOMPARE(OptionCodeOf(r, OptionKind::Hold), 0);
    }

    // One entry for each value of a byte, with the index equal to the card number, checked at both
    // ends and at 17.
    void cardNumbers() {
        const QStringList entries = CardNumberEntries();
        QCOMPARE(entries.size(), 256);
        QCOMPARE(entries.first(), QStringLiteral("0"));
        QCOMPARE(entries.at(17), QStringLiteral("17"));
        QCOMPARE(entries.last(), QStringLiteral("255"));
    }

    // What the code asks of each model; the unrecognised codes answer as "any other model".
    void capabilities_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("rx820Layout");
        QTest::addColumn<bool>("automaticBalance");
        // Widths of the tick, range and unit columns; the reference caption goes with them.
        QTest::addColumn<QList<int>>("gridWidths");
        QTest::addColumn<bool>("clickEditsReference");
        QTest::addColumn<bool>("moduleWide");
        QTest::addColumn<bool>("adjustmentPerGain");
        // The channels, counted from 1, that share a filter; empty when each has its own.
        QTest::addColumn<QString>("cutOffGroups");
        // In the order tick, range, unit. Zeros go with the models that have no automatic balance;
        // the RX-820 and RX-830 share the other set.
        const QList<int> none{0, 0, 0};
        const QList<int> reference{800, 900, 500};
        // The only row that expects a separate adjustment entry for each gain.
        QTest::newRow("RX-710") << 0 << false << false << none << false << false << true << "";
        QTest::newRow("RX-720") << 1 << false << false << none << false << false << false << "";
        // The only row with shared filters. Each half of eight channels splits into groups of
        // three, three and two, and the pattern starts again at channel 9.
        QTest::newRow("RX-930") << 2 << false << false << none << false << false << false
                                << "1-3 4-6 7-8 9-11 12-14 15-16";
        // This model and the RX-830 agree on automatic balance and column widths but part on the
        // rest: the calibration layout and editing by click belong to this one, module-wide
        // settings to the other.
        QTest::newRow("RX-820") << 3 << true << true << reference << true << false << false << "";
        QTest::newRow("RX-830") << 4 << false << true << reference << false << true << false << "";
        QTest::newRow("RX-720K") << 5 << false << false << none << false << false << false << "";
        QTest::newRow("RX-920") << 6 << false << false << none << false << false << false << "";
        QTest::newRow("RX-720M") << 7 << false << false << none << false << false << false << "";
        // Has 16 channels like the RX-930, yet each of them has a filter of its own.
        QTest::newRow("RX-930M") << 8 << false << false << none << false << false << false << "";
        QTest::newRow("first code after the models")
            << kModelCount << false << false << none << false << false << false << "";
        QTest::newRow("code 255") << 255 << false << false << none << false << false << false << "";
    }
    void capabilities() {
        QFETCH(int, code);
        QFETCH(bool, rx820Layout);
        QFETCH(bool, automaticBalance);
        QFETCH(QList<int>, gridWidths);
        QFETCH(bool, clickEditsReference);
        QFETCH(bool, moduleWide);
        QFETCH(bool, adjustmentPerGain);
        QFETCH(QString, cutOffGroups);
        ModuleRecord r{};
        r.TypeCode = uint8_t(code);
        // Assigning TypeCode does not fill in the count. Groups stop at the channels in use, so
        // fewer than 16 would shorten the expected text for the RX-930.
        r.ChannelCount = 16;
        const ModelEntry& model = CapabilitiesOf(r);
        // ModelOf gives null for a code past the models, while CapabilitiesOf still returns an
        // entry to read, the one for any other model.
        QCOMPARE(ModelOf(r) != nullptr, code < kModelCount);
        QCOMPARE(UsesRx820Layout(r), rx820Layout);
        QCOMPARE(CalibrationLayoutOf(r) == CalibrationLayout::Rx820, rx820Layout);
        QCOMPARE(HasAutomaticBalance(r), automaticBalance);
        // The overload that takes a bare code has to agree with the one that takes a record.
        QCOMPARE(HasAutomaticBalance(code), automaticBalance);
        // Reference columns are expected exactly where there is automatic balance, so one table
        // column serves both checks.
        QCOMPARE(model.ReferenceColumns, automaticBalance);
        QCOMPARE((QList<int>{model.GridWidths.AutoBalanceColumn, model.GridWidths.RangeColumn,
                             model.GridWidths.UnitColumn}),
                 gridWidths);
        QCOMPARE(model.ClickEditsReferenceColumns, clickEditsReference);
        QCOMPARE(HasModuleWideSettings(r), moduleWide);
        QCOMPARE(HasAdjustmentEntryPerGain(r), adjustmentPerGain);
        QStringList groups;
        // Rebuilds the group text from the answers for single channels. Each channel must lie
        // inside its own group, and a group is written once, at its first channel, unless it holds
        // one channel only. With c = 6 and a group from 6 to 7 this adds "7-8"; c = 7 adds
        // nothing.
        for (int c = 0; c < 16; ++c) {
            const ChannelSpan group = CutOffGroupOf(r, c);
            QVERIFY(group.First <= c && c <= group.Last);
            if (group.First == c && group.Last > c)
                groups << QStringLiteral("%1-%2").arg(group.First + 1).arg(group.Last + 1);
        }
        QCOMPARE(groups.join(QLatin1Char(' ')), cutOffGroups);
    }

    // The four numbers depend on each other. Every gain and zero takes two bytes, so 11 gains make
    // 22 and 4 gains with 4 zeros make 16. The grid has one column more than there are values: 12
    // and 9.
    void calibrationShape_data() {
        QTest::addColumn<CalibrationLayout>("layout");
        QTest::addColumn<QList<int>>("gainsZerosBytesColumns");
        QTest::newRow("RX-820") << CalibrationLayout::Rx820 << QList<int>{11, 0, 22, 12};
        QTest::newRow("others") << CalibrationLayout::Standard << QList<int>{4, 4, 16, 9};
    }
    void calibrationShape() {
        QFETCH(CalibrationLayout, layout);
        QFETCH(QList<int>, gainsZerosBytesColumns);
        const CalibrationShape shape = CalibrationShapeOf(layout);
        QCOMPARE((QList<int>{shape.Gains, shape.Zeros, shape.ChannelBytes, shape.GridColumns}),
                 gainsZerosBytesColumns);
    }

    // The version decides first: at 40 and below the limit is 1023 for each model listed. From 41
    // on it is 4095, except for the RX-920, which drops to 255.
    void balanceLimit_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("limit");
        QTest::newRow("RX-720 version 41") << 1 << 41 << 4095;
        QTest::newRow("RX-920 version 41") << 6 << 41 << 255;
        QTest::newRow("RX-720 version 40") << 1 << 40 << 1023;
        QTest::newRow("RX-920 version 40") << 6 << 40 << 1023;
        QTest::newRow("RX-920 version 0") << 6 << 0 << 1023;
        QTest::newRow("RX-920 version 255") << 6 << 255 << 255;
        QTest::newRow("RX-830 version 200") << 4 << 200 << 4095;
        // A code without a model follows the general rule on both sides of the version boundary.
        QTest::newRow("code 12 version 41") << 12 << 41 << 4095;
        QTest::newRow("code 12 version 40") << 12 << 40 << 1023;
    }
    void balanceLimit() {
        QFETCH(int, code);
        QFETCH(int, version);
        QFETCH(int, limit);
        ModuleRecord r{};
        r.TypeCode = uint8_t(code);
        r.Version = uint8_t(version);
        QCOMPARE(BalanceLimit(r), limit);
    }

    // The groups never reach past the channels in use, and a run of channels widens to whole
    // groups at both ends.
    void cutOffGroupBounds_data() {
        // Row names count channels from 1 and the columns from 0: channel 5 is index 4, and its
        // group of channels 4 to 6 is the span 3 to 5.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("channelCount");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("widenedFirst");
        QTest::addColumn<int>("widenedLast");
        QTest::newRow("channel 5 alone") << 2 << 16 << 4 << 4 << 3 << 5;
        // Indices 4 to 7 touch the groups 3 to 5 and 6 to 7, so the start moves down to 3 and the
        // end stays at 7.
        QTest::newRow("channels 5..8") << 2 << 16 << 4 << 7 << 3 << 7;
        QTest::newRow("channel 8 joins 7") << 2 << 16 << 7 << 7 << 6 << 7;
        QTest::newRow("channels 1..16") << 2 << 16 << 0 << 15 << 0 << 15;
        // Index 7 is not in use here, so 6 has no partner and stays alone; with eight channels, in
        // the next row, the pair is whole again.
        QTest::newRow("7 channels in use") << 2 << 7 << 6 << 6 << 6 << 6;
        QTest::newRow("8 channels in use") << 2 << 8 << 6 << 6 << 6 << 7;
        QTest::newRow("no channel in use") << 2 << 0 << 0 << 0 << 0 << 0;
        // An index outside the channels comes back as it was, below zero as well as past the end,
        // and is not pulled into the valid range.
        QTest::newRow("index -1") << 2 << 16 << -1 << -1 << -1 << -1;
        QTest::newRow("index 16") << 2 << 16 << 16 << 16 << 16 << 16;
        // Same indices as the first row, but a model without shared filters, so nothing widens.
        QTest::newRow("RX-930M") << 8 << 16 << 4 << 4 << 4 << 4;
    }
    void cutOffGroupBounds() {
        QFETCH(int, code);
        QFETCH(int, channelCount);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, widenedFirst);
        QFETCH(int, widenedLast);
        ModuleRecord r{};
        r.TypeCode = uint8_t(code);
        r.ChannelCount = int16_t(channelCount);
        // The parentheses around the expected span keep the comma inside its braces from being
        // read as another macro argument.
        QCOMPARE(WidenToCutOffGroups(r, {first, last}), (ChannelSpan{widenedFirst, widenedLast}));
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
