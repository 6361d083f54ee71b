#pragma once

#include <QStringList>
#include <QTabBar>
#include <QWidget>

// Identifiers, control lists and small helpers that the window tests share.
inline constexpr int kEnglish = 1033;
inline constexpr int kTraditional = 1028;
inline constexpr int kSimplified = 2052;
inline constexpr int kGerman = 1031;

// Every control that the busy lock covers.
inline const char* const kBusyLock[] = {
    "cmdBeckon",
    "cmdFrame1Receive",
    "cmdFrame1Send",
    "cmdFrame2Receive",
    "cmdFrame2Send",
    "cmdFrame3Receive",
    "cmdFrame3Send",
    "cmdModuleInfoReceive",
    "cmdModuleInfoSend",
    "cmdNoOperateReceive_0",
    "cmdNoOperateReceive_1",
    "cmdNoOperateSend_0",
    "cmdNoOperateSend_1",
    "cmdReceive_0",
    "cmdReceive_1",
    "cmdSend_0",
    "cmdSend_1",
    "cmdBalance",
    "lblModule_11",
    "cmbModuleIndex",
};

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
