#include "cli/ConsoleWindow.h"

#include "cli/CliOutput.h"
#include "protocol/Core.h"

ConsoleWindow::ConsoleWindow(Core& core) {
    QObject::connect(&core, &Core::Problem, [this](const ProblemReport& problem) {
        ShowMessage(problem.Text, problem.Title, problem.Buttons);
    });
    core.SetWindow(this);
}

MessageAnswer ConsoleWindow::ShowMessage(const QString& text, const QString& title,
                                         MessageButtons buttons) {
    PrintError(title + QStringLiteral(": ") + text);
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

void ConsoleWindow::ShowStatus(const QString& text) {
    PrintError(text);
}

void ConsoleWindow::ShowPortList(const QStringList& names, const QList<int>& numbers) {
    portNames_ = names;
    portNumbers_ = numbers;
}

QString ConsoleWindow::PortName(int number) const {
    const qsizetype i = portNumbers_.indexOf(number);
    return i >= 0 && i < portNames_.size() ? portNames_[i] : QString::number(number);
}
