/*
 * Builds the main window, wires its buttons, menus and tabs to the command object, and carries out
 * the calls the protocol layer makes on the window. The constructor creates the widgets, then the
 * id maps, then the signal connections; Connect has to follow before Load, because without it
 * command clicks do nothing and no port is found. User actions leave through commands_, and
 * results come back through calls that look a widget up by id or redraw a page from the current
 * record in table_. A flag separates tab changes made by code from those made by the user.
 */
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "dialogs/AboutBox.h"
#include "dialogs/HelpWindow.h"
#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "model/TypeCatalogue.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/ModuleCommands.h"
#include "ui/ChannelPage.h"
#include "ui/ConfigFileCommands.h"
#include "ui/FrameTextView.h"
#include "ui/InfoPanel.h"
#include "ui/LanguageRule.h"
#include "ui/MainMenus.h"
#include "ui/NoOperatePage.h"
#include "ui/OperationArea.h"
#include "ui/Twips.h"
#include "ui/WindowTexts.h"

namespace {

// A twip is 1/1440 inch, so 8000 twips are about 5.6 inches and 10700 about 7.4.
constexpr int kMinimumWidthTwips = 8000;
constexpr int kDesignWidthTwips = 10700;
// With 100 tries at 50 ms apiece, a running command gets about five seconds to end.
constexpr int kCloseRetryMs = 50;
// How long closing waits for a command to unwind before it closes regardless.
constexpr int kCloseRetryLimit = 100;

// A cell that was never written, or was cleared, has no item, so one is created on demand and
// handed to the grid, which then owns it. The cell must lie inside the grid's current shape, so
// size the grid first.
void SetCellText(QTableWidget* grid, int row, int column, const QString& text) {
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    item->setText(text);
}

// The shape of a grid for the current record: a header row and one row per channel in use,
// the channel labels in column 0.
void ShapeGrid(QTableWidget* grid, int channels, int columns) {
    // Deletes the items of row 0 and column 0 too, since these are ordinary cells here; that is
    // why the labels are written again below.
    grid->clearContents();
    // Four channels give rows 0 to 4, with CH1 to CH4 in rows 1 to 4; zero channels leave just the
    // header row.
    grid->setRowCount(channels + 1);
    grid->setColumnCount(columns);
    for (int row = 1; row <= channels; ++row)
        SetCellText(grid, row, 0, QStringLiteral("CH%1").arg(row));
}

} // namespace

// The order of the three calls matters: MapControls and ConnectHandlers dereference the widgets
// that BuildWidgets creates. The locale source is preset here, so Load works without a call to
// SetLcidSource.
MainWindow::MainWindow(ModuleTable& table, QWidget* parent)
    : QMainWindow(parent), table_(table), lcidSource_(&LanguageRule::SystemDefaultLcid) {
    setObjectName(QStringLiteral("frmMain"));
    config_ = std::make_unique<ConfigFileCommands>(table_, *this, this);
    BuildWidgets();
    MapControls();
    ConnectHandlers();
}

MainWindow::~MainWindow() {
    // Children that go away later must not reach the commands, which are gone by then.
    engine_ = nullptr;
    commands_ = nullptr;
}

// Both objects are borrowed, not owned, and must stay alive as long as the window can use them.
// The buttons are already wired by now; they start to act because their handlers look at commands_
// at the moment of the click.
void MainWindow::Connect(ExchangeEngine& engine, ModuleCommands& commands) {
    engine_ = &engine;
    commands_ = &commands;
    config_->Connect(engine, commands);
}

