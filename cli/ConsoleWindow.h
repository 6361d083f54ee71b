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
    // PrintProblems: failures as Print prints them, the other messages kept (a search over
    // several ports, which says once at the end what they found together).
    enum class Messages { Print, Keep, PrintProblems };

    // Asked and told by `core`; the reports of failed exchanges are taken as they come.
    explicit ConsoleWindow(Core& core, Messages messages = Messages::Print);

    MessageAnswer ShowMessage(const QString& text, const QString& title,
                              MessageButtons buttons) override;
    void ShowStatus(const QString& text) override;
    void ShowPortList(const QStringList& names, const QList<int>& numbers) override;

    // The name of the port list entry with this number; the number itself when none.
    QString PortName(int number) const;
    bool HasPorts() const { return !portNumbers_.isEmpty(); }
    // The last message shown in a box, as "Title: text"; empty when none.
    const QString& LastMessage() const { return lastMessage_; }
    // Every failed exchange's report so far.
    const QList<ProblemReport>& Problems() const { return problems_; }

private:
    void TakeProblem(const ProblemReport& problem);

    Messages messages_;
    QStringList portNames_;
    QList<int> portNumbers_;
    QList<ProblemReport> problems_;
    QString lastMessage_;
    QObject context_; // ends the subscription with the window
};
