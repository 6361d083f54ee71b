#include "ui/window/MainWindow.h"

#include <QLocale>

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include "dialogs/AboutBox.h"
#include "dialogs/HelpWindow.h"
#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "model/TypeCatalogue.h"
#include "protocol/Core.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/ModuleCommands.h"
#include "protocol/PortWatch.h"
#include "protocol/SearchProgressTexts.h"
#include "ui/grid/Twips.h"
#include "ui/pages/ChannelPage.h"
#include "ui/pages/InfoPanel.h"
#include "ui/pages/NoOperatePage.h"
#include "ui/pages/PortComboBox.h"
#include "ui/texts/FileCommandTexts.h"
#include "ui/texts/UnsentTexts.h"
#include "ui/texts/WindowTexts.h"
#include "ui/window/AppIcon.h"
#include "ui/window/CommandProgress.h"
#include "ui/window/ConfigFileCommands.h"
#include "ui/window/FrameLogDock.h"
#include "ui/window/LanguageRule.h"
#include "ui/window/LineRateSetting.h"
#include "ui/window/MainMenus.h"
#include "ui/window/MenuKeys.h"
#include "ui/window/ModuleTabStrip.h"
#include "ui/window/NetworkPortMenu.h"
#include "ui/window/OperationArea.h"
#include "ui/window/PortStateLabel.h"
#include "ui/window/QtTranslations.h"
#include "ui/window/RecentFiles.h"
#include "ui/window/ScreenRoom.h"
#include "ui/window/UnsentEdits.h"
#include "ui/window/UnsentMarks.h"
#include "ui/window/WindowPlacement.h"
#include "ui/window/WindowSettings.h"
#include "ui/window/WindowTranslation.h"

namespace {

constexpr int kMinimumWidthTwips = 8000;
constexpr int kDesignWidthTwips = 10700;
} // namespace

MainWindow::MainWindow(Core& core, QWidget* parent)
    : QMainWindow(parent), core_(core), table_(core.Table()), engine_(core.Engine()),
      commands_(core.Commands()), lcidSource_(&LanguageRule::SystemDefaultLcid),
      labels_(core.Table(), core.Engine()), bridge_(*this, core, labels_) {
    setObjectName(QStringLiteral("frmMain"));
    BuildWidgets();
    bridge_.FindControls();
    config_ = std::make_unique<ConfigFileCommands>(table_, bridge_, engine_, commands_, this);
    recent_ = new RecentFiles(menus_->RecentMenu(),
                              [this](const QString& path) { config_->OpenRecent(path); });
    config_->SetFileUsed([this](const QString& path, bool chosen) { FileUsed(path, chosen); });
    config_->SetFileVanished([this](const QString& path) { recent_->Remove(path); });
    networkPorts_ = new NetworkPortMenu(menus_->FileMenu(), menus_->FileMenuEnd(), core_.Ports(),
                                        commands_, bridge_, *this, [this](int number) {
                                            QComboBox* ports = operationArea_->PortBox();
                                            const int index = ports->findData(number);
                                            if (index >= 0)
                                                ports->setCurrentIndex(index);
                                        });
    networkPorts_->ApplyTexts(UiLanguage::Chinese);
    networkPorts_->LoadSaved();
    portWatch_ = new PortWatch(commands_, this);
    ConnectHandlers();
    bridge_.Subscribe();
    ConnectEdits();
    engine_.SetWindow(&bridge_);
}

int MainWindow::Current() const {
    return table_.CurrentModule;
}

MainWindow::~MainWindow() {
    // The engine outlives the window: nothing of it may reach the widgets that go away now.
    engine_.SetWindow(nullptr);
}

