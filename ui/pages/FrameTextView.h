#pragma once

#include <array>

#include <QGroupBox>

#include "model/UiLanguage.h"

class QFrame;
class QGridLayout;
class QLabel;
class QTabBar;

// A label that shows a frame as hex text: fixed pitch, selectable, four lines high. `framed`
// gives it a sunken frame of its own; the stacked labels share their stack's.
QLabel* FrameTextLabel(const QString& name, QWidget* parent, bool framed);

// The send text under its caption and the return text under its, each caption beside its text
// so that the page stays short.
QGridLayout* FrameTextRows(QLabel* sendCaption, QWidget* sendText, QLabel* returnCaption,
                           QWidget* returnText);

// The frame texts of one page (Frame4 on the channel page, Frame5 on the non-operate page): a
// send and a return label per group of four channels, stacked in one place, and the group tab
// strip whose selection decides which group's labels are seen.
class FrameTextView : public QGroupBox {
    Q_OBJECT
public:
    struct Names {
        const char* Frame;
        const char* TabStrip;
        const char* SendCaption;
        const char* ReturnCaption;
        const char* SendLabel; // index k appended as _k
        const char* ReturnLabel;
    };

    FrameTextView(const Names& names, QWidget* parent = nullptr);

    static constexpr int kGroups = 4;

    // The tab captions, the group captions once a tab change has set them and what assistive
    // tools say of the view, in the window's language; the page sets the design captions before
    // the first tab change, and the view's name (setAccessibleName), which says whose frames these
    // are.
    void ApplyTexts(UiLanguage language);

    // One tab per group of four channels. The tab of the labels shown stays selected, and the
    // labels as they are; when that group has gone, the first tab's labels are shown.
    void SetGroupTabs(int groups);
    // Selects tab i (1-based) and runs the tab change.
    void SelectTab(int index);
    // The send and return captions until the first tab change gives them the group's.
    void SetCaptions(const QString& send, const QString& received);
    // The send text of group `group` (0-based), as the page shows it before any frame.
    void SetSendText(int group, const QString& text);

signals:
    // The frame texts need another height: a page wide enough shows the return text beside the
    // send text instead of below it.
    void NeedChanged(int before, int now);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void TabChanged(int index);
    // The send and return captions of the group shown.
    void ShowCaptions();
    // The width from which the send and return texts stand side by side, each a whole line of
    // frame text wide.
    int SideBySideWidth() const;
    void Arrange(bool sideBySide);

    QTabBar* tabs_;
    QLabel* sendCaption_;
    QLabel* returnCaption_;
    // Per group: the labels of each stack, of which the selected group's are seen.
    std::array<QLabel*, kGroups> sendTexts_{};
    std::array<QLabel*, kGroups> returnTexts_{};
    QGridLayout* rows_ = nullptr;
    QFrame* sendBox_ = nullptr;
    QFrame* returnBox_ = nullptr;
    bool sideBySide_ = false;

    int shown_ = 0; // the tab whose labels are shown, 1-based; 0 before the first tab change
    UiLanguage language_ = UiLanguage::Chinese;
};
