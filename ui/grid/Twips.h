#pragma once

#include <QPaintDevice>

// Sizes of the window's design are in twips (1/1440 inch); they become pixels through the
// screen's logical resolution.
inline int Twips(const QPaintDevice* device, int twips) {
    const int dpi = device ? device->logicalDpiX() : 96;
    return (twips * dpi + 720) / 1440;
}