void MainWindow::BuildWidgets() {
    ShowTitle(WindowTexts::MainWindow.In(UiLanguage::Chinese));
    menus_ = new MainMenus(*this);
    menus_->ApplyTexts(UiLanguage::Chinese);
    lineRate_ = new LineRateSetting(menus_->OperateMenu(), engine_, this);
    lineRate_->ApplyTexts(UiLanguage::Chinese);
    frameLog_ = new FrameLogDock(core_, this);
    addDockWidget(Qt::BottomDockWidgetArea, frameLog_);
    menus_->AddView(frameLog_->toggleViewAction(), MenuKeys::FrameLog);
    connect(frameLog_, &FrameLogDock::StatusNote, this,
            [this](const QString& text) { bridge_.ShowStatus(text); });
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    progress_ = new CommandProgress(core_, *statusBar());

    auto* central = new QWidget(this);
    setCentralWidget(central);

    moduleTabs_ = new ModuleTabStrip(central);

    // The module tab strip frames everything below it.
    auto* moduleFrame = new QFrame(central);
    moduleFrame->setObjectName(QStringLiteral("TabStripComFrame"));
    moduleFrame->setFrameShape(QFrame::StyledPanel);

    searchButton_ = new QPushButton(central);
    searchButton_->setObjectName(QStringLiteral("cmdSearch"));
    searchButton_->setText(WindowTexts::cmdSearch.In(UiLanguage::Chinese));
    searchProgress_ = new QProgressBar(central);
    searchProgress_->setObjectName(QStringLiteral("ProgressBarModule"));
    searchProgress_->setTextVisible(false);
    searchProgress_->setVisible(false);

    operationArea_ = new OperationArea(moduleFrame);
    operationArea_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    pageTabs_ = new QTabBar(moduleFrame);
    pageTabs_->setObjectName(QStringLiteral("TabStrip1"));
    pageTabs_->setExpanding(false);
    for (const LanguageText& caption : WindowTexts::PageTabs)
        pageTabs_->addTab(caption.In(UiLanguage::Chinese));

    // The pages share one place, as big as the biggest needs: switching pages never resizes the
    // window, and the window's minimum is known from the start.
    pages_ = new QStackedWidget(moduleFrame);
    pages_->setObjectName(QStringLiteral("Pages"));
    channelPage_ = new ChannelPage(table_, labels_, bridge_, pages_);
    noOperatePage_ = new NoOperatePage(table_, labels_, bridge_, pages_);
    infoPage_ = new InfoPanel(table_, bridge_, operationArea_->PortBox(),
                              operationArea_->CardNumberBox(), pages_);
    pages_->addWidget(channelPage_);
    pages_->addWidget(noOperatePage_);
    pages_->addWidget(infoPage_);
    // One page at a time, and the information page first: it is the one that the search fills,
    // and the one that stood at the top of the window's design.
    pageTabs_->setCurrentIndex(2);
    pages_->setCurrentWidget(infoPage_);

    // The search stands at the end of the row of the module tabs that it fills, as a tab
    // widget's corner button does: a row of its own would cost the grid a row at the window's
    // smallest, and the tabs that a search adds find their row already there.
    searchProgress_->setFixedWidth(SearchProgressWidth());
    auto* tabRow = new QHBoxLayout;
    tabRow->setSpacing(Twips(this, 90));
    // The bar stands before the button and takes its room from the tabs, which a search has
    // cleared: hidden, it leaves the tabs the whole row, and the button never moves.
    tabRow->addWidget(moduleTabs_, 1, Qt::AlignBottom);
    tabRow->addWidget(searchProgress_);
    tabRow->addWidget(searchButton_);

    // The pages are 455 twips narrower than the window's inner width, the tab strip 210.
    auto* inner = new QVBoxLayout(moduleFrame);
    // Height is scarce on a laptop screen: the rows stand close, the sides keep their margins.
    inner->setContentsMargins(Twips(this, 120), Twips(this, 75), Twips(this, 125), Twips(this, 75));
    inner->addWidget(operationArea_);
    inner->addWidget(pageTabs_);
    inner->addWidget(pages_, 1);
    inner->setSpacing(Twips(this, 60));

    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(Twips(this, 120), Twips(this, 60), Twips(this, 90), Twips(this, 60));
    outer->setSpacing(0);
    outer->addLayout(tabRow);
    outer->addWidget(moduleFrame, 1);

    setMinimumWidth(Twips(this, kMinimumWidthTwips));
    resize(WantedSize());
    room_ = new ScreenRoom(
        *this, {&channelPage_->Grid(), &channelPage_->CalibrationGrid(), &noOperatePage_->Grid()});
}

