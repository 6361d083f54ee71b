#pragma once

#include <QString>

// The folder that the default configuration file lives in.
//
// The rule: the program's folder, when it is the user's own, that is when it can be written and
// lies under none of the folders that an installed program lives in (IsSystemFolder());
// otherwise the user's data folder. A program unpacked or built in a folder of its own keeps
// the file beside it, as it always has; an installed program never leaves a file among the
// system's, not even when root runs it and could write there. With no data folder known there
// is nowhere better than the program's folder, and a save that fails there says so.
//
// A pure function of its arguments, so that the rule can be tried on any folder without
// installing the program.
QString DefaultConfigFolder(const QString& programFolder, bool programFolderWritable,
                            const QString& dataFolder);

// Whether `folder` is, or lies under, a folder of the system's own programs: /usr (with
// /usr/local), /opt, /bin, /sbin, /lib, /lib32, /lib64, /libx32, /etc, /snap, /app (Flatpak),
// /nix; /Applications, /System and /Library on macOS; Program Files, Program Files (x86) and
// Windows on any drive. Forward or backward separators alike; Windows paths without regard to
// case, as Windows names them.
bool IsSystemFolder(const QString& folder);
