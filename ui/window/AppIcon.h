#pragma once

#include <QIcon>

// The program's own icon, at every size the build renders from packaging/icons/tarvex.svg.
QIcon AppIcon();
