#pragma once

#include <functional>

#include <QObject>

// Tells when the user leaves a box: Return or Enter in it, or the focus going to another
// control. A message box, a popup or another window taking the focus for a moment is no leaving;
// neither is anything while Hold() is true.
class LeaveEventFilter : public QObject {
    Q_OBJECT
public:
    LeaveEventFilter(std::function<void(QObject*)> left, std::function<bool()> hold,
                     QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QObject*)> left_;
    std::function<bool()> hold_;
};