int MainWindow::SearchProgressWidth() const {
    // The bar carries the search's text: room for a usual port name's probes and a module's
    // read in either language, the bar's frame beside it.
    const QFontMetrics metrics = searchProgress_->fontMetrics();
    int text = 0;
    for (UiLanguage language : {UiLanguage::Chinese, UiLanguage::English}) {
        text = std::max({text,
                         metrics.horizontalAdvance(SearchProgressTexts::Probing(
                             language, QStringLiteral("ttyUSB10"), 17, 17)),
                         metrics.horizontalAdvance(SearchProgressTexts::Reading(
                             language, 255, QStringLiteral("RX-830"), 17, 17))});
    }
    return std::max(Twips(this, 1500), text + 4 * metrics.averageCharWidth());
}

QSize MainWindow::WantedSize() const {
    const QSize hint = sizeHint();
    return {std::max(Twips(this, kDesignWidthTwips), hint.width()), hint.height()};
}

void MainWindow::ConnectHandlers() {
    // Commands of the protocol layer; a command refuses to start while another one runs. The
    // slot calls through std::function: a member pointer called from inside the slot object
    // trips AddressSanitizer's stack checks with GCC.
    const auto command = [this](auto* sender, auto signal,
                                std::function<void(ModuleCommands&, int)> run) {
        connect(sender, signal, this, [this, run = std::move(run)] { run(commands_, Current()); });
    };
    // The same for the commands of one channel group, which the page tells.
    const auto groupCommand = [this](auto* page, auto signal,
                                     std::function<void(ModuleCommands&, int, int)> run) {
        connect(page, signal, this,
                [this, run = std::move(run)](int group) { run(commands_, Current(), group); });
    };
    connect(searchButton_, &QPushButton::clicked, this, [this] { commands_.Search(); });
    command(operationArea_, &OperationArea::ReadAllRequested, &ModuleCommands::ReadAll);
    // The card number change sends the number chosen in the list; every other command goes to
    // the record's own.
    connect(operationArea_, &OperationArea::CardNumberChangeRequested, this,
            [this] { commands_.ChangeCardNumber(Current(), infoPage_->ChosenCardNumber()); });
    command(operationArea_, &OperationArea::BeckonRequested, &ModuleCommands::Beckon);
    command(infoPage_, &InfoPanel::ReadRequested, &ModuleCommands::ModuleInfoReceive);
    command(infoPage_, &InfoPanel::SendRequested, &ModuleCommands::ModuleInfoSend);

    command(operationArea_, &OperationArea::SendAllRequested, &ModuleCommands::SendAll);
    command(operationArea_, &OperationArea::BalanceRequested, &ModuleCommands::Balance);
    command(channelPage_, &ChannelPage::ReadRequested, &ModuleCommands::ReadChannels);
    groupCommand(channelPage_, &ChannelPage::SendGroupRequested, &ModuleCommands::SendGroup);
    groupCommand(channelPage_, &ChannelPage::ReceiveGroupRequested, &ModuleCommands::ReceiveGroup);
    command(noOperatePage_, &NoOperatePage::ReadRequested, &ModuleCommands::ReadNoOperate);
    command(noOperatePage_, &NoOperatePage::SendRequested, &ModuleCommands::SendNoOperate);
    groupCommand(noOperatePage_, &NoOperatePage::SendGroupRequested,
                 &ModuleCommands::NoOperateSend);
    groupCommand(noOperatePage_, &NoOperatePage::ReceiveGroupRequested,
                 &ModuleCommands::NoOperateReceive);

    connect(menus_, &MainMenus::OpenRequested, this, [this] { config_->OpenConfig(); });
    connect(menus_, &MainMenus::SaveRequested, this, [this] {
        if (config_->SaveConfig())
            bridge_.ShowStatus(FileCommandTexts::SavedTo(
                table_.Language, QDir::toNativeSeparators(config_->SavedPath())));
    });
    connect(menus_, &MainMenus::SaveAsRequested, this, [this] { config_->SaveConfigAs(); });
    connect(menus_, &MainMenus::ExitRequested, this, &QWidget::close);
    connect(menus_, &MainMenus::SearchRequested, searchButton_, &QPushButton::click);
    connect(menus_, &MainMenus::SendAllRequested, this, [this] { commands_.SendAll(Current()); });
    connect(menus_, &MainMenus::ReadAllRequested, this, [this] { commands_.ReadAll(Current()); });
    connect(menus_, &MainMenus::BalanceRequested, this, [this] { commands_.Balance(Current()); });
    connect(menus_, &MainMenus::HelpRequested, this, &MainWindow::ShowHelp);
    connect(menus_, &MainMenus::AboutRequested, this, &MainWindow::ShowAbout);

    // The page tabs answer the keys that tabbed windows use, from anywhere in the window.
    const auto pageKeys = [this](std::initializer_list<QKeySequence> keys, int step) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(QList<QKeySequence>(keys));
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { StepPage(step); });
    };
    pageKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    pageKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
              QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
             -1);
    connect(pageTabs_, &QTabBar::tabBarClicked, this, [this](int index) { ShowPage(index + 1); });
    connect(pageTabs_, &QTabBar::currentChanged, this, [this](int index) { ShowPage(index + 1); });
    connect(moduleTabs_, &ModuleTabStrip::UserSelected, this, &MainWindow::ModuleTabClicked);
    connect(operationArea_->PortBox(), &QComboBox::currentIndexChanged, this,
            &MainWindow::PortSelected);
    // The box shows the record's port, not its selected entry: choosing the selected entry again
    // must store that entry's port as well.
    connect(operationArea_->PortBox(), &QComboBox::activated, this, &MainWindow::PortSelected);
    statusBar()->addPermanentWidget(new PortStateLabel(*operationArea_->PortBox(), statusBar()));
    // The list drops down as the machine has its ports now.
    if (auto* ports = qobject_cast<PortComboBox*>(operationArea_->PortBox()))
        connect(ports, &PortComboBox::PopupAboutToShow, portWatch_, &PortWatch::RefreshNow);

    connect(infoPage_, &InfoPanel::Edited, this, [this] { labels_.ShowInfoPreview(); });
    connect(infoPage_, &InfoPanel::CardNumberNote, operationArea_,
            &OperationArea::ShowCardNumberNote);
}

