#include "ui/pages/NoOperatePage.h"

#include <memory>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "ui/grid/GridControl.h"
#include "ui/grid/GridWidgets.h"
#include "ui/grid/Twips.h"
#include "ui/pages/FrameLabels.h"
#include "ui/pages/FrameTextView.h"
#include "ui/pages/GridSplitter.h"
#include "ui/parameters/NoOperateParameters.h"
#include "ui/parameters/ParameterGrid.h"
#include "ui/texts/AccessibleTexts.h"
#include "ui/texts/WindowTexts.h"

NoOperatePage::NoOperatePage(ModuleTable& table, FrameLabels& labels, WindowInterface& window,
                             QWidget* parent)
    : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame2"));

    // Made where they stay, as on the channel page.
    Splitter = GridSplitter("NoOperateSplitter", this);
    MSHGridNoOperate = NamedGrid("MSHGridNoOperate", Splitter);
    NoOperateValues = new ParameterGrid(*MSHGridNoOperate, table, window,
                                        std::make_unique<NoOperateParameters>(), this);
    connect(NoOperateValues, &ParameterGrid::PreviewDue, this,
            [&labels] { labels.ShowNoOperatePreview(); });
    txtEdit = FloatingEditor("txtEdit", this);
    NoOperateValues->SetEditorBox(*txtEdit);

    Frame5 = new FrameTextView({"Frame5", "TabStripNoOperate", "Label3", "Label4",
                                "lblModuleNoOperateString", "lblModuleNoOperateReturnString"},
                               Splitter);
    Frame5->SetSendText(1, QString::fromUtf8(WindowTexts::FrameLabelDesignText));

    for (int i = 0; i < 2; ++i) {
        cmdNoOperateReceive[size_t(i)] =
            NamedButton(QStringLiteral("cmdNoOperateReceive_%1").arg(i),
                        WindowTexts::cmdReceive[i].In(UiLanguage::Chinese), this);
        cmdNoOperateSend[size_t(i)] =
            NamedButton(QStringLiteral("cmdNoOperateSend_%1").arg(i),
                        WindowTexts::cmdSend[i].In(UiLanguage::Chinese), this);
    }
    cmdFrame2Receive = NamedButton(QStringLiteral("cmdFrame2Receive"),
                                   WindowTexts::cmdFrame2Receive.In(UiLanguage::Chinese), this);
    cmdFrame2Send = NamedButton(QStringLiteral("cmdFrame2Send"),
                                WindowTexts::cmdFrame2Send.In(UiLanguage::Chinese), this);

    auto* groupCommands = new QHBoxLayout;
    groupCommands->addWidget(cmdNoOperateReceive[0]);
    groupCommands->addWidget(cmdNoOperateReceive[1]);
    groupCommands->addWidget(cmdNoOperateSend[0]);
    groupCommands->addWidget(cmdNoOperateSend[1]);
    groupCommands->addStretch(1);
    auto* pageCommands = new QHBoxLayout;
    pageCommands->addStretch(1);
    pageCommands->addWidget(cmdFrame2Receive);
    pageCommands->addWidget(cmdFrame2Send);

    ShareGridSplitter(*Splitter);

    auto* layout = new QVBoxLayout(this);
    // The frame's border counts towards the margins.
    layout->setContentsMargins(
        Twips(this, 120) - contentsMargins().left(), layout->contentsMargins().top(),
        Twips(this, 115) - contentsMargins().right(), layout->contentsMargins().bottom());
    layout->addWidget(Splitter, 1);
    layout->addLayout(groupCommands);
    layout->addLayout(pageCommands);
    ApplyTexts(UiLanguage::Chinese);
}

void NoOperatePage::ShowNoOperateGrid() {
    NoOperateValues->Show();
}

void NoOperatePage::ApplyTexts(UiLanguage language) {
    for (int i = 0; i < 2; ++i) {
        cmdNoOperateReceive[size_t(i)]->setText(WindowTexts::cmdReceive[i].In(language));
        cmdNoOperateSend[size_t(i)]->setText(WindowTexts::cmdSend[i].In(language));
    }
    cmdFrame2Receive->setText(WindowTexts::cmdFrame2Receive.In(language));
    cmdFrame2Send->setText(WindowTexts::cmdFrame2Send.In(language));
    MSHGridNoOperate->SetAccessibleTexts(AccessibleTexts::NoOperateGrid.In(language),
                                         AccessibleTexts::NoOperateGridDescription.In(language),
                                         AccessibleTexts::CellName.In(language));
    Frame5->SetAccessibleTexts(AccessibleTexts::NoOperateFrames.In(language), language);
    Frame5->ApplyTexts(language);
}
