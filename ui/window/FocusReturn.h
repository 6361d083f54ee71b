#pragma once

#include <QPointer>
#include <QWidget>

// Gives the focus back, when it goes, to the control that had it when it was made: a modal box
// closed without a window manager leaves the window with no focus at all, and one closed with
// a window manager may hand it to the window's first control instead.
class FocusReturn {
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> had_;
};
