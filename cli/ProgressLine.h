#pragma once

#include <functional>

#include <QObject>
#include <QString>

class Core;

// "card 5 RX-830: 7/17" on stderr while a command runs, rewritten in place after each exchange,
// and wiped when the command is done. Only when stderr is a terminal: a script that reads
// stderr gets nothing but the results.
class ProgressLine {
public:
    // `label` says what runs ("card 5 RX-830"); asked at each step, as the model shows late.
    ProgressLine(Core& core, std::function<QString()> label);
    ~ProgressLine();

    void SetLabel(std::function<QString()> label) { label_ = std::move(label); }
    // Wipes the line; the next step writes it again.
    void Clear();
    static bool StandardErrorIsTerminal();

private:
    void Show(int done, int planned);

    std::function<QString()> label_;
    bool enabled_ = false;
    QObject context_; // ends the subscription with the line
};
