/*
 * Keeps one line on stderr up to date while a Core works. Each Progress signal leads to Show,
 * which asks the label again and prints in the style fixed at construction; Clear and the
 * destructor wipe the line.
 */
#include "cli/ProgressLine.h"

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#include "protocol/Core.h"

ProgressStyle ProgressStyleFor(bool isTerminal, const QString& term, bool noColorSet) {
    if (!isTerminal)
        return ProgressStyle::None;
    if (noColorSet || term == QLatin1String("dumb"))
        return ProgressStyle::Plain;
    return ProgressStyle::Escapes;
}

bool ProgressLine::StandardErrorIsTerminal() {
#ifdef Q_OS_WIN
    return _isatty(_fileno(stderr)) != 0;
#else
    return ::isatty(STDERR_FILENO) != 0;
#endif
}

ProgressStyle ProgressLine::StandardErrorStyle() {
    return ProgressStyleFor(StandardErrorIsTerminal(), qEnvironmentVariable("TERM"),
                            qEnvironmentVariableIsSet("NO_COLOR"));
}

ProgressLine::ProgressLine(Core& core, std::function<QString()> label)
    : label_(std::move(label)), style_(StandardErrorStyle()) {
    // The lambda holds `this`, so context_ is the receiver: a Core that outlives the line then no
    // longer calls it.
    QObject::connect(&core, &Core::Progress, &context_, [this](int done, int planned) {
        if (style_ != ProgressStyle::None)
            Show(done, planned);
    });
}

ProgressLine::~ProgressLine() {
    Clear();
}

void ProgressLine::Show(int done, int planned) {
    // All three texts go in at one pass, so a label that contains "%2" is shown unchanged.
    PrintProgress(
        QStringLiteral("%1: %2/%3")
            .arg(label_ ? label_() : QString(), QString::number(done), QString::number(planned)),
        style_);
}

void ProgressLine::Clear() {
    ClearProgressLine();
}
