#include "ui/window/FrameLogDock.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "protocol/Core.h"
#include "protocol/FrameLogLine.h"
#include "ui/texts/AccessibleTexts.h"
#include "ui/window/FrameLogModel.h"
#include "ui/window/FrameLogTexts.h"
#include "ui/window/WindowSettings.h"

FrameLogDock::FrameLogDock(Core& core, QWidget* parent)
    : QDockWidget(parent), model_(new FrameLogModel(this)),
      filter_(new QSortFilterProxyModel(this)) {
    setObjectName(QStringLiteral("FrameLogDock"));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::RightDockWidgetArea);
    toggleViewAction()->setObjectName(QStringLiteral("MnuView_FrameLog"));

    auto* body = new QWidget(this);
    cardLabel_ = new QLabel(body);
    cardLabel_->setObjectName(QStringLiteral("FrameLogCardLabel"));
    cardFilter_ = new QLineEdit(body);
    cardFilter_->setObjectName(QStringLiteral("FrameLogCardFilter"));
    cardFilter_->setValidator(new QIntValidator(0, 255, cardFilter_));
    cardFilter_->setClearButtonEnabled(true);
    cardFilter_->setMaximumWidth(cardFilter_->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                                 10);
    cardLabel_->setBuddy(cardFilter_);
    clear_ = new QPushButton(body);
    clear_->setObjectName(QStringLiteral("FrameLogClear"));
    copy_ = new QPushButton(body);
    copy_->setObjectName(QStringLiteral("FrameLogCopy"));
    save_ = new QPushButton(body);
    save_->setObjectName(QStringLiteral("FrameLogSave"));

    model_->SetPortNames([&core](int16_t port) { return core.PortDevice(port); });
    filter_->setSourceModel(model_);
    filter_->setFilterRole(Qt::UserRole);
    filter_->setFilterKeyColumn(FrameLogModel::Card);

    table_ = new QTableView(body);
    table_->setObjectName(QStringLiteral("FrameLogTable"));
    table_->setModel(filter_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setAlternatingRowColors(true);
    // Tab goes on to the next control, not from cell to cell: the keyboard gets out of the log.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    // Rows of one height, the columns sized once: nothing is measured again when frames arrive.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->horizontalHeader()->setStretchLastSection(true);
    // The verdict in view beside the command, the long bytes last where the width runs out.
    table_->horizontalHeader()->moveSection(FrameLogModel::Verdict, FrameLogModel::Bytes);

    auto* tools = new QHBoxLayout;
    tools->addWidget(cardLabel_);
    tools->addWidget(cardFilter_);
    tools->addStretch(1);
    tools->addWidget(clear_);
    tools->addWidget(copy_);
    tools->addWidget(save_);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(tools);
    layout->addWidget(table_, 1);
    setWidget(body);

    // A burst of frames is drawn once, not once per frame: an exchange never waits on the log.
    flushTimer_ = new QTimer(this);
    flushTimer_->setSingleShot(true);
    flushTimer_->setInterval(kFlushMs);
    connect(flushTimer_, &QTimer::timeout, this, &FrameLogDock::Flush);
    connect(&core, &Core::Frame, this, &FrameLogDock::Arrived);
    // A reader who scrolled back keeps the place; otherwise the newest row stays in view. The
    // view sets its scroll range after the rows have gone in, so the end is followed there.
    QScrollBar* scroll = table_->verticalScrollBar();
    connect(scroll, &QScrollBar::valueChanged, this,
            [this, scroll](int value) { following_ = value >= scroll->maximum(); });
    connect(scroll, &QScrollBar::rangeChanged, this, [this, scroll](int, int maximum) {
        if (following_)
            scroll->setValue(maximum);
    });
    connect(cardFilter_, &QLineEdit::textChanged, this, &FrameLogDock::FilterChanged);
    connect(clear_, &QPushButton::clicked, this, [this] {
        pending_.clear();
        model_->Clear();
    });
    connect(copy_, &QPushButton::clicked, this, &FrameLogDock::CopyRows);
    auto* find = new QAction(this);
    find->setObjectName(QStringLiteral("FrameLogFind"));
    find->setShortcut(QKeySequence::Find);
    find->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(find);
    connect(find, &QAction::triggered, this, &FrameLogDock::FocusFilter);
    connect(save_, &QPushButton::clicked, this, &FrameLogDock::SaveLog);

    setVisible(WindowSettings::Value(WindowSettings::kFrameLogVisible, false).toBool());
    // Only the user's own opening and closing counts: the dock is hidden as well when the
    // window goes away, and that must not be remembered as closed.
    connect(toggleViewAction(), &QAction::triggered, this, [this](bool open) {
        RememberOpen(open);
        // Opened to look something up: the filter is where the keys go first.
        if (open)
            FocusFilter();
    });
    ApplyTexts(UiLanguage::Chinese);
}

FrameLogDock::~FrameLogDock() {
    // A floating dock is a window of its own, which QWidget's destructor closes after this one
    // has run: the view lays itself out once more then, and its scroll bar must no longer reach
    // the members that have gone.
    table_->verticalScrollBar()->disconnect(this);
}

void FrameLogDock::RememberOpen(bool open) {
    WindowSettings::SetValue(WindowSettings::kFrameLogVisible, open);
}

void FrameLogDock::closeEvent(QCloseEvent* event) {
    // The dock's own close button.
    RememberOpen(false);
    QDockWidget::closeEvent(event);
}

