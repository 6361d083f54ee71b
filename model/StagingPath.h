#pragma once

#include <QString>

// The copy that a save writes first, beside the file it replaces: FILE.tarvex-save, or a short
// hidden name made from FILE's name where that would be longer than the folder's file system
// allows a name to be (FILE's own name may be as long as that). Both are this program's own and
// the same for every save of FILE, so that what an interrupted save left can be told from the
// user's files and removed by the next.
QString StagingPathFor(const QString& path);