// Language 1 is used for the texts here because the real language is not decided until Load, where
// ApplyEnglishTexts replaces them if needed. The widgets get a parent, so Qt deletes them with the
// window.
void MainWindow::BuildWidgets() {
    setWindowTitle(WindowTexts::MainWindow.In(1));
    menus_ = new MainMenus(*this);
    menus_->ApplyTexts(1);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));

    auto* central = new QWidget(this);
    setCentralWidget(central);

    TabStripCom_ = new QTabBar(central);
    TabStripCom_->setObjectName(QStringLiteral("TabStripCom"));
    TabStripCom_->setExpanding(false);
    TabStripCom_->setUsesScrollButtons(true);
    TabStripCom_->setDrawBase(false);

    // The module tab strip frames everything below it.
    auto* moduleFrame = new QFrame(central);
    moduleFrame->setObjectName(QStringLiteral("TabStripComFrame"));
    moduleFrame->setFrameShape(QFrame::StyledPanel);

    cmdSearch_ = new QPushButton(moduleFrame);
    cmdSearch_->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch_->setText(WindowTexts::cmdSearch.In(1));
    ProgressBarModule_ = new QProgressBar(moduleFrame);
    ProgressBarModule_->setObjectName(QStringLiteral("ProgressBarModule"));
    ProgressBarModule_->setTextVisible(false);
    ProgressBarModule_->setVisible(false);
    // Hidden, the bar keeps its place, so the row does not jump when a search starts.
    QSizePolicy keepPlace = ProgressBarModule_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    ProgressBarModule_->setSizePolicy(keepPlace);

    Frame6_ = new OperationArea(moduleFrame);
    Frame6_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    TabStrip1_ = new QTabBar(moduleFrame);
    TabStrip1_->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1_->setExpanding(false);
    for (const char* caption : WindowTexts::PageTabs)
        TabStrip1_->addTab(QString::fromUtf8(caption));

    Frame1_ = new ChannelPage(moduleFrame);
    Frame2_ = new NoOperatePage(moduleFrame);
    // The panel is given two combo boxes that belong to Frame6_, so the operation area has to be
    // created before it.
    Frame3_ =
        new InfoPanel(table_, *this, Frame6_->cmbComPort, Frame6_->cmbModuleIndex, moduleFrame);
    // One page at a time, and the information page first: it is the one that the search fills,
    // and the one that stood at the top of the window's design.
    TabStrip1_->setCurrentIndex(2);
    // Selecting the tab above does not run ShowPage, as the signals are connected later, so the
    // other two pages are hidden by hand. Index 2 is the third tab and stands for Frame3_.
    Frame1_->setVisible(false);
    Frame2_->setVisible(false);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(cmdSearch_);
    searchRow->addWidget(ProgressBarModule_, 1);

    // The pages are 455 twips narrower than the window's inner width, the tab strip 210.
    auto* inner = new QVBoxLayout(moduleFrame);
    inner->setContentsMargins(Twips(this, 120), Twips(this, 120), Twips(this, 125),
                              Twips(this, 120));
    inner->addLayout(searchRow);
    inner->addWidget(Frame6_);
    inner->addWidget(TabStrip1_);
    // The three pages share one column with equal stretch. A hidden widget takes no room in a
    // layout, so the page on show gets all the spare height.
    inner->addWidget(Frame3_, 1);
    inner->addWidget(Frame1_, 1);
    inner->addWidget(Frame2_, 1);
    inner->setSpacing(Twips(this, 90));

    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(Twips(this, 120), Twips(this, 60), Twips(this, 90), Twips(this, 60));
    outer->setSpacing(0);
    outer->addWidget(TabStripCom_);
    outer->addWidget(moduleFrame, 1);

    setMinimumWidth(Twips(this, kMinimumWidthTwips));
    const QSize hint = sizeHint();
    // The height is capped at 40 pixels below the usable screen height, since resize does not
    // count the title bar and frame: with 1040 pixels available, the window opens at most 1000
    // high.
    int height = hint.height();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        height = std::min(height, screen->availableGeometry().height() - 40);
    // The larger of the two widths wins, so longer texts or a bigger font widen the window instead
    // of being squeezed into the design width.
    resize(std::max(Twips(this, kDesignWidthTwips), hint.width()), height);
}

