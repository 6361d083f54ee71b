#include "cli/SearchCommand.h"

#include <cstdio>

int RunSearchCommand(const QStringList& args) {
    Q_UNUSED(args);
    std::fputs("search: not available yet\n", stderr);
    return 1;
}
