#pragma once

#include <optional>

#include <QStringList>

#include "model/LanguageText.h"
#include "model/ModuleRecord.h"
#include "model/UiLanguage.h"
#include "ui/channel/ChannelRows.h"

// What the list editor offers for a column of the channel grid and how a pick is stored. No
// widgets: the list editor shows these lists and the tests check them directly.

// The columns whose settings are picked from a list.
bool IsListColumn(int column);

struct ChannelListChoice {
    QStringList Items; // item i stores i
    LanguageText Caption;
    // The module-wide option code that the list was made for (0 for the lists every model has):
    // a list filled for one code must not be committed under another.
    int OptionCode = 0;
};

// The list of a column under the record's option codes; none when the column has no list there.
std::optional<ChannelListChoice> ChannelListFor(const ModuleRecord& record, int column,
                                                UiLanguage language);

// The item that shows a channel's stored value in a list of `items` entries. A stored value
// beyond the list (or negative) gives the item it is corrected to, with Corrected set.
struct ListPosition {
    int Position = 0;
    bool Corrected = false;
};
ListPosition StoredListPosition(const ModuleRecord& record, int column, int channel, int items);

// Stores a list position into the column's field of one channel, nothing else.
void StoreListField(ModuleRecord& record, int column, int channel, int position);

// A pick of list position `position` for the channel rows `rows` of `column`, with the side
// rules: the 4 mA source keeps AC coupling, a gain reloads the adjustment values, a cut-off
// reaches the whole cut-off groups and an object type sets its unit. Returns the rows the pick
// reached.
RowSpan CommitListChoice(ModuleRecord& record, int column, RowSpan rows, int position);