void MainWindow::Load() {
    // What an earlier exchange held back must not undo the states set below.
    bridge_.SettleControls();
    table_.InitialiseModules();
    DecideLanguage();
    // Before the first caption is set: a translation of the English texts replaces them all.
    ownTexts_ = InstallWindowTranslation(table_.Language, QLocale());
    ApplyEnglishTexts();
    // The dialogs that Qt makes (Open, Save As) speak the language that the window speaks.
    qtTexts_ = InstallQtTranslations(table_.Language);

    engine_.ResetReleaseState();
    table_.CurrentModule = 0;
    table_.ModuleCount = 0;
    table_.Searching = false;

    const int ports = commands_.ListSerialPorts();
    if (ports == 0) {
        bridge_.ShowMessage(MessageTexts::NoComPort.In(table_.Language),
                            QString::fromUtf8(MessageTexts::TitleApplication), MessageButtons::Ok);
    } else {
        PortSelected(operationArea_->PortBox()->currentIndex());
    }

    portWatch_->Start();

    table_.BalanceMask.fill(-1);

    bridge_.ShowRecordViews();

    infoPage_->ClearTexts();
    channelPage_->ClearGridValues();

    // Until a search finds a module there is nothing to work on.
    channelPage_->setEnabled(false);
    operationArea_->DisableModuleCommands();
    menus_->DisableModuleEntries();

    // What the start-up shows is no edit.
    edits_->Reset();
    RestoreLook();
}

