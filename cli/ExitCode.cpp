#include "cli/ExitCode.h"

int ExitForEnd(ExchangeEnd end) {
    switch (end) {
    case ExchangeEnd::InFlight:
    case ExchangeEnd::Accepted:
        return Exit::Done;
    case ExchangeEnd::Rejected:
        return Exit::Rejected;
    case ExchangeEnd::TimedOut:
        return Exit::NoAnswer;
    case ExchangeEnd::CommandFailed:
        // The record held a value that no frame carries; the command line's checks leave only
        // the file's values to do that.
        return Exit::FileFailed;
    case ExchangeEnd::PortNotOpened:
    case ExchangeEnd::LinkFailed:
    case ExchangeEnd::Aborted:
        return Exit::PortNotOpened;
    }
    return Exit::PortNotOpened;
}
