/*
 * Reads the command line from left to right in one pass and fills a list of buses. Options that
 * concern a bus go to the last one in the list, and --bus decides whether a new one is added.
 * Values of --module and --fault are cut into key=value pairs by SplitPairs, and their numbers,
 * like those of the plain options, are checked by ReadNumber. The first error ends the pass, with
 * its text handed up through the error parameter.
 */
#include "sim/SimOptions.h"

#include <QHash>

#include "model/TypeCatalogue.h"

namespace {

struct FaultName {
    const char* name;
    FaultKind kind;
};

// ParseFault looks a kind up here, so a kind without an entry cannot be chosen on the command
// line. The words are repeated in the text of SimUsage and have to agree with it.
constexpr FaultName kFaultNames[] = {
    {"no-answer", FaultKind::NoAnswer},
    {"late", FaultKind::Late},
    {"split", FaultKind::Split},
    {"noise", FaultKind::Noise},
    {"bad-checksum", FaultKind::BadChecksum},
    {"wrong-code", FaultKind::WrongCode},
    {"wrong-block", FaultKind::WrongBlock},
    {"extra", FaultKind::ExtraBytes},
    {"echo", FaultKind::Echo},
    {"other-card", FaultKind::OtherCard},
};

// key=value pairs separated by commas; the first item of a fault is its kind, without '='.
bool SplitPairs(const QString& text, QHash<QString, QString>& pairs, QStringList& bare,
                QString& error) {
    // Empty items are dropped, so card=1,,type=2 reads like card=1,type=2. An item made of blanks
    // is kept and ends up as an empty bare word.
    for (const QString& item : text.split(u',', Qt::SkipEmptyParts)) {
        // The first '=' divides the item; further ones belong to the value.
        const qsizetype eq = item.indexOf(u'=');
        if (eq < 0) {
            bare.append(item.trimmed());
            continue;
        }
        const QString key = item.left(eq).trimmed();
        // A repeated key is an error, as otherwise the later value would silently replace the
        // earlier one in the hash.
        if (pairs.contains(key)) {
            error = QStringLiteral("'%1' given twice in '%2'").arg(key, text);
            return false;
        }
        pairs.insert(key, item.mid(eq + 1).trimmed());
    }
    return true;
}

// Writes value on success only, so a default held by the caller survives a failed call. Both
// limits are allowed values.
bool ReadNumber(const QString& text, int low, int high, const QString& what, int& value,
                QString& error) {
    // Decimal, or hexadecimal after 0x; a leading zero does not make a number octal, so that
    // card=010 is card 10 as anyone would read it.
    bool ok = false;
    const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    // A bare 0x leaves no digits and fails like any other text that is not a number; so does a
    // number too large for an int. 0x20 gives 32.
    const int number = hex ? text.mid(2).toInt(&ok, 16) : text.toInt(&ok, 10);
    if (!ok || number < low || number > high) {
        error = QStringLiteral("%1 must be a number %2..%3, not '%4'")
                    .arg(what)
                    .arg(low)
                    .arg(high)
                    .arg(text);
        return false;
    }
    value = number;
    return true;
}

// Sets module at the very end, after all checks have passed. The card is required, while a missing
// type means type 0.
bool ParseModule(const QString& text, ModuleSpec& module, QString& error) {
    QHash<QString, QString> pairs;
    QStringList bare;
    if (!SplitPairs(text, pairs, bare, error))
        return false;
    if (!bare.isEmpty()) {
        error = QStringLiteral("--module takes card=N,type=T, not '%1'").arg(text);
        return false;
    }
    // Unknown keys are looked for before the missing card, so that crad=3 is reported as an
    // unknown key and not as a card left out.
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
        if (it.key() != u"card" && it.key() != u"type") {
            error = QStringLiteral("--module knows card and type, not '%1'").arg(it.key());
            return false;
        }
    }
    if (!pairs.contains(QStringLiteral("card"))) {
        error = QStringLiteral("--module needs card=N in '%1'").arg(text);
        return false;
    }
    int card = 0;
    int type = 0;
    if (!ReadNumber(pairs.value(QStringLiteral("card")), 0, 255, QStringLiteral("card"), card,
                    error))
        return false;
    // The upper limit follows kModelCount, so a longer catalogue is accepted here without a
    // change.
    if (pairs.contains(QStringLiteral("type")) &&
        !ReadNumber(pairs.value(QStringLiteral("type")), 0, kModelCount - 1, QStringLiteral("type"),
                    type, error))
        return false;
    // The range check above has already limited the card to 0..255, so the cast loses nothing.
    module.Card = uint8_t(card);
    module.Type = uint8_t(type);
    return true;
}

