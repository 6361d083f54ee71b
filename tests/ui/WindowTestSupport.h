#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "protocol/ControlTable.h"

// Identifiers, control lists and small helpers that the window tests share.
inline constexpr int kEnglish = 1033;
inline constexpr int kTraditional = 1028;
inline constexpr int kSimplified = 2052;
inline constexpr int kSingaporeChinese = 4100;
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

// The title as the window's frame shows it: Qt puts the modified mark in place of the title's
// placeholder, or nothing while the window is not modified.
inline QString ShownTitle(QWidget& window) {
    window.winId(); // the platform window, which takes the title as it is shown
    return window.windowHandle()->title();
}

inline QStringList TabCaptions(const QTabBar* bar) {
    QStringList captions;
    for (int i = 0; i < bar->count(); ++i)
        captions.append(bar->tabText(i));
    return captions;
}

// Clicks a menu bar entry and then the entry of its menu, as a mouse would.
inline void ClickMenuEntry(QMainWindow& window, QMenu* menu, QAction* entry) {
    QVERIFY(menu && entry);
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    QTRY_VERIFY(!menu->isVisible());
}

// The same, the menu and the entry given by their object names.
inline void ClickMenuEntry(QMainWindow& window, const char* menuName, const char* entryName) {
    ClickMenuEntry(window, window.findChild<QMenu*>(QString::fromLatin1(menuName)),
                   window.findChild<QAction*>(QString::fromLatin1(entryName)));
}
