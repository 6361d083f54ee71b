#pragma once

#include <optional>

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

// The parser of one command (`tarvex-cli read ...`): QCommandLineParser with the command's
// options, its own --help, and refusals as one line on stderr with exit status 2.
class CommandParser {
public:
    // `synopsis` is what follows "tarvex-cli COMMAND" in the usage line.
    CommandParser(const QString& command, const QString& synopsis, const QString& description);

    void Add(const QCommandLineOption& option);
    void AddPositional(const QString& name, const QString& description);
    // --log, --line-rate and --retries, which every command on the bus takes
    // (TakeSessionOptions reads them).
    void AddSessionOptions();

    // Parses the arguments after the command's name. Returns a status to exit with at once
    // (the help printed: 0; refused, the line printed: 2), or nothing to go on.
    std::optional<int> Parse(const QStringList& arguments);

    bool IsSet(const QString& name) const { return Knows(name) && parser_.isSet(name); }
    // Whether the command has this option at all.
    bool Knows(const QString& name) const { return names_.contains(name); }
    QString Value(const QString& name) const { return parser_.value(name); }
    QStringList Positional() const { return parser_.positionalArguments(); }

    // Prints "tarvex-cli COMMAND: reason" and returns `status`.
    int Fail(const QString& reason, int status) const;
    // A refused argument: Fail with "; see tarvex-cli COMMAND --help" and status 2.
    int Refuse(const QString& reason) const;

    QString HelpText() const;

private:
    QString command_;
    QString synopsis_;
    QCommandLineParser parser_;
    QStringList names_;
};

// The options that several commands share.
namespace Options {
QCommandLineOption Port();
QCommandLineOption Card();
QCommandLineOption Log();
QCommandLineOption LineRate();
QCommandLineOption Retries();
QCommandLineOption Json();
} // namespace Options

// A card number 0 .. 255 as decimal digits; nothing for anything else.
std::optional<int> ParseCard(const QString& text);
// "1,2,5": card numbers without repeats; nothing for anything else.
std::optional<QList<int>> ParseCards(const QString& text);
