/*
 * Turns the arguments of one command into options and positionals, or into an exit status that
 * ends the program. A command registers its options and positionals first, calls Parse once, and
 * reads values only when Parse returned nothing. Refusals run from Refuse through Fail to one line
 * on stderr, and help goes to stdout. The shared option definitions and the card number parsers
 * stand apart from the class and keep no state.
 */
#include "cli/CommandParser.h"

#include <QRegularExpression>

#include "cli/CliOutput.h"
#include "cli/ExitCode.h"

namespace {

// Qt prints the description as one line; the options below it are wrapped at 79 columns.
QString Wrapped(const QString& text, int width = 79) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the joining space: after 70 characters a word of 8 still fits (70 + 1 + 8 =
        // 79), one of 9 starts a new line. A word longer than the width gets a line of its own,
        // uncut.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << line;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

CommandParser::CommandParser(const QString& command, const QString& synopsis,
                             const QString& description)
    : command_(command), synopsis_(synopsis) {
    parser_.setApplicationDescription(Wrapped(description));
    // Goes straight to the parser and not through Add, so Knows and IsSet answer false for "help";
    // Parse asks the parser itself.
    parser_.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                       QStringLiteral("Show this command's options.")});
}

void CommandParser::Add(const QCommandLineOption& option) {
    parser_.addOption(option);
    // IsSet looks here first, so code shared by several commands can ask for an option that this
    // command lacks. Value has no such check.
    names_ += option.names();
}

// Retries has a default, so its Value is "2" even when IsSet says false.
void CommandParser::AddSessionOptions() {
    Add(Options::Log());
    Add(Options::LineRate());
    Add(Options::Retries());
}

void CommandParser::AddPositional(const QString& name, const QString& description) {
    parser_.addPositionalArgument(name, description);
}

// Uses parse() and not process(), which would print and exit by itself. A parse error wins over
// --help on the same line. The number of positionals is left to the caller, so --help works
// without them.
std::optional<int> CommandParser::Parse(const QStringList& arguments) {
    // QCommandLineParser takes the program's name first.
    if (!parser_.parse(QStringList{QStringLiteral("tarvex-cli")} + arguments))
        return Refuse(parser_.errorText());
    if (parser_.isSet(QStringLiteral("help"))) {
        PrintOut(HelpText());
        return Exit::Done;
    }
    return std::nullopt;
}

int CommandParser::Fail(const QString& reason, int status) const {
    PrintError(QStringLiteral("tarvex-cli %1: %2").arg(command_, reason));
    return status;
}

int CommandParser::Refuse(const QString& reason) const {
    QString text = reason;
    // Qt ends its error texts with a full stop, which would stand before the semicolon added
    // below.
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // One arg call fills both places, so a "%2" that the user typed and the reason quotes stays as
    // it is.
    return Fail(QStringLiteral("%1; see tarvex-cli %2 --help").arg(text, command_),
                Exit::BadArguments);
}

QString CommandParser::HelpText() const {
    // Qt's usage line names neither the command nor its real shape: ours replaces it.
    QString text = parser_.helpText();
    // Drops the first line only; without a newline indexOf gives -1 and the whole text stays.
    text = text.mid(text.indexOf(QLatin1Char('\n')) + 1);
    return QStringLiteral("Usage: tarvex-cli %1 %2\n").arg(command_, synopsis_) + text;
}

namespace Options {

QCommandLineOption Port() {
    return {QStringLiteral("port"),
            QStringLiteral("The port: its number in \"tarvex-cli ports\", a device path, or a "
                           "network address (tcp://HOST:PORT, rfc2217://HOST:PORT)."),
            QStringLiteral("P")};
}

QCommandLineOption Card() {
    return {QStringLiteral("card"), QStringLiteral("The module's card number, 0 .. 255."),
            QStringLiteral("N")};
}

QCommandLineOption Log() {
    return {QStringLiteral("log"),
            QStringLiteral("Append a line per frame to FILE (\"-\": standard error)."),
            QStringLiteral("FILE")};
}

QCommandLineOption LineRate() {
    return {QStringLiteral("line-rate"),
            QStringLiteral("Take each answer as soon as it is complete instead of at the next "
                           "200 ms poll tick. This leaves the protocol's timing; the time-outs "
                           "stay.")};
}

QCommandLineOption Retries() {
    return {QStringLiteral("retries"),
            QStringLiteral("Try a failed exchange (no answer, or an answer not taken) again up "
                           "to N times; every try is in the frame log. 0 stops at the first "
                           "failure, as the window does. Default 2."),
            QStringLiteral("N"), QStringLiteral("2")};
}

QCommandLineOption Json() {
    return {QStringLiteral("json"), QStringLiteral("Print JSON.")};
}

} // namespace Options

std::optional<int> ParseCard(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    // At most three digits keep toInt from overflowing and rule out signs; "007" is taken as 7,
    // while "256" passes here and fails the range check.
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int card = text.toInt();
    if (card > 255)
        return std::nullopt;
    return card;
}

std::optional<QList<int>> ParseCards(const QString& text) {
    QList<int> cards;
    // Empty items are kept, so "", "1,,2" and "1," are refused and a returned list holds at least
    // one card.
    for (const QString& item : text.split(QLatin1Char(','))) {
        const std::optional<int> card = ParseCard(item.trimmed());
        // Repeats are compared as numbers: "5,005" is refused.
        if (!card || cards.contains(*card))
            return std::nullopt;
        cards.append(*card);
    }
    return cards;
}
