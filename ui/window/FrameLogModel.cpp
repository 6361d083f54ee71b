/*
 * Keeps frames in a bounded deque and serves them to Qt views as a flat table. Frames enter at the
 * back through the two Append methods, which first drop the oldest from the front when room is
 * short. Each change to the deque sits between Qt's begin and end calls, which keep the views' row
 * numbers in step. The cells are built in data from the stored frame, the current language and the
 * optional port naming function.
 */
#include "ui/window/FrameLogModel.h"

#include "protocol/FrameLogLine.h"
#include "ui/window/FrameLogTexts.h"

namespace {

QString CommandCell(uint8_t code, uint8_t block, UiLanguage language) {
    switch (code) {
    case FrameCode::Beckon:
        return FrameLogTexts::CommandBeckon.In(language).arg(block);
    case FrameCode::Read:
        return FrameLogTexts::CommandRead.In(language).arg(block);
    case FrameCode::Write:
        return FrameLogTexts::CommandWrite.In(language).arg(block);
    case FrameCode::Balance:
        return FrameLogTexts::CommandBalance.In(language).arg(block);
    default:
        // The hex is padded to two digits, so 10 becomes 0A. Both values go into one arg call,
        // which fills %1 and %2 in a single pass.
        return FrameLogTexts::CommandOther.In(language).arg(
            QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0')),
            QString::number(block));
    }
}

const LanguageText& VerdictCell(FrameVerdict verdict) {
    switch (verdict) {
    case FrameVerdict::Sent:
        return FrameLogTexts::VerdictSent;
    case FrameVerdict::Accepted:
        return FrameLogTexts::VerdictAccepted;
    case FrameVerdict::NoStart:
        return FrameLogTexts::VerdictNoStart;
    case FrameVerdict::Short:
        return FrameLogTexts::VerdictShort;
    case FrameVerdict::BadChecksum:
        return FrameLogTexts::VerdictBadChecksum;
    case FrameVerdict::WrongCode:
        return FrameLogTexts::VerdictWrongCode;
    case FrameVerdict::WrongBlock:
        return FrameLogTexts::VerdictWrongBlock;
    case FrameVerdict::WrongN:
        return FrameLogTexts::VerdictWrongN;
    case FrameVerdict::TimedOut:
        return FrameLogTexts::VerdictTimedOut;
    case FrameVerdict::IgnoredBlock:
        return FrameLogTexts::VerdictIgnoredBlock;
    case FrameVerdict::IgnoredCard:
        return FrameLogTexts::VerdictIgnoredCard;
    case FrameVerdict::IgnoredRequest:
        return FrameLogTexts::VerdictIgnoredRequest;
    }
    // Reached only by a value outside the listed cases. It is static because the function returns
    // a reference, which must outlive the call.
    static constexpr LanguageText none{};
    return none;
}

} // namespace

FrameLogModel::FrameLogModel(QObject* parent) : QAbstractTableModel(parent) {}

// The stored frames hold no translated text, so announcing the change is enough: views then ask
// headerData and data again.
void FrameLogModel::SetLanguage(UiLanguage language) {
    language_ = language;
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // Without rows there is no valid index to name. The span from Command to Verdict also takes in
    // Bytes, which lies between them.
    if (!frames_.empty())
        emit dataChanged(index(0, Command), index(int(frames_.size()) - 1, Verdict));
}

QString FrameLogModel::PortName(int16_t port) const {
    return portName_ ? portName_(port) : QString::number(port);
}

void FrameLogModel::Append(const FrameEvent& event) {
    // The oldest row leaves before the new one is announced, so the log never exceeds Capacity,
    // and the new row's number is taken after the shift: in a full log it is 9999.
    if (frames_.size() >= size_t(Capacity)) {
        beginRemoveRows({}, 0, 0);
        frames_.pop_front();
        endRemoveRows();
    }
    const int row = int(frames_.size());
    beginInsertRows({}, row, row);
    frames_.push_back(event);
    endInsertRows();
}

void FrameLogModel::Append(std::vector<FrameEvent> events) {
    if (events.empty())
        return;
    // Of more frames than the log holds only the newest count.
    if (events.size() > size_t(Capacity))
        events.erase(events.begin(), events.end() - Capacity);
    // At most Capacity events are left here, so drop cannot exceed the rows held. With 9990 rows
    // and 25 events, room is 10 and drop 15: rows 0 to 14 go, 9975 stay, and the new ones become
    // rows 9975 to 9999.
    const size_t room = size_t(Capacity) - frames_.size();
    if (events.size() > room) {
        const int drop = int(events.size() - room);
        beginRemoveRows({}, 0, drop - 1);
        frames_.erase(frames_.begin(), frames_.begin() + drop);
        endRemoveRows();
    }
    const int first = int(frames_.size());
    beginInsertRows({}, first, first + int(events.size()) - 1);
    for (FrameEvent& event : events)
        frames_.push_back(std::move(event));
    endInsertRows();
}

void FrameLogModel::Clear() {
    // A reset, unlike a row removal, also works for a log that is already empty, where there is no
    // row range to name.
    beginResetModel();
    frames_.clear();
    endResetModel();
}

int FrameLogModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(frames_.size());
}

int FrameLogModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FrameLogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(frames_.size()))
        return {};
    const FrameEvent& event = frames_[size_t(index.row())];
    if (role == Qt::UserRole)
        return int(event.Card);
    // The cell shows the time of day only; its tool tip adds the date.
    if (role == Qt::ToolTipRole && index.column() == Time)
        return event.WallClock.toString(Qt::ISODateWithMs);
    if (role != Qt::DisplayRole)
        return {};
    // The texts are made when a row is shown, not when it arrives: most rows never are.
    switch (index.column()) {
    case Time:
        return event.WallClock.time().toString(QStringLiteral("HH:mm:ss.zzz"));
    case Port:
        return PortName(event.Port);
    case Card:
        return QString::number(event.Card);
    case Direction:
        return event.Direction == FrameDirection::Sent ? QStringLiteral("tx")
                                                       : QStringLiteral("rx");
    case Command:
        return CommandCell(event.Code, event.Block, language_);
    case Bytes:
        return FrameBytesHex(event.Bytes);
    case Verdict:
        return VerdictCell(event.Verdict).In(language_);
    default:
        return {};
    }
}

QVariant FrameLogModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // In the order of the Column values, since section indexes it directly: a new column needs its
    // header at the same place.
    static constexpr const LanguageText* headers[ColumnCount] = {
        &FrameLogTexts::HeaderTime,      &FrameLogTexts::HeaderPort,    &FrameLogTexts::HeaderCard,
        &FrameLogTexts::HeaderDirection, &FrameLogTexts::HeaderCommand, &FrameLogTexts::HeaderBytes,
        &FrameLogTexts::HeaderVerdict};
    if (section < 0 || section >= ColumnCount)
        return {};
    return headers[section]->In(language_);
}
