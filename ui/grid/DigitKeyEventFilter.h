#pragma once

#include <QObject>

// Lets only the keys through that the digit filter passes (the digits and backspace). Keys that
// type no character (arrows, Delete, Tab) and shortcuts are not typing and pass unchanged.
// Text that reaches a line edit in one piece (pasted by key or menu, dropped, pasted with the
// middle button) passes the same filter character by character: only its digits arrive.
class DigitKeyEventFilter : public QObject {
    Q_OBJECT
public:
    explicit DigitKeyEventFilter(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Discards every typed key; for boxes that only mirror another control's text.
class DiscardKeyEventFilter : public QObject {
    Q_OBJECT
public:
    explicit DiscardKeyEventFilter(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
