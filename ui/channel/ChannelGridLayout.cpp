#include "ui/channel/ChannelGridLayout.h"

#include <QFontMetrics>
#include <QStyle>

#include "model/ChannelColumns.h"
#include "model/SettingTexts.h"
#include "model/TypeCatalogue.h"
#include "ui/grid/GridControl.h"
#include "ui/texts/ChannelGridTexts.h"

namespace {

constexpr int kLabelWidth = 600;
constexpr int kSettingWidth = 1150;
constexpr int kCutOffWidth = 1100;

using Converter = QString (*)(const ModuleRecord&, int, UiLanguage);

// The converter of each value column; the label and tick columns have none.
constexpr Converter kConverters[ChannelColumn::Count] = {
    nullptr,      ExcitationText, BalanceText,     nullptr,         CouplingText,
    GainText,     CutOffText,     HoldText,        ZeroAdjustText,  GainAdjustText,
    IntegralText, BridgeTypeText, GaugeFactorText, SensitivityText, MaxRangeText,
    UnitText,     ObjectTypeText,
};

void SetWidths(GridControl& grid, const ModuleRecord& record) {
    grid.SetColWidth(ChannelColumn::Label, kLabelWidth);
    for (int c = ChannelColumn::Excitation; c <= ChannelColumn::Integral; ++c)
        grid.SetColWidth(c, kSettingWidth);
    grid.SetColWidth(ChannelColumn::CutOff, kCutOffWidth);
    // Only the models with reference columns show the tick, range and unit columns; the bridge,
    // gauge factor, sensitivity and object columns are filled but never shown.
    const ChannelGridWidths widths = CapabilitiesOf(record).GridWidths;
    for (int c = ChannelColumn::BridgeType; c <= ChannelColumn::ObjectType; ++c)
        grid.SetColWidth(c, 0);
    grid.SetColWidth(ChannelColumn::AutoBalance, widths.AutoBalanceColumn);
    grid.SetColWidth(ChannelColumn::MaxRange, widths.RangeColumn);
    grid.SetColWidth(ChannelColumn::Unit, widths.UnitColumn);
    // The sample-and-hold and adjustment cells are kept up to date but never shown.
    grid.SetColWidth(ChannelColumn::Hold, 0);
    grid.SetColWidth(ChannelColumn::ZeroAdjust, 0);
    grid.SetColWidth(ChannelColumn::GainAdjust, 0);
}

void SetAlignment(GridControl& grid) {
    for (int c = 0; c < ChannelColumn::Count; ++c) {
        grid.SetColAlignment(c, GridAlignment::Centre);
        grid.SetCellAlignment(0, c, GridAlignment::Centre);
    }
    // Frequencies read best from the left; their header stays centred.
    grid.SetColAlignment(ChannelColumn::CutOff, GridAlignment::LeftCentre);
}

// The widest texts that each shown column has to take, with the column's width in twips.
struct WidthSample {
    const char* Text; // UTF-8
    int Twips;
};
constexpr WidthSample kWidthSamples[] = {
    {"4mA恒流源", kSettingWidth},
    {"AC Coupling", kSettingWidth},
    {"Two Integral", kSettingWidth},
    {"10000.00000", kCutOffWidth},
    {"5000000", 900},
    {"最大量程", 900},
    {"自动平衡", 800},
};
constexpr double kSmallestPointSize = 7.0;
constexpr double kPointStep = 0.5;

bool SamplesFit(const QFont& font, const GridControl& grid) {
    const QFontMetrics metrics(font);
    // The item view keeps a margin at both sides of a cell's text and draws a grid line.
    const int margins =
        2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;
    for (const WidthSample& sample : kWidthSamples) {
        const int room = (sample.Twips * grid.logicalDpiX() + 720) / 1440 - margins;
        if (metrics.horizontalAdvance(QString::fromUtf8(sample.Text)) > room)
            return false;
    }
    return true;
}

} // namespace

void FitChannelGridFont(GridControl& grid) {
    QFont font = grid.font();
    double size = font.pointSizeF();
    if (size <= 0)
        return; // a pixel-sized font is the page's own choice
    while (!SamplesFit(font, grid) && size - kPointStep >= kSmallestPointSize) {
        size -= kPointStep;
        font.setPointSizeF(size);
    }
    grid.setFont(font);
}

QString ChannelCellText(const ModuleRecord& record, int channel, int column, UiLanguage language) {
    if (column < 0 || column >= ChannelColumn::Count || !kConverters[column])
        return {};
    return kConverters[column](record, channel, language);
}

QString ChannelFrameCaption(const ModuleRecord& record, UiLanguage language) {
    return (CapabilitiesOf(record).ReferenceColumns ? ChannelGridTexts::FrameReference
                                                    : ChannelGridTexts::FramePlain)
        .In(language);
}

void BuildChannelGrid(GridControl& grid, const ModuleRecord& record, int32_t balanceMask,
                      UiLanguage language, const TickPictures& ticks) {
    const int channels = ChannelsInUse(record);
    const bool reference = CapabilitiesOf(record).ReferenceColumns;
    grid.SetRedraw(false);
    grid.SetRows(channels + 1);
    grid.SetCols(ChannelColumn::Count);
    SetWidths(grid, record);
    SetAlignment(grid);
    grid.SetCellText(0, ChannelColumn::Label, QString());
    for (int c = 1; c < ChannelColumn::Count; ++c)
        grid.SetCellText(0, c, ChannelGridTexts::Headers[size_t(c)].In(language));
    for (int row = 1; row <= channels; ++row) {
        const int channel = row - 1;
        grid.SetCellText(row, ChannelColumn::Label, QStringLiteral("CH%1").arg(row));
        const bool ticked = (uint32_t(balanceMask) >> channel) & 1u;
        grid.SetCellPicture(row, ChannelColumn::AutoBalance,
                            !reference ? QPixmap()
                            : ticked   ? ticks.Ticked
                                       : ticks.Empty);
        grid.SetCellText(row, ChannelColumn::AutoBalance, QString());
        ShowChannelRow(grid, record, row, language);
        for (int c = ChannelColumn::BridgeType; c <= ChannelColumn::ObjectType; ++c)
            grid.SetCellShaded(row, c, true);
    }
    // A setting that the model cannot program is not shown. Without channel rows there is no
    // first row to ask.
    if (channels >= 1) {
        const QString noSetup = NoSetupText(language);
        for (int c = 1; c < ChannelColumn::Count; ++c) {
            if (grid.CellText(1, c) == noSetup)
                grid.SetColWidth(c, 0);
        }
    }
    grid.SetRedraw(true);
}

void ShowChannelRow(GridControl& grid, const ModuleRecord& record, int row, UiLanguage language) {
    const int channel = row - 1;
    for (int c = ChannelColumn::Excitation; c < ChannelColumn::Count; ++c) {
        if (c != ChannelColumn::AutoBalance)
            grid.SetCellText(row, c, ChannelCellText(record, channel, c, language));
    }
}