// Fills the tables that let the protocol layer name a control by id without knowing the widgets.
// The pointers are not owned, and an id that is in no table is silently ignored by the setters, so
// a new ControlId needs a line here to have an effect.
void MainWindow::MapControls() {
    const auto put = [this](ControlId id, QWidget* widget) { controls_.insert(int(id), widget); };
    put(ControlId::cmdBeckon, Frame6_->cmdBeckon);
    put(ControlId::cmdFrame1Receive, Frame1_->cmdFrame1Receive);
    put(ControlId::cmdFrame1Send, Frame6_->cmdFrame1Send);
    put(ControlId::cmdFrame2Receive, Frame2_->cmdFrame2Receive);
    put(ControlId::cmdFrame2Send, Frame2_->cmdFrame2Send);
    put(ControlId::cmdFrame3Receive, Frame6_->cmdFrame3Receive);
    put(ControlId::cmdFrame3Send, Frame6_->cmdFrame3Send);
    put(ControlId::cmdModuleInfoReceive, Frame3_->cmdModuleInfoReceive);
    put(ControlId::cmdModuleInfoSend, Frame3_->cmdModuleInfoSend);
    put(ControlId::cmdNoOperateReceive_0, Frame2_->cmdNoOperateReceive[0]);
    put(ControlId::cmdNoOperateReceive_1, Frame2_->cmdNoOperateReceive[1]);
    put(ControlId::cmdNoOperateSend_0, Frame2_->cmdNoOperateSend[0]);
    put(ControlId::cmdNoOperateSend_1, Frame2_->cmdNoOperateSend[1]);
    put(ControlId::cmdReceive_0, Frame1_->cmdReceive[0]);
    put(ControlId::cmdReceive_1, Frame1_->cmdReceive[1]);
    put(ControlId::cmdSend_0, Frame1_->cmdSend[0]);
    put(ControlId::cmdSend_1, Frame1_->cmdSend[1]);
    put(ControlId::cmdBalance, Frame6_->cmdBalance);
    put(ControlId::lblModule_11, Frame6_->lblModule11);
    put(ControlId::cmbModuleIndex, Frame6_->cmbModuleIndex);
    put(ControlId::TabStrip1, TabStrip1_);
    put(ControlId::Frame1, Frame1_);
    put(ControlId::Frame2, Frame2_);
    put(ControlId::Frame3, Frame3_);
    put(ControlId::Frame6, Frame6_);
    put(ControlId::ProgressBarModule, ProgressBarModule_);
    // Menu entries are QAction objects, not widgets, so they have a table of their own, which
    // SetEnabled and SetVisible consult when controls_ has no match.
    actions_.insert(int(ControlId::MnuOperate_Balance), menus_->MnuOperate_Balance);
    actions_.insert(int(ControlId::MnuOperate_Read), menus_->MnuOperate_Read);
    actions_.insert(int(ControlId::MnuOperate_Send), menus_->MnuOperate_Send);

    const auto label = [this](LabelId id, QLabel* widget) { labels_.insert(int(id), widget); };
    label(LabelId::lblModuleString, Frame3_->lblModuleString);
    label(LabelId::lblModuleReturnString, Frame3_->lblModuleReturnString);
    // Each series of labels is addressed as its first id plus k, so its LabelId values must be
    // consecutive and in group order: k = 2 lands on the first id + 2. Inserting an id inside a
    // series would send texts to the wrong label.
    const int operateSend = int(LabelId::lblModuleOperateString_0);
    const int operateReturn = int(LabelId::lblModuleOperateReturnString_0);
    const int noOperateSend = int(LabelId::lblModuleNoOperateString_0);
    const int noOperateReturn = int(LabelId::lblModuleNoOperateReturnString_0);
    for (int k = 0; k < FrameTextView::kGroups; ++k) {
        labels_.insert(operateSend + k, Frame1_->Frame4->SendLabels[size_t(k)]);
        labels_.insert(operateReturn + k, Frame1_->Frame4->ReturnLabels[size_t(k)]);
        labels_.insert(noOperateSend + k, Frame2_->Frame5->SendLabels[size_t(k)]);
        labels_.insert(noOperateReturn + k, Frame2_->Frame5->ReturnLabels[size_t(k)]);
    }
}

