#pragma once

#include <functional>

#include <QList>
#include <QObject>

#include "protocol/WindowInterface.h"

// The enables that the core asks for at the end of an exchange, held back behind the events
// already queued. Within a step list the next exchange starts from such an event and disables
// the same page again: the control then never changes, and the page is not painted twice for
// nothing at every exchange. Anything that sets a control at once drops its held-back enable.
class DeferredEnables : public QObject {
    Q_OBJECT
public:
    // Enables a control now.
    using Enabler = std::function<void(ControlId)>;

    explicit DeferredEnables(Enabler enable, QObject* parent = nullptr);

    // Enables the control once the events queued now have run.
    void Enable(ControlId control);
    // Forgets the held-back enable of the control, if any.
    void Drop(ControlId control) { held_.removeAll(control); }
    // Gives every held-back enable now, in the order asked.
    void Settle();

protected:
    bool event(QEvent* event) override;

private:
    Enabler enable_;
    QList<ControlId> held_;
    bool posted_ = false;
};
