#pragma once

#include <QString>

#include "model/UiLanguage.h"
#include "serial/SerialLink.h"

// What a user reads beside a failed write: the device, how much of the request it took and the
// system's reason. Empty when the link could not say why.
QString PortWriteDetail(const PortWriteError& error, UiLanguage language);