// Must run once only: a second call would double each connection, and one click would then start
// its command twice.
void MainWindow::ConnectHandlers() {
    // Commands of the protocol layer; a command refuses to start while another one runs.
    const auto command = [this](QPushButton* button, std::function<void(ModuleCommands&)> run) {
        // The handler captures the window, not the commands, and reads commands_ when clicked. So
        // it can be wired before Connect, and does nothing until then or after the destructor has
        // cleared the pointer.
        connect(button, &QPushButton::clicked, this, [this, run = std::move(run)] {
            if (commands_)
                run(*commands_);
        });
    };
    command(cmdSearch_, &ModuleCommands::Search);
    command(Frame6_->cmdFrame3Receive, &ModuleCommands::ReadAll);
    command(Frame6_->cmdFrame3Send, &ModuleCommands::ChangeCardNumber);
    command(Frame6_->cmdBeckon, &ModuleCommands::Beckon);
    command(Frame3_->cmdModuleInfoReceive, &ModuleCommands::ModuleInfoReceive);
    command(Frame3_->cmdModuleInfoSend, &ModuleCommands::ModuleInfoSend);

    // Commands whose exchanges come with later work.
    const QList<QPushButton*> pending = {
        Frame6_->cmdFrame1Send,
        Frame6_->cmdBalance,
        Frame1_->cmdSend[0],
        Frame1_->cmdSend[1],
        Frame1_->cmdReceive[0],
        Frame1_->cmdReceive[1],
        Frame1_->cmdFrame1Receive,
        Frame2_->cmdNoOperateSend[0],
        Frame2_->cmdNoOperateSend[1],
        Frame2_->cmdNoOperateReceive[0],
        Frame2_->cmdNoOperateReceive[1],
        Frame2_->cmdFrame2Receive,
        Frame2_->cmdFrame2Send,
    };
    for (QPushButton* button : pending)
        connect(button, &QPushButton::clicked, this, &MainWindow::NotAvailableYet);

    connect(menus_->MnuFile_Open, &QAction::triggered, this, [this] { config_->OpenConfig(); });
    connect(menus_->MnuFile_Save, &QAction::triggered, this, [this] {
        if (config_->SaveConfig())
            ShowStatus(WindowTexts::SaveDone.In(table_.Language));
    });
    connect(menus_->MnuFile_SaveAs, &QAction::triggered, this, [this] { config_->SaveConfigAs(); });
    connect(menus_->MnuFile_Exit, &QAction::triggered, this, &QWidget::close);
    // Goes through the button, so the menu entry does nothing while the button is disabled:
    // click() has no effect on a disabled button.
    connect(menus_->MnuOperate_Search, &QAction::triggered, cmdSearch_, &QPushButton::click);
    connect(menus_->MnuOperate_Send, &QAction::triggered, this, &MainWindow::NotAvailableYet);
    connect(menus_->MnuOperate_Read, &QAction::triggered, this, [this] {
        if (commands_)
            commands_->ReadAll();
    });
    connect(menus_->MnuOperate_Balance, &QAction::triggered, this, &MainWindow::NotAvailableYet);
    connect(menus_->MnuHelp_Content, &QAction::triggered, this, &MainWindow::ShowHelp);
    connect(menus_->MnuHelp_About, &QAction::triggered, this, &MainWindow::ShowAbout);
    connect(menus_, &MainMenus::ToolbarButtonClicked, this, &MainWindow::ToolbarButtonClicked);

    // tabBarClicked also reports a click on the tab already selected, and currentChanged also
    // covers the keyboard. A click on another tab calls ShowPage twice, which changes nothing the
    // second time; a click beside the tabs gives -1, hence page 0, which ShowPage drops.
    connect(TabStrip1_, &QTabBar::tabBarClicked, this, [this](int index) { ShowPage(index + 1); });
    connect(TabStrip1_, &QTabBar::currentChanged, this, [this](int index) { ShowPage(index + 1); });
    // This signal also fires when code adds, removes or selects tabs; changingModuleTabs_ filters
    // those cases out in the handler.
    connect(TabStripCom_, &QTabBar::currentChanged, this, &MainWindow::ModuleTabClicked);
    // A click on the module's own tab shows its record afresh (a read leaves the panel as it was).
    connect(TabStripCom_, &QTabBar::tabBarClicked, this, [this](int index) {
        // On a click on another tab, the old one is still current when this signal arrives, so the
        // test fails and currentChanged does the work; the record is not drawn twice.
        if (index >= 0 && index == TabStripCom_->currentIndex())
            ModuleTabClicked(index);
    });
    connect(Frame6_->cmbComPort, &QComboBox::currentIndexChanged, this, &MainWindow::PortSelected);
    // The box shows the record's port, not its selected entry: choosing the selected entry again
    // must store that entry's port as well.
    connect(Frame6_->cmbComPort, &QComboBox::activated, this, &MainWindow::PortSelected);

    connect(Frame3_, &InfoPanel::Edited, this, [this] {
        if (commands_)
            commands_->RenderInfoFrame(FrameCode::Write);
    });
}

