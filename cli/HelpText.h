#pragma once

#include <QString>

// The text of `tarvex-cli --help`.
QString HelpText();
