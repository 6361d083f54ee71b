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
#include "ui/grid/GridWidgets.h"
#include "ui/grid/Twips.h"
#include "ui/pages/FrameLabels.h"
#include "ui/pages/FrameTextView.h"
#include "ui/pages/GridSplitter.h"
#include "ui/parameters/CalibrationParameters.h"
#include "ui/parameters/ParameterGrid.h"
#include "ui/texts/AccessibleTexts.h"
#include "ui/texts/WindowTexts.h"

ChannelPage::ChannelPage(ModuleTable& table, FrameLabels& labels, WindowInterface& window,
                         QWidget* parent)
    : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame1"));

    lblCaption = new QLabel(this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    cmbGain = new QComboBox(this);
    cmbGain->setObjectName(QStringLiteral("cmbGain"));
    cmbGain->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbGain->setMinimumContentsLength(10);
    cmbGain->setVisible(false);
    // The caption says which setting the list holds.
    lblCaption->setBuddy(cmbGain);
    for (int i = 0; i < 2; ++i) {
        Option1[size_t(i)] = new QRadioButton(this);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[size_t(i)]->setVisible(false);
    }
    cmdShow = NamedButton(QStringLiteral("cmdShow"),
                          WindowTexts::cmdShowGrid.In(UiLanguage::Chinese), this);

    // The two grids share one place above the frame texts. Each widget is made where it stays: a
    // widget moved into the splitter would count as hidden until the page is first shown, and
    // the window would take its first size without it.
    Splitter = GridSplitter("ChannelSplitter", this);
    auto* grids = new QWidget(Splitter);
    grids->setObjectName(QStringLiteral("ChannelGrids"));
    MSHGridOperate = NamedGrid("MSHGridOperate", grids);
    FitChannelGridFont(*MSHGridOperate);
    MSHGridCalibration = NamedGrid("MSHGridCalibration", grids);
    MSHGridCalibration->setVisible(false);
    OperateGrid = new ChannelGrid(*MSHGridOperate, table, window, this);
    CalibrationValues = new ParameterGrid(*MSHGridCalibration, table, window,
                                          std::make_unique<CalibrationParameters>(), this);
    connect(OperateGrid, &ChannelGrid::PreviewDue, this,
            [&labels] { labels.ShowChannelPreview(); });
    connect(CalibrationValues, &ParameterGrid::PreviewDue, this,
            [&labels] { labels.ShowNoOperatePreview(); });
    txtOperate = FloatingEditor("txtOperate", this);
    txtCalibration = FloatingEditor("txtCalibration", this);
    CalibrationValues->SetEditorBox(*txtCalibration);
    // The box floats over a cell: it writes as the cell does.
    txtOperate->setFont(MSHGridOperate->font());
    OperateGrid->AttachEditors({this, lblCaption, cmbGain, Option1, txtOperate});
    connect(OperateGrid, &ChannelGrid::CaptionChanged, this, &QGroupBox::setTitle);

    Frame4 = new FrameTextView({"Frame4", "TabStripOperate", "Label1", "Label2",
                                "lblModuleOperateString", "lblModuleOperateReturnString"},
                               Splitter);
    Frame4->SetCaptions(WindowTexts::SendStringCaption.In(UiLanguage::Chinese),
                        WindowTexts::ReturnStringCaption.In(UiLanguage::Chinese));
    for (int g = 0; g < FrameTextView::kGroups; ++g)
        Frame4->SetSendText(g, QString::fromUtf8(WindowTexts::FrameLabelDesignText));

    for (int i = 0; i < 2; ++i) {
        cmdReceive[size_t(i)] =
            NamedButton(QStringLiteral("cmdReceive_%1").arg(i),
                        WindowTexts::cmdReceive[i].In(UiLanguage::Chinese), this);
        cmdSend[size_t(i)] = NamedButton(QStringLiteral("cmdSend_%1").arg(i),
                                         WindowTexts::cmdSend[i].In(UiLanguage::Chinese), this);
    }
    cmdFrame1Receive = NamedButton(QStringLiteral("cmdFrame1Receive"),
                                   WindowTexts::cmdFrame1Receive.In(UiLanguage::Chinese), this);

    auto* editorRow = new QHBoxLayout;
    editorRow->addWidget(lblCaption);
    editorRow->addWidget(cmbGain);
    editorRow->addWidget(Option1[0]);
    editorRow->addWidget(Option1[1]);
    editorRow->addStretch(1);
    editorRow->addWidget(cmdShow);

    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(cmdReceive[0]);
    commandRow->addWidget(cmdReceive[1]);
    commandRow->addWidget(cmdSend[0]);
    commandRow->addWidget(cmdSend[1]);
    commandRow->addStretch(1);
    commandRow->addWidget(cmdFrame1Receive);

    auto* gridLayout = new QVBoxLayout(grids);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(MSHGridOperate);
    gridLayout->addWidget(MSHGridCalibration);
    ShareGridSplitter(*Splitter);

    auto* layout = new QVBoxLayout(this);
    // The grid is 235 twips narrower than the frame.
    // The frame's border counts towards the margins. Above and below, the rows stand close: the
    // height that the margins leave goes to the grid at the window's smallest.
    layout->setContentsMargins(Twips(this, 120) - contentsMargins().left(), Twips(this, 60),
                               Twips(this, 115) - contentsMargins().right(), Twips(this, 75));
    layout->setSpacing(Twips(this, 60));
    layout->addLayout(editorRow);
    layout->addWidget(Splitter, 1);
    layout->addLayout(commandRow);

    connect(cmdShow, &QPushButton::clicked, this, &ChannelPage::ToggleCalibrationGrid);
    ApplyTexts(UiLanguage::Chinese);
}

