#include "cli/CliOutput.h"

#include <algorithm>
#include <cstdio>

namespace {

// How the line on show was written; None when there is none.
ProgressStyle progressShown = ProgressStyle::None;
// Its width in characters, for the spaces that wipe it without escape sequences.
qsizetype progressWidth = 0;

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

void PrintProgress(const QString& text, ProgressStyle style) {
    switch (style) {
    case ProgressStyle::None:
        return;
    case ProgressStyle::Escapes:
        WriteError("\r" + text.toUtf8() + "\x1b[K");
        break;
    case ProgressStyle::Plain: {
        // Spaces over the rest of a longer previous text; the cursor stays after them.
        const QString padding(std::max<qsizetype>(0, progressWidth - text.size()), QChar(' '));
        WriteError("\r" + (text + padding).toUtf8());
        break;
    }
    }
    progressShown = style;
    progressWidth = text.size();
}

void ClearProgressLine() {
    if (progressShown == ProgressStyle::Escapes)
        WriteError("\r\x1b[K");
    else if (progressShown == ProgressStyle::Plain)
        WriteError("\r" + QByteArray(progressWidth, ' ') + "\r");
    progressShown = ProgressStyle::None;
    progressWidth = 0;
}
