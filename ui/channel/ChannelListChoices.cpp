/*
 * Turns a column of the channel grid into a list of texts, and a picked list position back into
 * fields of the record. ChannelListFor builds the items from the record's option codes,
 * StoredListPosition finds the item for a stored value, and CommitListChoice writes a pick to a
 * span of rows through StoreListField, then applies the rules that tie one field to another.
 * Except for the object type, the position itself is the stored value, so the order of the items
 * must match the codes in the record. No state is kept between calls.
 */
#include "ui/channel/ChannelListChoices.h"

#include "model/ChannelColumns.h"
#include "model/MeasuredObject.h"
#include "model/SettingTextTable.h"
#include "model/SettingTexts.h"
#include "model/TypeCatalogue.h"
#include "ui/texts/ChannelGridTexts.h"

namespace {

// The excitation code whose source needs AC coupling, under ExcitationType 1.
constexpr int kCurrentSourceExcitationType = 1;
constexpr int kCurrentSource = 1;
constexpr int kAcCoupling = 1;
constexpr int kHoldSteps = 8; // divisions 2^0 .. 2^7

template <size_t N>
QStringList Texts(const std::array<LanguageText, N>& table, UiLanguage language) {
    QStringList items;
    for (const LanguageText& text : table)
        items << text.In(language);
    return items;
}

QStringList ExcitationItems(int excitationType, UiLanguage language) {
    switch (excitationType) {
    case 1:
        return Texts(SettingTextTable::Excitation1, language);
    case 2:
        return Texts(SettingTextTable::Excitation2, language);
    case 3:
        return Texts(SettingTextTable::Excitation3, language);
    default:
        return {};
    }
}

// The record keeps the exponent, not the division: the item "8" is at position 3, and 3 is what
// gets stored.
QStringList HoldItems() {
    QStringList items;
    for (int n = 0; n < kHoldSteps; ++n)
        items << QString::number(1 << n);
    return items;
}

ChannelRecord& Channel(ModuleRecord& record, int channel) {
    return record.Channels[size_t(channel)];
}

// The value of the column's field that the list shows; -1 stands for "not a list value".
int StoredValue(const ModuleRecord& record, int column, int channel) {
    const ChannelRecord& ch = record.Channels[size_t(channel)];
    switch (column) {
    case ChannelColumn::Excitation:
        return ch.Excitation;
    case ChannelColumn::Coupling:
        return ch.Coupling;
    case ChannelColumn::Gain:
        return ch.Gain;
    case ChannelColumn::CutOff:
        return ch.CutOff;
    case ChannelColumn::Hold:
        return ch.HoldDivision;
    case ChannelColumn::Integral:
        return ch.Integral;
    case ChannelColumn::BridgeType:
        return ch.BridgeType;
    default:
        return -1;
    }
}

// Where a value beyond the list goes: the first item for the lists whose first item is the
// safe one (open excitation of the seven-step source list, bypass, full bridge), else the last.
int CorrectedPosition(const ModuleRecord& record, int column, int items) {
    if ((column == ChannelColumn::Excitation && record.ExcitationType == 3) ||
        column == ChannelColumn::CutOff || column == ChannelColumn::BridgeType)
        return 0;
    return items - 1;
}

// Guards the index into Channels. The limit is kShownChannels, not the number of rows the grid has
// at the moment.
bool ValidChannel(int channel) {
    return channel >= 0 && channel < kShownChannels;
}

// Runs after the pick is stored, so it also overrides a direct pick of the coupling: under
// ExcitationType 1 with Excitation 1, a picked coupling of 0 ends as 1. Moving to another
// excitation leaves the coupling as it is.
void KeepAcWithCurrentSource(const ModuleRecord& record, ChannelRecord& ch) {
    if (record.ExcitationType == kCurrentSourceExcitationType && ch.Excitation == kCurrentSource)
        ch.Coupling = kAcCoupling;
}

void ReloadAdjustments(const ModuleRecord& record, ChannelRecord& ch) {
    // Models without an entry per gain use entry 0 whatever the gain is. With one, a gain of 2
    // loads element 2 of both tables, and a gain outside the tables leaves the adjustment values
    // unchanged.
    const int entry = HasAdjustmentEntryPerGain(record) ? ch.Gain : 0;
    if (entry < 0 || entry >= kTableEntries)
        return;
    ch.ZeroAdjust = ch.NoOperateZero[size_t(entry)];
    ch.GainAdjust = ch.NoOperateGain[size_t(entry)];
}

} // namespace

bool IsListColumn(int column) {
    switch (column) {
    case ChannelColumn::Excitation:
    case ChannelColumn::Coupling:
    case ChannelColumn::Gain:
    case ChannelColumn::CutOff:
    case ChannelColumn::Hold:
    case ChannelColumn::Integral:
    case ChannelColumn::BridgeType:
    case ChannelColumn::ObjectType:
        return true;
    default:
        return false;
    }
}