void MainWindow::FileUsed(const QString& path, bool chosen) {
    // The record is what the file opened or written holds.
    edits_->Saved();
    // The save at closing names no file: the window is going.
    if (closing_)
        return;
    ShowTitle(FileCommandTexts::TitleWithFile(QFileInfo(path).fileName(),
                                              WindowTexts::MainWindow.In(table_.Language)));
    if (chosen)
        recent_->Add(path);
}

void MainWindow::ShowTitle(const QString& title) {
    setWindowTitle(title + QStringLiteral("[*]"));
}

void MainWindow::ConnectEdits() {
    // After the bridge: each change of the core reaches the edits once the views show it.
    edits_ = new UnsentEdits(table_, engine_, core_.Runner(), this);
    edits_->Subscribe();
    edits_->AttachActions(menus_->UndoEntry(), menus_->RedoEntry());
    edits_->SetShowRecord([this] {
        bridge_.ShowWholeRecord();
        UpdateBalanceButton();
    });
    marks_ = new UnsentMarks(table_, *edits_, channelPage_->Grid(), noOperatePage_->Grid(),
                             channelPage_->CalibrationGrid(), *infoPage_, this);
    connect(edits_, &UnsentEdits::Changed, this, [this] {
        marks_->Refresh();
        setWindowModified(edits_->AnyUnsent());
    });
    const auto edited = [this] { edits_->EditEnded(); };
    connect(channelPage_, &ChannelPage::Edited, edits_, edited);
    connect(noOperatePage_, &NoOperatePage::Edited, edits_, edited);
    connect(infoPage_, &InfoPanel::UserEdited, edits_, [this] { edits_->EditEnded(true); });
    // A fill gives the boxes their texts, and the list boxes their tool tips, anew.
    connect(infoPage_, &InfoPanel::Edited, marks_, &UnsentMarks::Refresh);
    // The table as the window finds it is no edit, whether or not the start-up runs.
    edits_->Reset();
}

bool MainWindow::CloseConfirmed() {
    if (!edits_->AnyUnsent())
        return true;
    const UiLanguage language = table_.Language;
    return bridge_.ShowMessage(UnsentTexts::CloseQuestion.In(language),
                               MessageTexts::TitleModuleSetup.In(language),
                               MessageButtons::OkCancel) == MessageAnswer::Ok;
}

void MainWindow::RestoreLook() {
    // Qt keeps a remembered geometry on the screen; a first start is placed here.
    if (!restoreGeometry(WindowSettings::Value(WindowSettings::kGeometry).toByteArray()))
        PlaceOnScreen(*this, WantedSize());
    restoreState(WindowSettings::Value(WindowSettings::kState).toByteArray());
    channelPage_->RestoreSplitterState(
        WindowSettings::Value(WindowSettings::kChannelSplitter).toByteArray());
    noOperatePage_->RestoreSplitterState(
        WindowSettings::Value(WindowSettings::kNoOperateSplitter).toByteArray());
    // A geometry from a larger screen, or one that the frame log made taller than this screen.
    room_->Fit(true);
}

void MainWindow::DecideLanguage() {
    table_.Language = LanguageRule::LanguageForLcid(lcidSource_ ? lcidSource_() : 0);
}

void MainWindow::ApplyEnglishTexts() {
    if (table_.Chinese())
        return;
    const UiLanguage language = table_.Language;
    operationArea_->ApplyTexts(language);
    searchButton_->setText(WindowTexts::cmdSearch.In(language));
    for (int i = 0; i < pageTabs_->count(); ++i)
        pageTabs_->setTabText(i, WindowTexts::PageTabs[i].In(language));
    infoPage_->ApplyTexts(language);
    channelPage_->ApplyTexts(language);
    noOperatePage_->ApplyTexts(language);
    menus_->ApplyTexts(language);
    networkPorts_->ApplyTexts(language);
    lineRate_->ApplyTexts(language);
    frameLog_->ApplyTexts(language);
    ShowTitle(WindowTexts::MainWindow.In(language));
}

