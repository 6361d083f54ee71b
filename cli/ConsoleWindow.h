#pragma once

#include <QList>
#include <QStringList>

#include "protocol/CoreEvents.h"
#include "protocol/NullWindow.h"

class Core;

// The window as the command-line tool has it: a question is answered with Cancel (nothing runs
// unasked), the port list is kept so that the found modules can be named by port, and the
// messages the window would show in a box either go to stderr as "Title: text" (the search's
// way) or are only kept, for a command that says in its own words what went wrong.
class ConsoleWindow : public NullWindow {
public:
    enum class Messages { Print, Keep };

    // Asked and told by `core`; the reports of failed exchanges are taken as they come.
    explicit ConsoleWindow(Core& core, Messages messages = Messages::Print);

    MessageAnswer ShowMessage(const QString& text, const QString& title,
                              MessageButtons buttons) override;
    void ShowStatus(const QString& text) override;
    void ShowPortList(const QStringList& names, const QList<int>& numbers) override;

    // The name of the port list entry with this number; the number itself when none.
    QString PortName(int number) const;
    bool HasPorts() const { return !portNumbers_.isEmpty(); }
    // Every failed exchange's report so far.
    const QList<ProblemReport>& Problems() const { return problems_; }

private:
    void TakeProblem(const ProblemReport& problem);

    Messages messages_;
    QStringList portNames_;
    QList<int> portNumbers_;
    QList<ProblemReport> problems_;
    QObject context_; // ends the subscription with the window
};