// Fills fault as it goes, so after a failure it may be half set; ParseSimOptions drops it in that
// case. Options that are not given leave their fields untouched, and SimBus takes a negative Value
// or SplitAt as a sign to use its own default.
bool ParseFault(const QString& text, BusFault& fault, QString& error) {
    QHash<QString, QString> pairs;
    QStringList bare;
    if (!SplitPairs(text, pairs, bare, error))
        return false;
    // Exactly one word without '=' is required: ms=5 alone has no kind, and late,split has two.
    if (bare.size() != 1) {
        error = QStringLiteral("--fault needs one kind first, in '%1'").arg(text);
        return false;
    }
    bool known = false;
    // The kind has to be settled before the pairs are read, because it decides which keys are
    // allowed.
    for (const FaultName& name : kFaultNames) {
        if (bare.first() == QLatin1String(name.name)) {
            fault.Kind = name.kind;
            known = true;
        }
    }
    if (!known) {
        error = QStringLiteral("unknown fault '%1'").arg(bare.first());
        return false;
    }
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
        const QString& key = it.key();
        const QString& value = it.value();
        int number = 0;
        // The keys card, from and times go with any kind; those further down are tied to certain
        // kinds.
        if (key == u"card") {
            if (!ReadNumber(value, 0, 255, key, number, error))
                return false;
            fault.Card = number;
        } else if (key == u"from") {
            // Starts at 1 because the bus numbers its first request 1.
            if (!ReadNumber(value, 1, 1000000000, key, number, error))
                return false;
            fault.FirstRequest = number;
        } else if (key == u"times") {
            if (!ReadNumber(value, 1, 1000000000, key, number, error))
                return false;
            fault.Times = number;
        } else if (key == u"ms" &&
                   (fault.Kind == FaultKind::Late || fault.Kind == FaultKind::Split)) {
            if (!ReadNumber(value, 0, 600000, key, number, error))
                return false;
            // Value has a meaning that depends on the kind: milliseconds for late and split, a
            // card number for other-card, a block for wrong-block. The kind check in each branch
            // keeps these from being mixed up.
            fault.Value = number;
        } else if (key == u"at" && fault.Kind == FaultKind::Split) {
            if (!ReadNumber(value, 0, 1000, key, number, error))
                return false;
            fault.SplitAt = number;
        } else if (key == u"as" && fault.Kind == FaultKind::OtherCard) {
            if (!ReadNumber(value, 0, 255, key, number, error))
                return false;
            fault.Value = number;
        } else if (key == u"block" && fault.Kind == FaultKind::WrongBlock) {
            if (!ReadNumber(value, 0, 255, key, number, error))
                return false;
            fault.Value = number;
        } else if (key == u"bytes" &&
                   (fault.Kind == FaultKind::Noise || fault.Kind == FaultKind::ExtraBytes)) {
            const QByteArray hex = value.toLatin1();
            const QByteArray bytes = QByteArray::fromHex(hex);
            // fromHex skips characters that are not hex digits instead of failing, so the bytes
            // are turned back into text and compared. 00zz decodes to the single byte 00, comes
            // back as 00 and is refused. Both sides are put in upper case so that 0a and 0A are
            // equally good.
            if (hex.isEmpty() || hex.size() % 2 != 0 || bytes.toHex().toUpper() != hex.toUpper()) {
                error = QStringLiteral("bytes must be hex digit pairs, not '%1'").arg(value);
                return false;
            }
            fault.Bytes = bytes;
        } else {
            // Also reached by a key that exists but belongs to another kind, such as at in
            // late,at=3.
            error = QStringLiteral("fault '%1' does not take '%2'").arg(bare.first(), key);
            return false;
        }
    }
    return true;
}

} // namespace

