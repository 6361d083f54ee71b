/*
 * Answers --version from plain argv and stdio, without Qt.
 */
#include "appinfo/VersionOption.h"

#include <cstdio>
#include <cstring>

#include "appinfo/AppInfo.h"

bool AsksForVersion(int argc, char* argv[]) {
    return argc >= 2 && std::strcmp(argv[1], "--version") == 0;
}

int PrintVersion(const char* program) {
    std::printf("%s %s\n", program, kTarvexVersion);
    // Flushing can bring out a write error, such as a full disk, as status 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
