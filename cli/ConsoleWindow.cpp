/*
 * Takes what the core reports, asks and shows and turns it into stderr lines and stored answers.
 * Failed exchanges arrive through the Problem signal and are stored before the message mode
 * decides on printing, so the stored list is complete in every mode. Port numbers and names are
 * kept as two parallel lists for PortName().
 */
#include "cli/ConsoleWindow.h"

#include "cli/CliOutput.h"
#include "protocol/Core.h"

ConsoleWindow::ConsoleWindow(Core& core, Messages messages) : messages_(messages) {
    QObject::connect(&core, &Core::Problem, &context_,
                     [this](const ProblemReport& problem) { TakeProblem(problem); });
    core.SetWindow(this);
}

void ConsoleWindow::TakeProblem(const ProblemReport& problem) {
    problems_.append(problem);
    // Only Keep is silent here; Print and PrintProblems both go on to print.
    if (messages_ == Messages::Keep)
        return;
    // The reason travels on the same line, so that each failure starts with one line that says
    // it all; where the exchange went follows, indented, one line each.
    PrintError(problem.Title + QStringLiteral(": ") + problem.Text +
               (problem.Detail.isEmpty() ? QString() : QLatin1Char(' ') + problem.Detail));
    if (!problem.Where.isEmpty())
        PrintError(QStringLiteral("  ") +
                   problem.Where.split(QLatin1Char('\n')).join(QStringLiteral("\n  ")));
}

MessageAnswer ConsoleWindow::ShowMessage(const QString& text, const QString& title,
                                         MessageButtons buttons) {
    lastMessage_ = title + QStringLiteral(": ") + text;
    if (messages_ == Messages::Print)
        PrintError(lastMessage_);
    // Ok is the answer only to a box with the single button Ok.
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
    // The second test covers a name list shorter than the number list; an unlisted port 7 is named
    // "7".
    return i >= 0 && i < portNames_.size() ? portNames_[i] : QString::number(number);
}
