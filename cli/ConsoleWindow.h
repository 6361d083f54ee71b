#pragma once

#include <QList>
#include <QStringList>

#include "protocol/NullWindow.h"

class Core;

// The window as the command-line tool has it: the messages the window would show in a box go
// to stderr as "Title: text", a question is answered with Cancel (nothing runs unasked), and
// the port list is kept so that the found modules can be named by port.
class ConsoleWindow : public NullWindow {
public:
    // Asked and told by `core`; the messages of failed exchanges are printed as they come.
    explicit ConsoleWindow(Core& core);

    MessageAnswer ShowMessage(const QString& text, const QString& title,
                              MessageButtons buttons) override;
    void ShowStatus(const QString& text) override;
    void ShowPortList(const QStringList& names, const QList<int>& numbers) override;

    // The name of the port list entry with this number; the number itself when none.
    QString PortName(int number) const;
    bool HasPorts() const { return !portNumbers_.isEmpty(); }

private:
    QStringList portNames_;
    QList<int> portNumbers_;
};
