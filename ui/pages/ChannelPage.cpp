/*
 * Builds the channel parameter page and wires its parts together. The constructor makes the
 * widgets, gives both grids to the objects that fill them, and passes their Edited signals on as
 * the page's own. Button clicks for reading, sending and receiving only become signals; the page
 * runs none of these commands itself. Both grids lie in one splitter pane with one of them hidden,
 * and that hidden flag is the only record of which is chosen. Most public methods forward to these
 * parts, while ApplyTexts renews the texts for a language.
 */
#include "ui/pages/ChannelPage.h"

#include <memory>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "ui/channel/ChannelGrid.h"
#include "ui/channel/ChannelGridLayout.h"
#include "ui/grid/GridControl.h"
#include "ui/grid/GridShape.h"
#include "ui/grid/GridWidgets.h"
#include "ui/grid/Twips.h"
#include "ui/pages/FrameLabels.h"
#include "ui/pages/FrameTextView.h"
#include "ui/pages/GridSplitter.h"
#include "ui/parameters/CalibrationParameters.h"
#include "ui/parameters/ParameterGrid.h"
#include "ui/texts/AccessibleTexts.h"
#include "ui/texts/WindowTexts.h"

// The widgets get parents, so Qt deletes them with the page. `labels` is only referenced: the
// preview lambdas below use it whenever a grid emits PreviewDue, so it must still exist then.
ChannelPage::ChannelPage(ModuleTable& table, FrameLabels& labels, WindowInterface& window,
                         QWidget* parent)
    : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame1"));

    editorCaption_ = new QLabel(this);
    editorCaption_->setObjectName(QStringLiteral("lblCaption"));
    choiceList_ = new QComboBox(this);
    choiceList_->setObjectName(QStringLiteral("cmbGain"));
    // The list's width follows a minimum of ten characters and not its longest entry, so long
    // entries do not widen the page.
    choiceList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    choiceList_->setMinimumContentsLength(10);
    choiceList_->setVisible(false);
    // The caption says which setting the list holds.
    editorCaption_->setBuddy(choiceList_);
    // Both options have the page as their parent, which makes them exclusive: checking one
    // unchecks the other.
    for (int i = 0; i < 2; ++i) {
        editorOptions_[size_t(i)] = new QRadioButton(this);
        editorOptions_[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        editorOptions_[size_t(i)]->setVisible(false);
    }
    calibrationToggle_ = NamedButton(QStringLiteral("cmdShow"),
                                     WindowTexts::cmdShowGrid.In(UiLanguage::Chinese), this);

    // The two grids share one place above the frame texts. Each widget is made where it stays: a
    // widget moved into the splitter would count as hidden until the page is first shown, and
    // the window would take its first size without it.
    splitter_ = GridSplitter("ChannelSplitter", this);
    auto* grids = new QWidget(splitter_);
    grids->setObjectName(QStringLiteral("ChannelGrids"));
    grid_ = NamedGrid("MSHGridOperate", grids);
    // The font must be settled here, because cellEditor_ takes a copy of the grid's font further
    // down.
    FitChannelGridFont(*grid_);
    calibrationGrid_ = NamedGrid("MSHGridCalibration", grids);
    calibrationGrid_->setVisible(false);
    channelValues_ = new ChannelGrid(*grid_, table, window, this);
    calibrationValues_ = new ParameterGrid(*calibrationGrid_, table, window,
                                           std::make_unique<CalibrationParameters>(), this);
    // Each grid refreshes its own kind of frame: the channel grid the channel frames, the
    // calibration grid the non-operate ones.
    connect(channelValues_, &ChannelGrid::PreviewDue, this,
            [&labels] { labels.ShowChannelPreview(); });
    connect(calibrationValues_, &ParameterGrid::PreviewDue, this,
            [&labels] { labels.ShowNoOperatePreview(); });
    cellEditor_ = FloatingEditor("txtOperate", this);
    calibrationCellEditor_ = FloatingEditor("txtCalibration", this);
    calibrationValues_->SetEditorBox(*calibrationCellEditor_);
    // The box floats over a cell: it writes as the cell does.
    cellEditor_->setFont(grid_->font());
    // Needs the caption, the list, both options and the box to exist, since their pointers are
    // handed over here.
    channelValues_->AttachEditors({this, editorCaption_, choiceList_, editorOptions_, cellEditor_});
    connect(channelValues_, &ChannelGrid::CaptionChanged, this, &QGroupBox::setTitle);

    groupTexts_ = new FrameTextView({"Frame4", "TabStripOperate", "Label1", "Label2",
                                     "lblModuleOperateString", "lblModuleOperateReturnString"},
                                    splitter_);
    groupTexts_->SetCaptions(WindowTexts::SendStringCaption.In(UiLanguage::Chinese),
                             WindowTexts::ReturnStringCaption.In(UiLanguage::Chinese));
    for (int g = 0; g < FrameTextView::kGroups; ++g)
        groupTexts_->SetSendText(g, QString::fromUtf8(WindowTexts::FrameLabelDesignText));

    for (int i = 0; i < 2; ++i) {
        receiveButtons_[size_t(i)] =
            NamedButton(QStringLiteral("cmdReceive_%1").arg(i),
                        WindowTexts::cmdReceive[i].In(UiLanguage::Chinese), this);
        sendButtons_[size_t(i)] =
            NamedButton(QStringLiteral("cmdSend_%1").arg(i),
                        WindowTexts::cmdSend[i].In(UiLanguage::Chinese), this);
    }
    readPageButton_ = NamedButton(QStringLiteral("cmdFrame1Receive"),
                                  WindowTexts::cmdFrame1Receive.In(UiLanguage::Chinese), this);

    auto* editorRow = new QHBoxLayout;
    editorRow->addWidget(editorCaption_);
    editorRow->addWidget(choiceList_);
    editorRow->addWidget(editorOptions_[0]);
    editorRow->addWidget(editorOptions_[1]);
    editorRow->addStretch(1);
    editorRow->addWidget(calibrationToggle_);

    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(receiveButtons_[0]);
    commandRow->addWidget(receiveButtons_[1]);
    commandRow->addWidget(sendButtons_[0]);
    commandRow->addWidget(sendButtons_[1]);
    commandRow->addStretch(1);
    commandRow->addWidget(readPageButton_);

    auto* gridLayout = new QVBoxLayout(grids);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(grid_);
    gridLayout->addWidget(calibrationGrid_);
    ShareGridSplitter(*splitter_);

    // The side margins of 120 and 115 twips make up the 235; at 96 dpi each comes to 8 pixels
    // before the border is taken off.
    auto* layout = new QVBoxLayout(this);
    // The grid is 235 twips narrower than the frame.
    // The frame's border counts towards the margins. Above and below, the rows stand close: the
    // height that the margins leave goes to the grid at the window's smallest.
    layout->setContentsMargins(Twips(this, 120) - contentsMargins().left(), Twips(this, 60),
                               Twips(this, 115) - contentsMargins().right(), Twips(this, 75));
    // 4 pixels at 96 dpi: (60 * 96 + 720) / 1440, cut to a whole number.
    layout->setSpacing(Twips(this, 60));
    layout->addLayout(editorRow);
    // The only stretch in the column, so extra height goes to the splitter and the two button rows
    // keep theirs.
    layout->addWidget(splitter_, 1);
    layout->addLayout(commandRow);

    connect(calibrationToggle_, &QPushButton::clicked, this, &ChannelPage::ToggleCalibrationGrid);
    // The page's commands are the window's to run.
    connect(readPageButton_, &QPushButton::clicked, this, &ChannelPage::ReadRequested);
    for (int g = 0; g < 2; ++g) {
        // `g` is captured by value, because the click comes long after the loop has ended.
        connect(sendButtons_[size_t(g)], &QPushButton::clicked, this,
                [this, g] { emit SendGroupRequested(g); });
        connect(receiveButtons_[size_t(g)], &QPushButton::clicked, this,
                [this, g] { emit ReceiveGroupRequested(g); });
    }
    connect(channelValues_, &ChannelGrid::Edited, this, &ChannelPage::Edited);
    connect(calibrationValues_, &ParameterGrid::Edited, this, &ChannelPage::Edited);
    // Comes last because it touches widgets made throughout the constructor; it also sets the
    // title and the accessible texts, which have no value before this.
    ApplyTexts(UiLanguage::Chinese);
}

