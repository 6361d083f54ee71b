#pragma once

// Gives every window the program's icon and tells the desktop which entry the windows belong
// to, so that a Wayland compositor or task bar shows the entry's icon and name. Call once the
// QApplication exists.
void ApplyDesktopIdentity();
