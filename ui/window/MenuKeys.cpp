/*
 * Merges a command's own and platform shortcuts into one ordered list without repeats.
 */
#include "ui/window/MenuKeys.h"

QList<QKeySequence> WithPlatformKeys(const QKeySequence& own, const QList<QKeySequence>& platform) {
    QList<QKeySequence> keys{own};
    for (const QKeySequence& key : platform) {
        // Checking the growing list also drops a key that platform itself repeats.
        if (!key.isEmpty() && !keys.contains(key))
            keys.append(key);
    }
    return keys;
}
