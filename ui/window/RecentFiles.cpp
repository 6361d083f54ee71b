/*
 * Treats paths_ as the one source: Add and Remove change it, then Store writes it to the settings
 * and has Fill rebuild the whole menu from it.
 */
#include "ui/window/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "ui/window/WindowSettings.h"

RecentFiles::RecentFiles(QMenu& menu, std::function<void(const QString&)> open)
    : QObject(&menu), menu_(menu), open_(std::move(open)),
      paths_(WindowSettings::Value(WindowSettings::kRecentFiles).toStringList()) {
    // A longer list from the settings is cut, so the menu's digits stay within 1 to 5.
    while (paths_.size() > kMaximum)
        paths_.removeLast();
    Fill();
}

void RecentFiles::Add(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    // Taken out first, a repeated file moves to the front instead of being listed twice: A, B, C
    // with C added becomes C, A, B.
    paths_.removeAll(full);
    paths_.prepend(full);
    while (paths_.size() > kMaximum)
        paths_.removeLast();
    Store();
}

void RecentFiles::Remove(const QString& path) {
    // The path is tried as absolute and as given, and nothing is written when neither was listed.
    if (paths_.removeAll(QFileInfo(path).absoluteFilePath()) + paths_.removeAll(path) > 0)
        Store();
}

void RecentFiles::Store() {
    WindowSettings::SetValue(WindowSettings::kRecentFiles, paths_);
    Fill();
}

void RecentFiles::Fill() {
    menu_.clear();
    menu_.setEnabled(!paths_.isEmpty());
    for (qsizetype i = 0; i < paths_.size(); ++i) {
        const QString path = paths_.at(i);
        // "&1 name": the digit for the keyboard, the name to read, the folder in the tip.
        QString name = QFileInfo(path).fileName();
        // A single ampersand would mark a shortcut key: "R&D.cfg" becomes "R&&D.cfg" and shows
        // one.
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* entry = menu_.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        entry->setObjectName(QStringLiteral("MnuFile_Recent_%1").arg(i + 1));
        entry->setToolTip(QDir::toNativeSeparators(path));
        entry->setStatusTip(QDir::toNativeSeparators(path));
        // Opening may change the list, and with it this menu: not while its entry still signals.
        connect(entry, &QAction::triggered, this, [this, path] {
            QMetaObject::invokeMethod(
                this, [this, path] { open_(path); }, Qt::QueuedConnection);
        });
    }
}
