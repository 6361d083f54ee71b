#pragma once

class ExchangeEngine;

// Held by every command the user starts (button, menu, tool bar) for its whole run. A command
// started while another exchange or command holds the engine is refused with a status note:
// there is one port and one set of exchange flags, and the menus and tool bar lie outside the
// busy lock. Commands run from within a holding command (the search's read-all) do not take a
// guard of their own.
class CommandGuard {
public:
    explicit CommandGuard(ExchangeEngine& engine);
    ~CommandGuard();

    CommandGuard(const CommandGuard&) = delete;
    CommandGuard& operator=(const CommandGuard&) = delete;

    // False when the command must not run.
    explicit operator bool() const { return held_; }

private:
    ExchangeEngine& engine_;
    bool held_ = false;
};
