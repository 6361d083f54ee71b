/*
 * Answers from a fixed lister directly, or runs a query on a pool thread and posts its result back
 * as a queued call, where numbering_ turns it into entries.
 */
#include "protocol/PortListing.h"

PortListing::PortListing(Lister lister) : lister_(std::move(lister)) {}

PortListing::PortListing(Query query, Numbering numbering)
    : query_(std::move(query)), numbering_(std::move(numbering)) {
    // One thread means queries never overlap and finish in the order asked.
    pool_.setMaxThreadCount(1);
}

PortListing::~PortListing() {
    pool_.waitForDone();
}

QList<PortEntry> PortListing::Now() const {
    if (query_)
        return numbering_(query_());
    return lister_ ? lister_() : QList<PortEntry>();
}

void PortListing::Then(Answer answer) {
    if (!query_) {
        answer(Now());
        return;
    }
    ++pending_;
    pool_.start([this, answer = std::move(answer)]() mutable {
        QList<SystemPort> system = query_();
        // Queued to this object: dropped should the listing be gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, system = std::move(system), answer = std::move(answer)] {
                // Counted down first, so Pending() is already false inside the last answer.
                --pending_;
                answer(numbering_(system));
            },
            Qt::QueuedConnection);
    });
}
