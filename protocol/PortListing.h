#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QThreadPool>

#include "serial/PortList.h"

// Lists the serial ports without making the caller's thread wait on the system: the system is
// asked on a worker thread of the listing's own (one question at a time, answered in order),
// and its ports get their numbers back on the thread that made the listing, where the answer
// is handed over. A listing made from a fixed lister (the tests' port lists) answers at once.
class PortListing : public QObject {
    Q_OBJECT
public:
    // The whole list at once, on the caller's thread.
    using Lister = std::function<QList<PortEntry>()>;
    // The system's ports; runs on the worker thread, so it touches nothing shared.
    using Query = std::function<QList<SystemPort>()>;
    // Gives the system's ports their numbers; on the listing's thread.
    using Numbering = std::function<QList<PortEntry>(const QList<SystemPort>&)>;
    using Answer = std::function<void(const QList<PortEntry>&)>;

    explicit PortListing(Lister lister);
    PortListing(Query query, Numbering numbering);
    // Waits for a question in flight; its answer is dropped.
    ~PortListing() override;

    // Whether there is anything to list from.
    bool Lists() const { return bool(lister_) || bool(query_); }
    // The list now, asked on the caller's thread.
    QList<PortEntry> Now() const;
    // Hands the list to `answer`: later, from the event loop, when the system is asked on the
    // worker thread; at once for a fixed lister.
    void Then(Answer answer);
    // Whether an answer is still to come.
    bool Pending() const { return pending_ > 0; }

private:
    Lister lister_;
    Query query_;
    Numbering numbering_;
    int pending_ = 0;
    QThreadPool pool_; // last: its threads stop before the functions they call go
};
