#include "cli/CliOutput.h"

#include <cstdio>

namespace {

bool progressShown = false;

void WriteError(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace

void PrintOut(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void PrintError(const QString& line) {
    ClearProgressLine();
    WriteError(line.toUtf8() + '\n');
}

void PrintProgress(const QString& text) {
    WriteError("\r" + text.toUtf8() + "\x1b[K");
    progressShown = true;
}

void ClearProgressLine() {
    if (!progressShown)
        return;
    WriteError("\r\x1b[K");
    progressShown = false;
}