// The result holds at least one bus, even for an empty argument list, because the first one is
// made before the loop.
std::optional<SimOptions> ParseSimOptions(const QStringList& arguments, QString& error) {
    SimOptions options;
    options.Buses.append(BusOptions{});
    // Options before the first --bus belong to the first bus; every later --bus starts one.
    bool busStarted = false;
    // Tells whether the current bus has been given an option. When --bus comes first, neither flag
    // is set and the bus made above is used. After --module card=1, a --bus adds a second one, and
    // --bus --bus gives two buses as well.
    bool touched = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Takes the next argument, whatever it looks like, and moves i on so that the loop does
        // not read it again as an option. The reference argument still names the option itself,
        // which the error texts rely on.
        auto value = [&](QString& out) {
            if (i + 1 >= arguments.size()) {
                error = QStringLiteral("%1 needs a value").arg(argument);
                return false;
            }
            out = arguments[++i];
            return true;
        };
        // Fetched anew on each turn, since appending a bus may move the list's storage and leave
        // an older reference dangling.
        BusOptions& bus = options.Buses.last();
        QString text;
        if (argument == u"--help" || argument == u"-h") {
            // Parsing goes on after --help, so a bad argument behind it still makes the call fail.
            options.Help = true;
        } else if (argument == u"--bus") {
            if (busStarted || touched)
                options.Buses.append(BusOptions{});
            busStarted = true;
            touched = false;
            // Leaves out the end of the loop body, which would mark the new bus as touched.
            continue;
        } else if (argument == u"--module") {
            ModuleSpec module;
            // The order matters: value fills text, and the parser runs only if that worked. The
            // numeric options below use the same pattern.
            if (!value(text) || !ParseModule(text, module, error))
                return std::nullopt;
            bus.Modules.append(module);
        } else if (argument == u"--fault") {
            BusFault fault;
            if (!value(text) || !ParseFault(text, fault, error))
                return std::nullopt;
            bus.Faults.append(fault);
        } else if (argument == u"--vanish-after") {
            // The lowest number is 1 because 0 in VanishAfter means never.
            if (!value(text) || !ReadNumber(text, 1, 1000000000, argument, bus.VanishAfter, error))
                return std::nullopt;
        } else if (argument == u"--turnaround") {
            if (!value(text) || !ReadNumber(text, 0, 60000, argument, bus.TurnaroundMs, error))
                return std::nullopt;
        } else if (argument == u"--tcp" || argument == u"--rfc2217") {
            // Both options differ just in the field they fill. 0 is allowed and asks for a free
            // port, while the preset -1 means no port and cannot be given here.
            int& port = argument == u"--tcp" ? bus.TcpPort : bus.Rfc2217Port;
            if (!value(text) || !ReadNumber(text, 0, 65535, argument, port, error))
                return std::nullopt;
        } else if (argument == u"--instant") {
            bus.Instant = true;
        } else if (argument == u"--link") {
            if (!value(bus.Link))
                return std::nullopt;
            // An empty path has to be refused because an empty Link means that no link is wanted,
            // and the option would be ignored without a word.
            if (bus.Link.isEmpty()) {
                error = QStringLiteral("--link needs a path");
                return std::nullopt;
            }
        } else if (argument == u"--log") {
            if (!value(options.LogFile))
                return std::nullopt;
            if (options.LogFile.isEmpty()) {
                error = QStringLiteral("--log needs a file");
                return std::nullopt;
            }
        } else {
            error = QStringLiteral("unknown argument '%1' (see --help)").arg(argument);
            return std::nullopt;
        }
        // The log file and the help belong to no bus. If --log counted as touching one, --log FILE
        // --bus --module card=1 would give an extra bus without modules ahead of the intended one.
        if (argument != u"--log" && argument != u"--help" && argument != u"-h")
            touched = true;
    }
    return options;
}