void FrameLogDock::ApplyTexts(UiLanguage language) {
    language_ = language;
    setWindowTitle(FrameLogTexts::DockTitle.In(language));
    toggleViewAction()->setText(FrameLogTexts::MnuView_FrameLog.In(language));
    cardLabel_->setText(FrameLogTexts::CardFilter.In(language));
    cardFilter_->setPlaceholderText(FrameLogTexts::CardFilterHint.In(language));
    clear_->setText(FrameLogTexts::Clear.In(language));
    copy_->setText(FrameLogTexts::Copy.In(language));
    save_->setText(FrameLogTexts::Save.In(language));
    setAccessibleDescription(AccessibleTexts::FrameLogDescription.In(language));
    table_->setAccessibleName(AccessibleTexts::FrameLogTable.In(language));
    table_->setAccessibleDescription(AccessibleTexts::FrameLogDescription.In(language));
    model_->SetLanguage(language);
    SizeColumns();
}

void FrameLogDock::SizeColumns() {
    QHeaderView* header = table_->horizontalHeader();
    const int digit = table_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const int widths[FrameLogModel::ColumnCount] = {14, 6, 6, 10, 15, 60, 18};
    // The header draws its caption between two margins; a Chinese caption is wider than the
    // digits that its column's values need.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < FrameLogModel::ColumnCount; ++c) {
        const QString caption = model_->headerData(c, Qt::Horizontal).toString();
        const int captionWidth = header->fontMetrics().horizontalAdvance(caption) + margins + digit;
        table_->setColumnWidth(c, std::max(widths[c] * digit, captionWidth));
    }
}

void FrameLogDock::FocusFilter() {
    if (isFloating())
        activateWindow();
    cardFilter_->setFocus(Qt::ShortcutFocusReason);
    cardFilter_->selectAll();
}

void FrameLogDock::Arrived(const FrameEvent& event) {
    pending_.push_back(event);
    if (!flushTimer_->isActive())
        flushTimer_->start();
}

void FrameLogDock::Flush() {
    flushTimer_->stop();
    if (pending_.empty())
        return;
    model_->Append(std::exchange(pending_, {}));
}

void FrameLogDock::FilterChanged(const QString& text) {
    const QString card = text.trimmed();
    filter_->setFilterRegularExpression(
        card.isEmpty() ? QRegularExpression()
                       : QRegularExpression(QLatin1Char('^') + QString::number(card.toInt()) +
                                            QLatin1Char('$')));
}

QString FrameLogDock::LogLine(int row, bool csv) const {
    const FrameEvent& event = model_->At(row);
    const QString port = model_->PortName(event.Port);
    return csv ? FrameLogCsvLine(event, port) : FrameLogLine(event, port);
}

QStringList FrameLogDock::VisibleLines(bool csv) {
    Flush();
    QStringList lines;
    const int rows = filter_->rowCount();
    lines.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        const int source = filter_->mapToSource(filter_->index(row, 0)).row();
        lines.append(LogLine(source, csv));
    }
    return lines;
}

void FrameLogDock::CopyRows() {
    Flush();
    // The rows selected, in the log's order; all that the filter shows when none is.
    QModelIndexList selected = table_->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList lines;
    if (selected.isEmpty()) {
        lines = VisibleLines(false);
    } else {
        for (const QModelIndex& index : selected)
            lines.append(LogLine(filter_->mapToSource(index).row(), false));
    }
    QApplication::clipboard()->setText(
        lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    emit StatusNote(FrameLogTexts::CopiedRows(language_, int(lines.size())));
}

void FrameLogDock::SaveLog() {
    const QString textFilter = FrameLogTexts::TextFiles.In(language_);
    const QString csvFilter = FrameLogTexts::CsvFiles.In(language_);
    QString chosen = textFilter;
    QString path = QFileDialog::getSaveFileName(
        this, FrameLogTexts::SaveTitle.In(language_), WindowSettings::LastFolder(),
        textFilter + QStringLiteral(";;") + csvFilter, &chosen);
    if (path.isEmpty())
        return;
    // A name typed without a suffix under the CSV filter is meant as a CSV file.
    if (chosen == csvFilter && QFileInfo(path).suffix().isEmpty()) {
        path += QLatin1String(".csv");
        if (QFileInfo::exists(path) &&
            QMessageBox::question(
                this, FrameLogTexts::DockTitle.In(language_),
                FrameLogTexts::ReplaceFile.In(language_).arg(QDir::toNativeSeparators(path)),
                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Ok)
            return;
    }
    WindowSettings::RememberFolderOf(path);
    // The name decides where it says; the filter where it does not.
    const bool csv =
        path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ||
        (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) && chosen == csvFilter);
    QStringList lines = VisibleLines(csv);
    if (csv)
        lines.prepend(FrameLogCsvHeader());
    QFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    if (written) {
        for (const QString& line : lines)
            written = written && file.write((line + QLatin1Char('\n')).toUtf8()) >= 0;
        file.close();
        written = written && file.error() == QFileDevice::NoError;
    }
    if (!written) {
        QMessageBox::warning(this, FrameLogTexts::DockTitle.In(language_),
                             FrameLogTexts::SaveFailed.In(language_) + QStringLiteral("\n") +
                                 QDir::toNativeSeparators(path) + QStringLiteral(": ") +
                                 file.errorString());
    }
}
