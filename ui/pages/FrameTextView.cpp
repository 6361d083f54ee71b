#include "ui/pages/FrameTextView.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QTabBar>
#include <QVBoxLayout>

#include "ui/grid/Twips.h"
#include "ui/pages/WrappedCaption.h"
#include "ui/texts/AccessibleTexts.h"
#include "ui/texts/WindowTexts.h"

namespace {

QFrame* Sunken(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

QLabel* FrameTextLabel(const QString& name, QWidget* parent, bool framed) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(7);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (framed) {
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
    }
    // Four lines of frame text inside the label's own frame, if it has one; the label never
    // forces the window wider than its minimum. The lines are measured as the label lays them
    // out: in some fonts (DejaVu Sans Mono) a laid-out line is a pixel taller than the line
    // spacing says.
    const QRect lines = QFontMetrics(font).boundingRect(QRect(0, 0, 1 << 16, 1 << 16),
                                                        int(Qt::AlignLeft | Qt::AlignTop),
                                                        QStringLiteral("00\n00\n00\n00"));
    label->setMinimumHeight(lines.height() + 2 * label->frameWidth());
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

QGridLayout* FrameTextRows(QLabel* sendCaption, QWidget* sendText, QLabel* returnCaption,
                           QWidget* returnText) {
    auto* rows = new QGridLayout;
    int row = 0;
    for (auto [caption, text] :
         {std::pair{sendCaption, sendText}, std::pair{returnCaption, returnText}}) {
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (auto* wrapped = qobject_cast<WrappedCaption*>(caption))
            wrapped->SetWidth(Twips(caption, 1150));
        else
            caption->setFixedWidth(Twips(caption, 1150));
        // Beside four lines of frame text the wrapped caption has room enough. A height that
        // follows the width would make the window's page stack measure every page's height by
        // this page alone.
        QSizePolicy policy = caption->sizePolicy();
        policy.setHeightForWidth(false);
        caption->setSizePolicy(policy);
        rows->addWidget(caption, row, 0);
        rows->addWidget(text, row, 1);
        ++row;
    }
    rows->setColumnStretch(1, 1);
    rows->setVerticalSpacing(Twips(sendCaption, 45));
    return rows;
}

FrameTextView::FrameTextView(const Names& names, QWidget* parent) : QGroupBox(parent) {
    setObjectName(QString::fromLatin1(names.Frame));

    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QString::fromLatin1(names.TabStrip));
    tabs_->setExpanding(false);
    // The group captions are longer than the page's others: in a large font they take a third
    // line beside the frame texts.
    sendCaption_ = new WrappedCaption(this);
    sendCaption_->setObjectName(QString::fromLatin1(names.SendCaption));
    returnCaption_ = new WrappedCaption(this);
    returnCaption_->setObjectName(QString::fromLatin1(names.ReturnCaption));

    QFrame* sendBox = Sunken(this);
    QFrame* returnBox = Sunken(this);
    sendBox_ = sendBox;
    returnBox_ = returnBox;
    auto* sendStack = new QGridLayout(sendBox);
    auto* returnStack = new QGridLayout(returnBox);
    sendStack->setContentsMargins(1, 1, 1, 1);
    returnStack->setContentsMargins(1, 1, 1, 1);
    for (int k = 0; k < kGroups; ++k) {
        sendTexts_[size_t(k)] = FrameTextLabel(
            QStringLiteral("%1_%2").arg(QLatin1String(names.SendLabel)).arg(k), sendBox, false);
        returnTexts_[size_t(k)] = FrameTextLabel(
            QStringLiteral("%1_%2").arg(QLatin1String(names.ReturnLabel)).arg(k), returnBox, false);
        // Four lines at least; more when the page's splitter gives the frame texts more room.
        for (QLabel* label : {sendTexts_[size_t(k)], returnTexts_[size_t(k)]})
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        sendStack->addWidget(sendTexts_[size_t(k)], 0, 0);
        returnStack->addWidget(returnTexts_[size_t(k)], 0, 0);
        // Until the first tab change the labels of the first group are the ones seen.
        sendTexts_[size_t(k)]->setVisible(k == 0);
        returnTexts_[size_t(k)]->setVisible(k == 0);
    }

    auto* layout = new QVBoxLayout(this);
    // The frame has no title: its border needs no more room above than below. Every pixel saved
    // here is a pixel of the grid above at the window's smallest.
    const int edge = Twips(this, 45);
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(margins.left(), edge, margins.right(), edge);
    layout->setSpacing(edge);
    layout->addWidget(tabs_);
    rows_ = FrameTextRows(sendCaption_, sendBox, returnCaption_, returnBox);
    layout->addLayout(rows_);

    SetGroupTabs(2);
    // A click runs the tab change also on the tab already selected (before the first change that
    // is what sets the captions); a change by keyboard comes as a new current tab.
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) { TabChanged(index + 1); });
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { TabChanged(index + 1); });
}

