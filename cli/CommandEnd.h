#pragma once

#include <functional>

#include <QObject>

class Core;

// Calls `ended` once the command started last on `core` has run to its end, its step list and
// the exchange in flight with it (the condition WaitForCommand waits for), without running an
// event loop of its own: so that the commands of several cores, one per port, run side by side
// on one thread. Destroying it before then drops the call.
class CommandEnd : public QObject {
    Q_OBJECT
public:
    CommandEnd(Core& core, std::function<void()> ended, QObject* parent = nullptr);

private:
    void Look();

    Core& core_;
    std::function<void()> ended_;
};
