#pragma once

#include <QObject>
#include <QString>

class Core;

// What a search met on the bus, to tell "nothing there" (every probe timed out) from "could
// not talk" (no port opened, answers that were not taken).
class SearchTally {
public:
    explicit SearchTally(Core& core);

    // 0 when modules were found; otherwise 6 when an answer was not taken, 5 when a port
    // opened but nothing answered, 4 when no port opened (or there was none).
    int Status(int modulesFound) const;
    // The reason in words when nothing was found.
    QString NothingFound() const;

private:
    int rejected_ = 0;
    int silent_ = 0;
    QObject context_; // ends the subscription with the tally
};
