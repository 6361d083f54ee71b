#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "model/ModuleRecord.h"

// The reference values of a channel related to its gain, in both directions: the range that the
// present gain covers, and the gain that covers a wanted range. Everything is computed in 32-bit
// float, each product or quotient rounded to float when it is stored, so that the cells show the
// digits the module software has always shown, also where a value lies on a .5 boundary.
//
// Nothing here touches a widget: each operation returns the texts of the grid cells it changes,
// by row and column of the channel grid (row r shows channel r - 1).

struct GridCellText {
    int Row = 0;
    int Column = 0;
    QString Text;

    bool operator==(const GridCellText&) const = default;
};
using GridCellTexts = std::vector<GridCellText>;

// The gains that the gain choice walks through: the list of a GainType 1..7, otherwise the one
// gain "1". Entry i belongs to Gain = i.
QStringList ReferenceGainList(int gainType);

// The excitation e of a channel: the leading number of its excitation text (10, 5, 2.5, 1.25,
// 4 for the 4 mA source, 100 for 100 uA; 0 when open, without setup or unrecognised).
double ExcitationValue(const ModuleRecord& record, int channel);
// The gain g of a channel: the leading number of its gain text; 0 without setup or unrecognised.
double GainValue(const ModuleRecord& record, int channel);

// The range that a channel covers at its present gain: strain 4 x 10 000 000 / (e g k) (0 when
// e g k is not positive; the bridge type does not enter), pressure g s e / 1000.
float ChannelRange(const ModuleRecord& record, int channel);
// A range as the range cell shows it: no decimals for strain, three for pressure.
QString RangeCellText(const ModuleRecord& record, int channel, float range);

// For rows r1 .. r2 (none when r1 > r2): stores the range of channel r - 1 in MaxRange and
// returns the texts of the range cells (r, 14). Rows outside the channels in use are skipped.
GridCellTexts CalcChnRange(ModuleRecord& record, int r1, int r2);

// For rows r1 .. r2: the unit cells (r, 15) of all rows, then per row the gauge factor (r, 12)
// and sensitivity (r, 13) cells, one of which is empty, as the measured object says.
GridCellTexts ShowChnSensor(const ModuleRecord& record, int r1, int r2);

// The gain step that covers the channel's MaxRange: the highest i of the gain list whose range
// (the strain range scaled by 2 to the bridge type instead of 4) is at least MaxRange, else 0.
int ChosenGain(const ModuleRecord& record, int channel);

// Stores the chosen gain step in Gain and returns the gain cell (channel + 1, 5) with the list
// entry. A channel outside 0..15 is left alone and gives no cell.
GridCellTexts ChangeChnGain(ModuleRecord& record, int channel);
