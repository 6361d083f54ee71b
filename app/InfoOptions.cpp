#include "app/InfoOptions.h"

#include <cstdio>
#include <cstring>

#include "app/UsageText.h"
#include "appinfo/VersionOption.h"

std::optional<int> AnswerInfoOption(int argc, char* argv[]) {
    if (AsksForVersion(argc, argv))
        return PrintVersion("tarvex");
    for (int i = 1; i < argc; ++i) {
        // Behind a Qt option too (tarvex -style Fusion --version), which would otherwise be
        // refused as unknown once Qt has taken its own.
        if (std::strcmp(argv[i], "--version") == 0)
            return PrintVersion("tarvex");
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(UsageText().toUtf8().constData(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    return std::nullopt;
}
