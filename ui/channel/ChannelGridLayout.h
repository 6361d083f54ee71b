#pragma once

#include <cstdint>

#include <QPixmap>
#include <QString>

#include "model/ModuleRecord.h"
#include "model/UiLanguage.h"

class GridControl;

// The two pictures of the automatic-balance column.
struct TickPictures {
    QPixmap Ticked;
    QPixmap Empty;
};

// What column `column` of the channel grid shows for channel index `channel`, from the column's
// converter; empty for the label column, the tick column and any other number.
QString ChannelCellText(const ModuleRecord& record, int channel, int column, UiLanguage language);

// The caption of the channel page for the record's model.
QString ChannelFrameCaption(const ModuleRecord& record, UiLanguage language);

// Lays the grid out for the record and fills it: one row per channel in use, the headers of the
// language, the widths that the model shows, the grey reference cells, the ticks of the balance
// mask, and every column whose first row reads "no setup" hidden.
void BuildChannelGrid(GridControl& grid, const ModuleRecord& record, int32_t balanceMask,
                      UiLanguage language, const TickPictures& ticks);

// Gives the grid a font in which the longest texts its columns usually show fit the widths of
// the design, which were made for a narrower font than most systems have.
void FitChannelGridFont(GridControl& grid);

// Writes every value cell of a channel row but the tick from the record, as a build would.
void ShowChannelRow(GridControl& grid, const ModuleRecord& record, int row, UiLanguage language);