// ---- handlers ----

void MainWindow::ShowPage(int index) {
    if (index < 1 || index > 3)
        return;
    QWidget* pages[3] = {channelPage_, noOperatePage_, infoPage_};
    pages_->setCurrentWidget(pages[index - 1]);
}

void MainWindow::StepPage(int step) {
    // A page tab strip that the busy lock greys out takes no keys either.
    if (!pageTabs_->isEnabled() || pageTabs_->count() == 0)
        return;
    const int count = pageTabs_->count();
    pageTabs_->setCurrentIndex(((pageTabs_->currentIndex() + step) % count + count) % count);
}

void MainWindow::ModuleTabSelected() {
    if (table_.ModuleCount <= 1)
        return;
    ShowSelectedModule();
}

void MainWindow::ShowSelectedModule() {
    if (table_.ModuleCount < 1 || moduleTabs_->currentIndex() < 0)
        return;
    table_.CurrentModule = std::clamp(moduleTabs_->currentIndex(), 0, kModuleSlots - 1);
    bridge_.ShowSelectedModule();
    UpdateBalanceButton();
    edits_->ModuleShown();
}

void MainWindow::ModuleTabClicked(int index) {
    if (index < 0)
        return;
    // Another current record while an exchange runs would send its answer to the wrong slot.
    if (engine_.Busy()) {
        moduleTabs_->Restore(table_.CurrentModule);
        bridge_.ShowStatus(MessageTexts::BusyRefused.In(table_.Language));
        return;
    }
    ModuleTabSelected();
}

void MainWindow::PortSelected(int index) {
    if (index < 0)
        return;
    const QVariant number = operationArea_->PortBox()->itemData(index);
    if (number.isValid())
        table_.Current().ComPort = int16_t(number.toInt());
}

void MainWindow::ShowHelp() {
    if (!help_)
        help_ = new HelpWindow(table_.Language, this);
    help_->ShowContents();
}

void MainWindow::ShowAbout() {
    AboutBox about(table_.Language, AppIcon(), this, config_->DefaultPath());
    about.exec();
}

void MainWindow::UpdateBalanceButton() {
    operationArea_->ShowBalanceCommand(HasAutomaticBalance(table_.Current()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Edits that no module has yet are not lost unasked; No leaves everything as it was.
    if (!closing_ && !CloseConfirmed()) {
        event->ignore();
        return;
    }
    // Whatever runs ends here: the exchange in flight and the step list stop and the port is
    // closed; nothing waits, so the window can close at once.
    if (!closing_) {
        closing_ = true;
        portWatch_->Stop();
        WindowSettings::SetValue(WindowSettings::kGeometry, saveGeometry());
        WindowSettings::SetValue(WindowSettings::kState, saveState());
        WindowSettings::SetValue(WindowSettings::kChannelSplitter, channelPage_->SplitterState());
        WindowSettings::SetValue(WindowSettings::kNoOperateSplitter,
                                 noOperatePage_->SplitterState());
        if (engine_.Busy())
            engine_.AbortAll();
        config_->SaveConfig();
        if (help_)
            help_->close();
    }
    event->accept();
}

bool MainWindow::event(QEvent* event) {
    // The layout has settled by now: a window grown to a new minimum (the frame log opened, the
    // rows of a grid given back) is measured against the screen here.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::LayoutRequest && room_ && isVisible())
        room_->Fit(false);
    return handled;
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The window manager tells the frame once the window is shown; the window is placed again
    // with it, after the layout has taken its first size.
    if (!event->spontaneous())
        QMetaObject::invokeMethod(
            this, [this] { room_->Fit(true); }, Qt::QueuedConnection);
}

QComboBox* MainWindow::PortBox() {
    return operationArea_->PortBox();
}
