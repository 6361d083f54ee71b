#pragma once

#include <QString>

// What `tarvex --help` prints; also the source of the tarvex(1) manual page.
QString UsageText();