std::optional<ChannelListChoice> ChannelListFor(const ModuleRecord& record, int column,
                                                UiLanguage language) {
    using namespace ChannelGridTexts;
    switch (column) {
    case ChannelColumn::Excitation: {
        QStringList items = ExcitationItems(record.ExcitationType, language);
        // An excitation type other than 1, 2 or 3 yields no texts, and the column then has no list
        // at all rather than an empty one.
        if (items.isEmpty())
            return std::nullopt;
        return ChannelListChoice{items, ListExcitation, record.ExcitationType};
    }
    case ChannelColumn::Coupling:
        if (record.ACType != 1)
            return std::nullopt;
        return ChannelListChoice{Texts(SettingTextTable::Coupling, language), ListCoupling,
                                 record.ACType};
    case ChannelColumn::Gain: {
        QStringList items = GainList(record.GainType);
        if (items.isEmpty())
            return std::nullopt;
        return ChannelListChoice{items, ListGain, record.GainType};
    }
    case ChannelColumn::CutOff:
        // Only filter type 2 picks its cut-off from a list; under any other type the caller gets
        // none.
        if (record.FilterType != 2)
            return std::nullopt;
        return ChannelListChoice{Texts(SettingTextTable::CutOffList, language), ListCutOff,
                                 record.FilterType};
    case ChannelColumn::Hold:
        if (record.HoldType != 1)
            return std::nullopt;
        return ChannelListChoice{HoldItems(), ListHold, record.HoldType};
    case ChannelColumn::Integral:
        if (record.IntegralType != 1)
            return std::nullopt;
        return ChannelListChoice{Texts(IntegralItems, language), ListIntegral, record.IntegralType};
    case ChannelColumn::BridgeType:
        // The order fixes the stored codes: full is 0, half is 1 and quarter is 2.
        return ChannelListChoice{{SettingTextTable::BridgeFull.In(language),
                                  SettingTextTable::BridgeHalf.In(language),
                                  SettingTextTable::BridgeQuarter.In(language)},
                                 ListBridge,
                                 0};
    case ChannelColumn::ObjectType:
        return ChannelListChoice{
            {SettingTextTable::Strain.In(language), SettingTextTable::Pressure.In(language)},
            ListObject,
            0};
    default:
        return std::nullopt;
    }
}

ListPosition StoredListPosition(const ModuleRecord& record, int column, int channel, int items) {
    // Without a valid channel or any items the result is position 0 with Corrected unset, so a
    // caller cannot tell it from a stored 0 and has to check the row itself.
    if (!ValidChannel(channel) || items <= 0)
        return {};
    // The object type is worked out by IsStrainChannel instead of being read as a number, so it is
    // either item 0 or item 1 and needs no correction.
    if (column == ChannelColumn::ObjectType)
        return {IsStrainChannel(record.Channels[size_t(channel)]) ? 0 : 1, false};
    const int value = StoredValue(record, column, channel);
    if (value >= 0 && value < items)
        return {value, false};
    // In a list of 4 items a stored gain of 6 gives position 3, while a stored cut-off of 6 in
    // such a list gives position 0. The record itself is not changed here.
    return {CorrectedPosition(record, column, items), true};
}

// The position is not compared with the list, so the caller must pass one that the list really
// has. A channel out of range or a column without a list stores nothing.
void StoreListField(ModuleRecord& record, int column, int channel, int position) {
    if (!ValidChannel(channel))
        return;
    ChannelRecord& ch = Channel(record, channel);
    switch (column) {
    case ChannelColumn::Excitation:
        ch.Excitation = int16_t(position);
        break;
    case ChannelColumn::Coupling:
        ch.Coupling = int16_t(position);
        break;
    case ChannelColumn::Gain:
        ch.Gain = int16_t(position);
        break;
    case ChannelColumn::CutOff:
        ch.CutOff = position;
        break;
    case ChannelColumn::Hold:
        ch.HoldDivision = int16_t(position);
        break;
    case ChannelColumn::Integral:
        ch.Integral = int16_t(position);
        break;
    case ChannelColumn::BridgeType:
        ch.BridgeType = position;
        break;
    case ChannelColumn::ObjectType: {
        // Position 0 is strain, the same order as in ChannelListFor and StoredListPosition; the
        // three must change together.
        const bool strain = position == 0;
        ch.IsStrain = strain ? kTrue16 : kFalse16;
        ch.Unit = MakeTextField(QString::fromUtf8(strain ? SettingTextTable::UnitStrain
                                                         : SettingTextTable::UnitPressure));
        break;
    }
    default:
        break;
    }
}

RowSpan CommitListChoice(ModuleRecord& record, int column, RowSpan rows, int position) {
    if (column == ChannelColumn::CutOff)
        rows = WidenRowsToCutOffGroups(record, rows);
    // The cut follows the widening, because whole groups may reach past the rows asked for. A span
    // that starts at row 0 then starts at row 1, so r - 1 below stays a valid index into Channels.
    rows.First = std::max(rows.First, 1);
    rows.Last = std::min(rows.Last, kShownChannels);
    for (int r = rows.First; r <= rows.Last; ++r) {
        const int channel = r - 1;
        ChannelRecord& ch = Channel(record, channel);
        // The field is stored before the side rules run, since both helpers read the new value
        // from this channel.
        StoreListField(record, column, channel, position);
        if (column == ChannelColumn::Excitation || column == ChannelColumn::Coupling)
            KeepAcWithCurrentSource(record, ch);
        else if (column == ChannelColumn::Gain)
            ReloadAdjustments(record, ch);
    }
    // The widened and cut span goes back, so that the caller can refresh rows the user did not
    // select but the pick changed.
    return rows;
}