void FrameTextView::SetGroupTabs(int groups) {
    const QSignalBlocker blocker(tabs_);
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    for (int g = 0; g < groups && g < kGroups; ++g)
        tabs_->addTab(WindowTexts::ChannelGroupTabs[g].In(language_));
    if (shown_ >= 1 && shown_ <= tabs_->count())
        tabs_->setCurrentIndex(shown_ - 1);
    else if (shown_ > tabs_->count() && tabs_->count() > 0)
        TabChanged(1);
}

void FrameTextView::ApplyTexts(UiLanguage language) {
    language_ = language;
    setAccessibleDescription(AccessibleTexts::FramesDescription.In(language));
    for (int g = 0; g < tabs_->count() && g < kGroups; ++g)
        tabs_->setTabText(g, WindowTexts::ChannelGroupTabs[g].In(language));
    if (shown_ >= 1)
        ShowCaptions();
}

void FrameTextView::SelectTab(int index) {
    if (index < 1 || index > tabs_->count())
        return;
    const QSignalBlocker blocker(tabs_);
    tabs_->setCurrentIndex(index - 1);
    TabChanged(index);
}

void FrameTextView::TabChanged(int index) {
    if (index < 1 || index > kGroups)
        return;
    shown_ = index;
    ShowCaptions();
    for (int k = 0; k < kGroups; ++k) {
        sendTexts_[size_t(k)]->setVisible(k == index - 1);
        returnTexts_[size_t(k)]->setVisible(k == index - 1);
    }
}

void FrameTextView::SetCaptions(const QString& send, const QString& received) {
    sendCaption_->setText(send);
    returnCaption_->setText(received);
}

void FrameTextView::SetSendText(int group, const QString& text) {
    if (group >= 0 && group < kGroups)
        sendTexts_[size_t(group)]->setText(text);
}

void FrameTextView::ShowCaptions() {
    sendCaption_->setText(WindowTexts::GroupSendCaptions[shown_ - 1].In(language_));
    returnCaption_->setText(WindowTexts::GroupReturnCaptions[shown_ - 1].In(language_));
}

int FrameTextView::SideBySideWidth() const {
    // A 16-byte line as the frames are shown, two spaces after each byte, with the label's frame.
    const int line =
        QFontMetrics(sendTexts_[0]->font()).horizontalAdvance(QStringLiteral("00  ")) * 16 +
        2 * sendBox_->frameWidth() + 2;
    const QMargins margins = layout()->contentsMargins();
    return margins.left() + margins.right() + 3 * rows_->horizontalSpacing() +
           2 * (sendCaption_->width() + line);
}

void FrameTextView::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    Arrange(event->size().width() >= SideBySideWidth());
}

void FrameTextView::Arrange(bool sideBySide) {
    if (sideBySide == sideBySide_)
        return;
    const int before = minimumSizeHint().height();
    sideBySide_ = sideBySide;
    for (QWidget* widget :
         {static_cast<QWidget*>(sendCaption_), static_cast<QWidget*>(sendBox_),
          static_cast<QWidget*>(returnCaption_), static_cast<QWidget*>(returnBox_)})
        rows_->removeWidget(widget);
    rows_->addWidget(sendCaption_, 0, 0);
    rows_->addWidget(sendBox_, 0, 1);
    rows_->addWidget(returnCaption_, sideBySide ? 0 : 1, sideBySide ? 2 : 0);
    rows_->addWidget(returnBox_, sideBySide ? 0 : 1, sideBySide ? 3 : 1);
    rows_->setColumnStretch(1, 1);
    rows_->setColumnStretch(3, sideBySide ? 1 : 0);
    rows_->invalidate();
    layout()->invalidate();
    emit NeedChanged(before, minimumSizeHint().height());
}
