#pragma once

#include <QStringList>
#include <QTabBar>
#include <QWidget>

#include "protocol/ControlTable.h"

// Identifiers, control lists and small helpers that the window tests share.
inline constexpr int kEnglish = 1033;
inline constexpr int kTraditional = 1028;
inline constexpr int kSimplified = 2052;
inline constexpr int kGerman = 1031;

// Every control that the busy lock covers, by objectName.
inline QStringList BusyLockNames() {
    QStringList names;
    for (const ControlEntry& entry : Controls()) {
        if (entry.InBusyLock)
            names.append(QString::fromLatin1(entry.ObjectName));
    }
    return names;
}

// The control's own enabled state, whatever its frame's.
inline bool OwnEnabled(const QWidget* widget) {
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

inline QStringList TabCaptions(const QTabBar* bar) {
    QStringList captions;
    for (int i = 0; i < bar->count(); ++i)
        captions.append(bar->tabText(i));
    return captions;
}
