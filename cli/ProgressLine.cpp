#include "cli/ProgressLine.h"

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#include "cli/CliOutput.h"
#include "protocol/Core.h"

bool ProgressLine::StandardErrorIsTerminal() {
#ifdef Q_OS_WIN
    return _isatty(_fileno(stderr)) != 0;
#else
    return ::isatty(STDERR_FILENO) != 0;
#endif
}

ProgressLine::ProgressLine(Core& core, std::function<QString()> label)
    : label_(std::move(label)), enabled_(StandardErrorIsTerminal()) {
    QObject::connect(&core, &Core::Progress, &context_, [this](int done, int planned) {
        if (enabled_)
            Show(done, planned);
    });
}

ProgressLine::~ProgressLine() {
    Clear();
}

void ProgressLine::Show(int done, int planned) {
    PrintProgress(
        QStringLiteral("%1: %2/%3")
            .arg(label_ ? label_() : QString(), QString::number(done), QString::number(planned)));
}

void ProgressLine::Clear() {
    ClearProgressLine();
}
