/*
 * Supplies the usage text as one constant string, laid out by hand for a terminal.
 */
#include "cli/HelpText.h"

// The adjacent literals are joined by the compiler into one string. Each line carries its own \n,
// the last one included, so the text already ends with a newline when it is printed. Descriptions
// start 27 characters in, and a new entry needs the same indent to line up. Figures such as 8679
// bytes, 17 objects and card numbers 0 .. 16 are typed in, not taken from constants, so a change
// to the record or the search does not reach them by itself.
QString HelpText() {
    return QStringLiteral(
        "Usage: tarvex-cli COMMAND [ARGS]\n"
        "\n"
        "Commands:\n"
        "  config new FILE          Write the configuration file that Save writes right after\n"
        "                           start-up: the start-up record (RX-930, 16 channels, COM port\n"
        "                           1), 8679 bytes. An existing FILE is replaced.\n"
        "  config show FILE         List every field of the record in FILE, one field a line,\n"
        "                           the channels in a table. The file is read over the start-up\n"
        "                           record as Open reads it over the current one: a file shorter\n"
        "                           than 8679 bytes leaves the remaining fields at their start-up\n"
        "                           values, with a warning on stderr naming its size.\n"
        "  config show FILE --json  The same record as one JSON object; the keys are the field\n"
        "                           names (ModelName, CardNumber, ..., Channels: 17 objects with\n"
        "                           ChannelNo, Excitation, ..., Unit).\n"
        "  search [--json]          Search the serial ports (with those of TARVEX_PORTS) for\n"
        "                           modules, card numbers 0 .. 16 on each, and print one line\n"
        "                           per module found: port, card number, model, serial number,\n"
        "                           version, separated by tabs (--json: a JSON array). The\n"
        "                           messages the window would show go to stderr; no serial\n"
        "                           port at all gives exit status 1.\n"
        "  --help, help             Show this text.\n"
        "\n"
        "Errors (a missing or unreadable file, a folder, a file that cannot be written) go to\n"
        "stderr as one line, and the exit status is 1. On success the exit status is 0.\n");
}