void ChannelPage::ApplyTexts(UiLanguage language) {
    language_ = language;
    cmdShow->setText(
        (MSHGridCalibration->isHidden() ? WindowTexts::cmdShowGrid : WindowTexts::cmdHideGrid)
            .In(language));
    for (int i = 0; i < 2; ++i) {
        cmdReceive[size_t(i)]->setText(WindowTexts::cmdReceive[i].In(language));
        cmdSend[size_t(i)]->setText(WindowTexts::cmdSend[i].In(language));
    }
    cmdFrame1Receive->setText(WindowTexts::cmdFrame1Receive.In(language));
    setTitle(WindowTexts::Frame1.In(language));
    lblCaption->setText(WindowTexts::lblCaption.In(language));
    Frame4->SetCaptions(WindowTexts::SendStringCaption.In(language),
                        WindowTexts::ReturnStringCaption.In(language));
    const QString cellName = AccessibleTexts::CellName.In(language);
    MSHGridOperate->SetAccessibleTexts(AccessibleTexts::ChannelGrid.In(language),
                                       AccessibleTexts::ChannelGridDescription.In(language),
                                       cellName);
    MSHGridCalibration->SetAccessibleTexts(AccessibleTexts::CalibrationGrid.In(language),
                                           AccessibleTexts::CalibrationGridDescription.In(language),
                                           cellName);
    Frame4->SetAccessibleTexts(AccessibleTexts::ChannelFrames.In(language), language);
    Frame4->ApplyTexts(language);
}

void ChannelPage::ToggleCalibrationGrid() {
    const bool calibration = MSHGridCalibration->isHidden();
    // The grid that goes is hidden first: for a moment both shown, the page would ask the window
    // for the height of two grids, and the window would keep it.
    if (calibration) {
        MSHGridOperate->setVisible(false);
        MSHGridCalibration->setVisible(true);
    } else {
        MSHGridCalibration->setVisible(false);
        MSHGridOperate->setVisible(true);
    }
    cmdShow->setText(
        (calibration ? WindowTexts::cmdHideGrid : WindowTexts::cmdShowGrid).In(language_));
}

void ChannelPage::ShowChnGrid() {
    OperateGrid->Show();
}

void ChannelPage::ShowCalibrationGrid() {
    CalibrationValues->Show();
}

void ChannelPage::CalcChnRange(int firstRow, int lastRow) {
    OperateGrid->CalcChnRange(firstRow, lastRow);
}