// Can be called again for each change of language. It calls neither ShowChnGrid nor
// ShowCalibrationGrid, so the grids are not rebuilt from the record here.
void ChannelPage::ApplyTexts(UiLanguage language) {
    language_ = language;
    // isHidden reads the grid's own flag. isVisible would be false for both grids while the page
    // itself is not on screen, and the button would get the wrong text.
    calibrationToggle_->setText(
        (calibrationGrid_->isHidden() ? WindowTexts::cmdShowGrid : WindowTexts::cmdHideGrid)
            .In(language));
    for (int i = 0; i < 2; ++i) {
        receiveButtons_[size_t(i)]->setText(WindowTexts::cmdReceive[i].In(language));
        sendButtons_[size_t(i)]->setText(WindowTexts::cmdSend[i].In(language));
    }
    readPageButton_->setText(WindowTexts::cmdFrame1Receive.In(language));
    // Replaces a title set through CaptionChanged, until ChannelGrid emits that signal again.
    setTitle(WindowTexts::Frame1.In(language));
    editorCaption_->setText(WindowTexts::lblCaption.In(language));
    groupTexts_->SetCaptions(WindowTexts::SendStringCaption.In(language),
                             WindowTexts::ReturnStringCaption.In(language));
    const QString cellName = AccessibleTexts::CellName.In(language);
    grid_->SetAccessibleTexts(AccessibleTexts::ChannelGrid.In(language),
                              AccessibleTexts::ChannelGridDescription.In(language), cellName);
    calibrationGrid_->SetAccessibleTexts(AccessibleTexts::CalibrationGrid.In(language),
                                         AccessibleTexts::CalibrationGridDescription.In(language),
                                         cellName);
    groupTexts_->setAccessibleName(AccessibleTexts::ChannelFrames.In(language));
    groupTexts_->ApplyTexts(language);
}

