/*
 * Lays out a page with the value grid and the frame texts in one splitter and two rows of buttons
 * below. A ParameterGrid fills the grid and handles its edits, which leave the page as Edited(),
 * while its preview requests go straight to FrameLabels. Button clicks leave only as signals. The
 * constructor sets the Chinese texts but does not itself call ShowNoOperateGrid(), which the owner
 * uses to show the current record.
 */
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
    splitter_ = GridSplitter("NoOperateSplitter", this);
    // The grid is made before groupTexts_, which makes it the splitter's first pane. A saved
    // splitter state holds sizes by pane order, so swapping the two would give each the other's
    // size.
    grid_ = NamedGrid("MSHGridNoOperate", splitter_);
    values_ =
        new ParameterGrid(*grid_, table, window, std::make_unique<NoOperateParameters>(), this);
    // The lambda holds a reference to labels, so the FrameLabels must outlive this page.
    connect(values_, &ParameterGrid::PreviewDue, this,
            [&labels] { labels.ShowNoOperatePreview(); });
    // A child of the page and not of the splitter: a QSplitter turns its child widgets into panes,
    // and this box has to float over the grid. It is put in no layout for the same reason.
    cellEditor_ = FloatingEditor("txtEdit", this);
    values_->SetEditorBox(*cellEditor_);

    groupTexts_ = new FrameTextView({"Frame5", "TabStripNoOperate", "Label3", "Label4",
                                     "lblModuleNoOperateString", "lblModuleNoOperateReturnString"},
                                    splitter_);
    groupTexts_->SetSendText(1, QString::fromUtf8(WindowTexts::FrameLabelDesignText));

    // The number in a button's object name is the 0-based group that its signal carries:
    // cmdNoOperateSend_1 emits SendGroupRequested(1).
    for (int i = 0; i < 2; ++i) {
        receiveButtons_[size_t(i)] =
            NamedButton(QStringLiteral("cmdNoOperateReceive_%1").arg(i),
                        WindowTexts::cmdReceive[i].In(UiLanguage::Chinese), this);
        sendButtons_[size_t(i)] =
            NamedButton(QStringLiteral("cmdNoOperateSend_%1").arg(i),
                        WindowTexts::cmdSend[i].In(UiLanguage::Chinese), this);
    }
    readPageButton_ = NamedButton(QStringLiteral("cmdFrame2Receive"),
                                  WindowTexts::cmdFrame2Receive.In(UiLanguage::Chinese), this);
    sendPageButton_ = NamedButton(QStringLiteral("cmdFrame2Send"),
                                  WindowTexts::cmdFrame2Send.In(UiLanguage::Chinese), this);

    auto* groupCommands = new QHBoxLayout;
    groupCommands->addWidget(receiveButtons_[0]);
    groupCommands->addWidget(receiveButtons_[1]);
    groupCommands->addWidget(sendButtons_[0]);
    groupCommands->addWidget(sendButtons_[1]);
    groupCommands->addStretch(1);
    auto* pageCommands = new QHBoxLayout;
    pageCommands->addStretch(1);
    pageCommands->addWidget(readPageButton_);
    pageCommands->addWidget(sendPageButton_);

    ShareGridSplitter(*splitter_);

    // Only the left and right margins are set; top and bottom keep the layout's defaults. If 120
    // twips come to 8 pixels and the border takes 1, the layout gets 7, so the content still
    // starts 8 pixels in.
    auto* layout = new QVBoxLayout(this);
    // The frame's border counts towards the margins.
    layout->setContentsMargins(
        Twips(this, 120) - contentsMargins().left(), layout->contentsMargins().top(),
        Twips(this, 115) - contentsMargins().right(), layout->contentsMargins().bottom());
    // The stretch gives spare height to the splitter; the button rows keep their own.
    layout->addWidget(splitter_, 1);
    layout->addLayout(groupCommands);
    layout->addLayout(pageCommands);

    // The page's commands are the window's to run.
    connect(readPageButton_, &QPushButton::clicked, this, &NoOperatePage::ReadRequested);
    connect(sendPageButton_, &QPushButton::clicked, this, &NoOperatePage::SendRequested);
    // g is captured by value, since the loop variable is gone by the time a button is clicked.
    for (int g = 0; g < 2; ++g) {
        connect(sendButtons_[size_t(g)], &QPushButton::clicked, this,
                [this, g] { emit SendGroupRequested(g); });
        connect(receiveButtons_[size_t(g)], &QPushButton::clicked, this,
                [this, g] { emit ReceiveGroupRequested(g); });
    }
    connect(values_, &ParameterGrid::Edited, this, &NoOperatePage::Edited);
    // Has to come after all the widgets are made, because it uses them without a check. It also
    // gives the grid and the frame texts their first accessible names.
    ApplyTexts(UiLanguage::Chinese);
}

void NoOperatePage::ShowNoOperateGrid() {
    values_->Show();
}

void NoOperatePage::ApplyTexts(UiLanguage language) {
    for (int i = 0; i < 2; ++i) {
        receiveButtons_[size_t(i)]->setText(WindowTexts::cmdReceive[i].In(language));
        sendButtons_[size_t(i)]->setText(WindowTexts::cmdSend[i].In(language));
    }
    readPageButton_->setText(WindowTexts::cmdFrame2Receive.In(language));
    sendPageButton_->setText(WindowTexts::cmdFrame2Send.In(language));
    grid_->SetAccessibleTexts(AccessibleTexts::NoOperateGrid.In(language),
                              AccessibleTexts::NoOperateGridDescription.In(language),
                              AccessibleTexts::CellName.In(language));
    groupTexts_->setAccessibleName(AccessibleTexts::NoOperateFrames.In(language));
    groupTexts_->ApplyTexts(language);
}

void NoOperatePage::SetGroupTabs(int groups) {
    groupTexts_->SetGroupTabs(groups);
}

// The tab counts from 1 and is passed on as it is, while the group signals count from 0.
void NoOperatePage::ShowGroupTab(int tab) {
    groupTexts_->SelectTab(tab);
}

// A hidden button takes no room in its row, so without a second group the first send button moves
// up beside the first receive button.
void NoOperatePage::ShowSecondGroupCommands(bool shown) {
    sendButtons_[1]->setVisible(shown);
    receiveButtons_[1]->setVisible(shown);
}

QByteArray NoOperatePage::SplitterState() const {
    return splitter_->saveState();
}

// QSplitter leaves its panes as they are when it does not recognise the bytes, and that result is
// not reported to the caller.
void NoOperatePage::RestoreSplitterState(const QByteArray& state) {
    splitter_->restoreState(state);
}