// The order carries meaning: the table is initialised before anything is stored in it, the
// language is known before the first text or message, and the port is stored before the pages are
// drawn. Call Connect first.
void MainWindow::Load() {
    table_.InitialiseModules();
    DecideLanguage();
    ApplyEnglishTexts();

    if (engine_) {
        engine_->ReleaseAllowed = true;
        engine_->ShowingResponse = false;
    }
    // PortSelected writes into the current record, so the slot has to be back at 0 before the
    // ports are listed.
    table_.CurrentModule = 0;
    table_.ModuleCount = 0;
    table_.Searching = false;

    // Without connected commands the count is 0, which leads to the same message as a machine
    // without ports. The box is modal, so Load goes on once it is answered.
    const int ports = commands_ ? commands_->ListSerialPorts() : 0;
    if (ports == 0) {
        ShowMessage(MessageTexts::NoComPort.In(table_.Language),
                    QString::fromUtf8(MessageTexts::TitleApplication), MessageButtons::Ok);
    } else {
        // Stores the port of the entry shown in the box in the current record; an index of -1 is
        // ignored.
        PortSelected(Frame6_->cmbComPort->currentIndex());
    }

    table_.BalanceMask.fill(-1);

    FillInfoPanel();
    ShowNoOperateGrid();
    ShowChnGrid();

    // Comes after FillInfoPanel, so that whatever it empties stays empty.
    Frame3_->ClearTexts();
    QTableWidget* grid = Frame1_->MSHGridOperate;
    // Both loops start at 1 to spare the header row and the labels. ShapeGrid left the value cells
    // without items; this gives each an item with empty text. Four channels and 17 columns make 4
    // x 16 = 64 items.
    for (int row = 1; row < grid->rowCount(); ++row) {
        for (int column = 1; column < grid->columnCount(); ++column)
            SetCellText(grid, row, column, QString());
    }

    // Until a search finds a module there is nothing to work on.
    Frame1_->setEnabled(false);
    Frame6_->cmdFrame3Receive->setEnabled(false);
    Frame6_->cmdFrame1Send->setEnabled(false);
    Frame6_->cmdBalance->setEnabled(false);
    Frame6_->cmdFrame3Send->setEnabled(false);
    Frame6_->lblModule11->setEnabled(false);
    menus_->MnuOperate_Read->setEnabled(false);
    menus_->MnuOperate_Send->setEnabled(false);
    menus_->MnuOperate_Balance->setEnabled(false);
}

// An empty source function counts as identifier 0, so LanguageForLcid still makes the decision.
void MainWindow::DecideLanguage() {
    table_.Language = LanguageRule::LanguageForLcid(lcidSource_ ? lcidSource_() : 0);
}

// For Chinese the texts set in BuildWidgets stand, so there is nothing to do. It follows that this
// method cannot bring the Chinese texts back once others have been applied. Call it after
// DecideLanguage.
void MainWindow::ApplyEnglishTexts() {
    if (table_.Chinese())
        return;
    const int language = table_.Language;
    Frame6_->ApplyTexts(language);
    cmdSearch_->setText(WindowTexts::cmdSearch.In(language));
    Frame3_->ApplyTexts(language);
    Frame1_->ApplyTexts(language);
    menus_->ApplyTexts(language);
    setWindowTitle(WindowTexts::MainWindow.In(language));
}

// ---- WindowInterface ----

void MainWindow::SetEnabled(ControlId control, bool enabled) {
    // value() returns null for an unknown id, so the lookup moves on from the widgets to the menu
    // actions, and an id found in neither has no effect.
    if (QWidget* widget = controls_.value(int(control)))
        widget->setEnabled(enabled);
    else if (QAction* action = actions_.value(int(control)))
        action->setEnabled(enabled);
}

void MainWindow::SetVisible(ControlId control, bool visible) {
    if (QWidget* widget = controls_.value(int(control)))
        widget->setVisible(visible);
    else if (QAction* action = actions_.value(int(control)))
        action->setVisible(visible);
}

// Asks isHidden, not isVisible: a label on a page that is not in front is not visible to Qt, but
// still counts as visible here unless it was hidden itself. An unknown id gives false.
bool MainWindow::IsLabelVisible(LabelId label) const {
    const QLabel* widget = labels_.value(int(label));
    return widget && !widget->isHidden();
}

void MainWindow::SetLabelText(LabelId label, const QString& text) {
    if (QLabel* widget = labels_.value(int(label)))
        widget->setText(text);
}

