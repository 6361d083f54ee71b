#include "ui/window/UnsentMarks.h"

#include <optional>

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include "model/ChannelColumns.h"
#include "model/ModuleTable.h"
#include "ui/grid/GridControl.h"
#include "ui/grid/MarkedLook.h"
#include "ui/pages/InfoPanel.h"
#include "ui/parameters/CalibrationColumns.h"
#include "ui/parameters/NoOperateColumns.h"
#include "ui/texts/UnsentTexts.h"
#include "ui/window/UnsentEdits.h"

namespace {

// The channel setting that a column of the channel grid shows; none for the balance ticks, the
// reference values and the labels.
std::optional<ChannelSetting> SettingOfColumn(int col) {
    switch (col) {
    case ChannelColumn::Excitation:
        return ChannelSetting::Excitation;
    case ChannelColumn::Balance:
        return ChannelSetting::Balance;
    case ChannelColumn::Coupling:
        return ChannelSetting::Coupling;
    case ChannelColumn::Gain:
        return ChannelSetting::Gain;
    case ChannelColumn::CutOff:
        return ChannelSetting::CutOff;
    case ChannelColumn::Hold:
        return ChannelSetting::HoldDivision;
    case ChannelColumn::ZeroAdjust:
        return ChannelSetting::ZeroAdjust;
    case ChannelColumn::GainAdjust:
        return ChannelSetting::GainAdjust;
    case ChannelColumn::Integral:
        return ChannelSetting::Integral;
    default:
        return std::nullopt;
    }
}

} // namespace

UnsentMarks::UnsentMarks(const ModuleTable& table, const UnsentEdits& edits, GridControl& channels,
                         GridControl& noOperate, GridControl& calibration, InfoPanel& info,
                         QObject* parent)
    : QObject(parent), table_(table), edits_(edits), channels_(channels), noOperate_(noOperate),
      calibration_(calibration), info_(info) {
    channels_.SetMarkSource([this](int row, int col) { return ChannelMark(row, col); });
    noOperate_.SetMarkSource([this](int row, int col) { return NoOperateMark(row, col); });
    calibration_.SetMarkSource([this](int row, int col) { return CalibrationMark(row, col); });
}

QString UnsentMarks::Note() const {
    return UnsentTexts::NotSent.In(table_.Language);
}

void UnsentMarks::Refresh() {
    unsent_ = edits_.CurrentUnsent();
    channels_.MarksChanged();
    noOperate_.MarksChanged();
    calibration_.MarksChanged();
    for (int f = 0; f < kInfoFields; ++f) {
        const InfoField field = InfoField(f);
        QWidget* box = info_.FieldBox(field);
        MarkBox(box, unsent_.Info(field));
        // Installed once: a filter installed again only moves to the front.
        box->installEventFilter(this);
    }
}

bool UnsentMarks::eventFilter(QObject* watched, QEvent* event) {
    // The tint is mixed from the page's palette: a palette changed while the window is shown
    // would leave the old tint under the new palette's text.
    if (event->type() == QEvent::PaletteChange && !remarking_) {
        auto* box = qobject_cast<QWidget*>(watched);
        if (box && box->property("unsentMarked").toBool()) {
            remarking_ = true;
            MarkBox(box, true);
            remarking_ = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

void UnsentMarks::MarkBox(QWidget* box, bool marked) const {
    const bool wasMarked = box->property("unsentMarked").toBool();
    // Before the palette changes, which the box's palette watch reads.
    box->setProperty("unsentMarked", marked);
    if (marked) {
        QPalette palette = box->parentWidget()->palette();
        palette.setColor(QPalette::Base, MarkedBackground(palette, QPalette::Base));
        palette.setColor(QPalette::Button, MarkedBackground(palette, QPalette::Button));
        box->setPalette(palette);
        QFont font = box->parentWidget()->font();
        font.setBold(true);
        box->setFont(font);
    } else if (wasMarked) {
        // The box takes its page's palette and font again, as every other box does.
        box->setPalette(QPalette());
        box->setFont(QFont());
    }
    // A list box's tool tip shows its whole entry, which may be cut short in the box.
    const QString shown =
        qobject_cast<QComboBox*>(box) ? qobject_cast<QComboBox*>(box)->currentText() : QString();
    const QString note = marked ? Note() : QString();
    box->setToolTip(shown.isEmpty() || note.isEmpty() ? shown + note
                                                      : shown + QLatin1Char('\n') + note);
}

QString UnsentMarks::ChannelMark(int row, int col) const {
    const std::optional<ChannelSetting> setting = SettingOfColumn(col);
    if (!setting || row < 1 || row > ChannelsInUse(table_.Current()))
        return {};
    return unsent_.Channel(row - 1, *setting) ? Note() : QString();
}

QString UnsentMarks::NoOperateMark(int row, int col) const {
    const std::optional<NoOperateColumn> column = NoOperateColumnOf(col);
    if (!column || row < 1 || row > ChannelsInUse(table_.Current()))
        return {};
    return unsent_.NoOperate(row - 1, column->Gain, column->Index) ? Note() : QString();
}

QString UnsentMarks::CalibrationMark(int row, int col) const {
    const std::optional<CalibrationColumn> column = CalibrationColumnOf(table_.Current(), col);
    if (!column || row < 1 || row > ChannelsInUse(table_.Current()))
        return {};
    return unsent_.Calibration(row - 1, column->Zero, column->Index) ? Note() : QString();
}