// The choice is read from the calibration grid's hidden flag, so the two grids must stay opposite:
// exactly one hidden.
void ChannelPage::ToggleCalibrationGrid() {
    const bool calibration = calibrationGrid_->isHidden();
    // The grid that goes is hidden first: for a moment both shown, the page would ask the window
    // for the height of two grids, and the window would keep it.
    if (calibration) {
        grid_->setVisible(false);
        calibrationGrid_->setVisible(true);
    } else {
        calibrationGrid_->setVisible(false);
        grid_->setVisible(true);
    }
    // The button names what the next click will do, hence the opposite of the grid now shown.
    calibrationToggle_->setText(
        (calibration ? WindowTexts::cmdHideGrid : WindowTexts::cmdShowGrid).In(language_));
}

void ChannelPage::ShowChnGrid() {
    channelValues_->Show();
}

void ChannelPage::ShowCalibrationGrid() {
    calibrationValues_->Show();
}

void ChannelPage::CalcChnRange(int firstRow, int lastRow) {
    channelValues_->CalcChnRange(firstRow, lastRow);
}

// The leading :: selects the free function; a plain call would find this member, which hides it
// and takes no argument. The calibration grid is left as it is.
void ChannelPage::ClearGridValues() {
    ::ClearGridValues(grid_);
}

void ChannelPage::SetGroupTabs(int groups) {
    groupTexts_->SetGroupTabs(groups);
}

// `tab` is passed on 1-based, unlike the 0-based group of the send and receive signals.
void ChannelPage::ShowGroupTab(int tab) {
    groupTexts_->SelectTab(tab);
}

// Index 1 is the second group; the first group's buttons and the page's read button are not
// affected.
void ChannelPage::ShowSecondGroupCommands(bool shown) {
    sendButtons_[1]->setVisible(shown);
    receiveButtons_[1]->setVisible(shown);
}

QByteArray ChannelPage::SplitterState() const {
    return splitter_->saveState();
}

// QSplitter rejects a state it does not recognise, an empty one included, and keeps its present
// sizes; the result is not checked here.
void ChannelPage::RestoreSplitterState(const QByteArray& state) {
    splitter_->restoreState(state);
}