// Blocks the caller until the box is answered, while exec() keeps handling events, so timers and
// signals can still run other code of the window in the meantime.
MessageAnswer MainWindow::ShowMessage(const QString& text, const QString& title,
                                      MessageButtons buttons) {
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowTitle(title);
    box.setText(text);
    QPushButton* ok =
        box.addButton(WindowTexts::ButtonOk.In(table_.Language), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    if (buttons == MessageButtons::OkCancel) {
        QPushButton* cancel =
            box.addButton(WindowTexts::ButtonCancel.In(table_.Language), QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
    } else {
        // With OK alone, Escape or the title bar's close button answers Ok; with two buttons the
        // same gesture answers Cancel.
        box.setEscapeButton(ok);
    }
    box.exec();
    return box.clickedButton() == ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

void MainWindow::ShowStatus(const QString& text) {
    // The text disappears after 10000 ms, that is ten seconds.
    statusBar()->showMessage(text, 10000);
}

// The two lists run in parallel, and each number is kept as its entry's data: with COM3 and COM7
// and the numbers 3 and 7, choosing the second entry stores 7. A name without a number gets 0.
void MainWindow::ShowPortList(const QStringList& names, const QList<int>& numbers) {
    QComboBox* box = Frame6_->cmbComPort;
    {
        // Keeps clear() and the first addItem() from reaching PortSelected with a half-filled
        // list. The blocker ends with this block, and the direct call below makes up for the
        // suppressed signal.
        const QSignalBlocker blocker(box);
        box->clear();
        for (qsizetype i = 0; i < names.size(); ++i)
            box->addItem(names.at(i), i < numbers.size() ? numbers.at(i) : 0);
        box->setCurrentIndex(names.isEmpty() ? -1 : 0);
    }
    // The selection of the first entry stores its port, as a user's selection would.
    if (!names.isEmpty())
        PortSelected(0);
}

// Removing the current tab selects a neighbour and emits currentChanged; without the flag, the
// pages would be redrawn for records whose tabs are about to go.
void MainWindow::ClearModuleTabs() {
    changingModuleTabs_ = true;
    while (TabStripCom_->count() > 0)
        TabStripCom_->removeTab(0);
    changingModuleTabs_ = false;
}

// The first tab added to an empty bar becomes current at once and emits currentChanged, so adding
// needs the flag as well.
void MainWindow::AddModuleTab(const QString& caption) {
    changingModuleTabs_ = true;
    TabStripCom_->addTab(caption);
    changingModuleTabs_ = false;
}

// The index counts from 1, so 1 selects the bar's tab 0; values outside 1 to the tab count are
// ignored. Only the strip moves: the current record and the pages follow when ModuleTabSelected is
// called.
void MainWindow::SelectModuleTab(int index) {
    if (index < 1 || index > TabStripCom_->count())
        return;
    changingModuleTabs_ = true;
    TabStripCom_->setCurrentIndex(index - 1);
    changingModuleTabs_ = false;
}

// Makes the record of the selected tab current and redraws from it. CurrentModule is set first
// because the calls after it read table_.Current(). With one module or none, the current slot
// stays as it is.
void MainWindow::ModuleTabSelected() {
    if (table_.ModuleCount <= 1 || TabStripCom_->currentIndex() < 0)
        return;
    table_.CurrentModule = std::clamp(TabStripCom_->currentIndex(), 0, kModuleSlots - 1);
    FillInfoPanel();
    ShowNoOperateGrid();
    ShowChnGrid();
    UpdateBalanceButton();
}

void MainWindow::SetChannelGroupTabs(int groups) {
    Frame1_->Frame4->SetGroupTabs(groups);
    Frame2_->Frame5->SetGroupTabs(groups);
}

void MainWindow::SelectOperateTab(int index) {
    Frame1_->Frame4->SelectTab(index);
}

void MainWindow::SelectNoOperateTab(int index) {
    Frame2_->Frame5->SelectTab(index);
}

void MainWindow::SetProgressMaximum(int maximum) {
    ProgressBarModule_->setMaximum(maximum);
}

void MainWindow::SetProgressValue(int value) {
    ProgressBarModule_->setValue(value);
}

void MainWindow::FillInfoPanel() {
    Frame3_->FillInfoPanel();
}

// Column 0 holds the labels, so 17 columns leave 16 for values. ShapeGrid empties the cells each
// time.
void MainWindow::ShowChnGrid() {
    ShapeGrid(Frame1_->MSHGridOperate, ChannelsInUse(table_.Current()), 17);
}

void MainWindow::ShowNoOperateGrid() {
    ShapeGrid(Frame2_->MSHGridNoOperate, ChannelsInUse(table_.Current()), 9);
}

// Type code 3 gets 12 columns, that is 11 beside the labels; other types get 9, that is 8.
void MainWindow::ShowCalibrationGrid() {
    const bool rx820 = table_.Current().TypeCode == 3;
    ShapeGrid(Frame1_->MSHGridCalibration, ChannelsInUse(table_.Current()), rx820 ? 12 : 9);
}

// ---- handlers ----

void MainWindow::ShowPage(int index) {
    // Pages count from 1: 1 is Frame1_, 2 is Frame2_ and 3 is Frame3_. Callers pass the tab index
    // plus one.
    if (index < 1 || index > 3)
        return;
    // Hide before showing: for a moment both pages would count towards the window's minimum
    // height, and the window would grow to it.
    QWidget* pages[3] = {Frame1_, Frame2_, Frame3_};
    for (int i = 0; i < 3; ++i) {
        if (i != index - 1)
            pages[i]->setVisible(false);
    }
    pages[index - 1]->setVisible(true);
}

// Numbers without a case, such as 3 and 6, end in the default branch and do nothing.
void MainWindow::ToolbarButtonClicked(int index) {
    switch (index) {
    case 1:
        menus_->MnuFile_Open->trigger();
        break;
    case 2:
        menus_->MnuFile_Save->trigger();
        break;
    case 4:
        // The tool bar runs the menu's handler, whether the menu entry is enabled or not.
        if (commands_)
            commands_->ReadAll();
        break;
    case 5:
        NotAvailableYet();
        break;
    case 7:
        ShowHelp();
        break;
    default:
        break;
    }
}

void MainWindow::ModuleTabClicked(int index) {
    if (changingModuleTabs_ || index < 0)
        return;
    // Another current record while an exchange runs would send its answer to the wrong slot.
    if (Busy()) {
        // Puts the strip back on the tab of the record still in use. The flag is needed because
        // setCurrentIndex re-enters this method through currentChanged. Since index is not
        // negative there is at least one tab, so the upper bound of the clamp cannot fall below 0.
        changingModuleTabs_ = true;
        TabStripCom_->setCurrentIndex(
            std::clamp(table_.CurrentModule, 0, TabStripCom_->count() - 1));
        changingModuleTabs_ = false;
        ShowStatus(MessageTexts::BusyRefused.In(table_.Language));
        return;
    }
    ModuleTabSelected();
}

// Stores the port number kept as the entry's data in the current record. An empty box reports -1
// and changes nothing, and neither does an entry without data.
void MainWindow::PortSelected(int index) {
    if (index < 0)
        return;
    const QVariant number = Frame6_->cmbComPort->itemData(index);
    if (number.isValid())
        table_.Current().ComPort = int16_t(number.toInt());
}

void MainWindow::NotAvailableYet() {
    ShowStatus(WindowTexts::NotAvailableYet.In(table_.Language));
}

void MainWindow::ShowHelp() {
    // The help window is created on the first request and reused, so it keeps the language that
    // was set at that time.
    if (!help_)
        help_ = new HelpWindow(table_.Language, this);
    help_->ShowContents();
}

void MainWindow::ShowAbout() {
    AboutBox about(table_.Language, this);
    about.exec();
}

void MainWindow::UpdateBalanceButton() {
    Frame6_->cmdBalance->setVisible(HasAutomaticBalance(table_.Current().TypeCode));
}

// Without an engine nothing can be running, so a window that was never connected closes at once.
bool MainWindow::Busy() const {
    return engine_ && engine_->Busy();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A command that waits for an answer is ended first; the window closes once its wait has
    // unwound, so that nothing runs on a closed window.
    if (Busy() && closeRetries_ < kCloseRetryLimit) {
        // The abort is sent once, however many close events arrive while waiting. Each one counts
        // as a try, so repeated clicks on the close button shorten the wait.
        if (!closeRequested_) {
            closeRequested_ = true;
            engine_->AbortAll();
        }
        ++closeRetries_;
        event->ignore();
        // Ignoring the event keeps the window open; the timer then asks again from the event loop,
        // which gives the command a chance to return in between.
        QTimer::singleShot(kCloseRetryMs, this, &QWidget::close);
        return;
    }
    // A retry timer may still fire after the window has closed; the flag keeps that late event
    // from saving the configuration a second time.
    if (!closing_) {
        closing_ = true;
        config_->SaveConfig();
        if (help_)
            help_->close();
    }
    event->accept();
}
