#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "cli/CliOutput.h"

class Core;

// How the progress line shows on stderr:
//   not at all when stderr is not a terminal: a script that reads stderr gets nothing but the
//     results;
//   without escape sequences on a terminal when TERM is "dumb" or NO_COLOR is set (to any
//     value, empty too): a carriage return, and spaces over what the previous text left. A
//     dumb terminal (terminfo's "dumb": cr, cud1, bel, nothing else) still returns the carriage,
//     and a line rewritten in place is as useful there; only "erase to the end of the line"
//     is not known, and spaces do its work. Showing nothing but a final line would say nothing
//     while a long command runs;
//   else with ESC [ K, which wipes the rest of the line.
ProgressStyle ProgressStyleFor(bool isTerminal, const QString& term, bool noColorSet);

// "card 5 RX-830: 7/17" on stderr while a command runs, rewritten in place after each exchange,
// and wiped when the command is done; as ProgressStyleFor decides for this process.
class ProgressLine {
public:
    // `label` says what runs ("card 5 RX-830"); asked at each step, as the model shows late.
    ProgressLine(Core& core, std::function<QString()> label);
    ~ProgressLine();

    void SetLabel(std::function<QString()> label) { label_ = std::move(label); }
    // Wipes the line; the next step writes it again.
    void Clear();
    static bool StandardErrorIsTerminal();
    // ProgressStyleFor of stderr, TERM and NO_COLOR.
    static ProgressStyle StandardErrorStyle();

private:
    void Show(int done, int planned);

    std::function<QString()> label_;
    ProgressStyle style_ = ProgressStyle::None;
    QObject context_; // ends the subscription with the line
};