// The defaults in this text are written out by hand. Those of the faults are set in SimBus.cpp and
// the turnaround in BusOptions, so a change there needs one here. The same goes for the list of
// types, whose accepted range follows kModelCount.
QString SimUsage() {
    return QStringLiteral(
        "Usage: tarvex-sim [--log FILE] [BUS OPTIONS] [--bus BUS OPTIONS]...\n"
        "\n"
        "Emulates strain-gauge modules on a serial bus behind a pseudo-terminal. Prints the\n"
        "device path of each bus on its own line, then each network address (--tcp,\n"
        "--rfc2217) on its own line, then serves until SIGINT or SIGTERM.\n"
        "Every request and answer is logged with a time stamp to standard error, or to FILE.\n"
        "\n"
        "  --bus                    starts the options of a further bus (own pseudo-terminal);\n"
        "                           options before the first --bus belong to the first bus\n"
        "  --module card=N,type=T   a module with card number N (0..255) of type T (0..8):\n"
        "                           0 RX-710, 1 RX-720, 2 RX-930, 3 RX-820, 4 RX-830,\n"
        "                           5 RX-720K, 6 RX-920, 7 RX-720M, 8 RX-930M (repeatable)\n"
        "  --link PATH              a symbolic link PATH to the bus's pseudo-terminal\n"
        "  --tcp PORT               serve the bus on 127.0.0.1:PORT as well, the bytes as they\n"
        "                           are (a serial device server's raw mode; 0: a free port)\n"
        "  --rfc2217 PORT           serve the bus on 127.0.0.1:PORT as well, by RFC 2217\n"
        "                           (Telnet COM-PORT-OPTION; 0: a free port)\n"
        "  --instant                answer at once instead of at 4800 baud\n"
        "  --turnaround MS          pause before a module answers (default 5)\n"
        "  --vanish-after N         the port goes away when request N+1 arrives\n"
        "  --fault KIND[,OPTION=VALUE...]   misbehave on purpose (repeatable). Kinds:\n"
        "      no-answer            the module stays silent\n"
        "      late,ms=T            the answer comes T ms late (default 500)\n"
        "      split,ms=T,at=B      the answer in two parts, T ms apart (default 300), the\n"
        "                           first of B bytes (default half)\n"
        "      noise,bytes=HEX      bytes before the frame (default 0013)\n"
        "      bad-checksum         the checksum is off by one\n"
        "      wrong-code           the answer carries the request's code\n"
        "      wrong-block,block=B  the answer carries block B (default block + 0x20)\n"
        "      extra,bytes=HEX      bytes after the frame (default 000000)\n"
        "      echo                 the request comes back before the answer\n"
        "      other-card,as=N      the answer carries card number N (default the module's\n"
        "                           own + 1)\n"
        "    Every fault also takes card=N (only that module; default all), from=R (from the\n"
        "    R-th request on the bus, counted from 1) and times=K (for K requests).\n"
        "  --log FILE               log to FILE (appended) instead of standard error\n"
        "  --help                   this text\n"
        "  --version                the version\n"
        "\n"
        "Example: tarvex-sim --module card=1,type=0 --module card=2,type=3 --link /tmp/bus\n"
        "         TARVEX_PORTS=/tmp/bus tarvex\n"
        "Bad arguments print one line and exit with status 2.\n");
}
