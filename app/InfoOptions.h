#pragma once

#include <optional>

// Answers `tarvex --help` and `tarvex --version` on standard output before any window or
// display is needed (the manual page is made from them at build time). Returns the exit status
// when one of them was asked, nothing when the window is to start.
std::optional<int> AnswerInfoOption(int argc, char* argv[]);
