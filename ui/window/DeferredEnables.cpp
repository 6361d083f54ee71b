/*
 * Gathers control ids without duplicates and posts one low-priority event to itself, whose arrival
 * passes them all to the enabler.
 */
#include "ui/window/DeferredEnables.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

const QEvent::Type kSettle = QEvent::Type(QEvent::registerEventType());

} // namespace

DeferredEnables::DeferredEnables(Enabler enable, QObject* parent)
    : QObject(parent), enable_(std::move(enable)) {}

void DeferredEnables::Enable(ControlId control) {
    if (!held_.contains(control))
        held_.append(control);
    if (!posted_) {
        posted_ = true;
        // Behind the runner's next step, which is posted at the normal priority.
        QCoreApplication::postEvent(this, new QEvent(kSettle), Qt::LowEventPriority);
    }
}

void DeferredEnables::Settle() {
    // Emptied first, so an Enable made by the enabler cannot alter the list being walked.
    const QList<ControlId> held = std::exchange(held_, {});
    for (ControlId control : held)
        enable_(control);
}

bool DeferredEnables::event(QEvent* event) {
    if (event->type() != kSettle)
        return QObject::event(event);
    // Reset before settling: an Enable made during it must post a new event.
    posted_ = false;
    Settle();
    return true;
}
