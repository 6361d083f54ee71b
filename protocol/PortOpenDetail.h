#pragma once

#include <QString>

#include "model/UiLanguage.h"
#include "serial/SerialLink.h"

// What a user reads beside "Open COM port fail.": the device, the system's reason, and what to
// do about a permission the user lacks (join the device's group) or a port in another
// program's hands (with that program's PID when the port's lock file names it), or the line
// setting that an opened port refused. Empty when the link could not say why.
QString PortOpenDetail(const PortOpenError& error, UiLanguage language);
