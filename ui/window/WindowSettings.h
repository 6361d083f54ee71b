#pragma once

#include <QString>
#include <QVariant>

// What the window remembers from one run to the next (QSettings under the application's
// organisation and name): its geometry and the state of its bars and docks, where the splitters
// between the grids and their frame texts stand, whether the frame log is open, the folder of
// the last file dialog, the recent files, the line-rate setting. None of it is part of the
// module record or of the port choice, which the start-up sets as always.
//
// Nothing is remembered unless the program has named its organisation: the program does; a test
// rig that asks for no settings leaves the user's settings alone and starts as a fresh install.
namespace WindowSettings {

inline constexpr const char* kGeometry = "Window/Geometry";
inline constexpr const char* kState = "Window/State";
inline constexpr const char* kChannelSplitter = "Window/ChannelSplitter";
inline constexpr const char* kNoOperateSplitter = "Window/NoOperateSplitter";
inline constexpr const char* kFrameLogVisible = "FrameLog/Visible";
inline constexpr const char* kLastFolder = "Files/LastFolder";
inline constexpr const char* kRecentFiles = "Files/Recent";
inline constexpr const char* kLineRate = "Link/LineRate";

bool Enabled();
QVariant Value(const char* key, const QVariant& fallback = {});
void SetValue(const char* key, const QVariant& value);

// The folder that the next file dialog opens in; empty for the dialog's own choice.
QString LastFolder();
// The folder of a file that a dialog has chosen.
void RememberFolderOf(const QString& filePath);

} // namespace WindowSettings
