#pragma once

#include <functional>

#include <QObject>
#include <QStringList>

class QMenu;

// File > Recent files: the configuration files last opened or saved through a dialog, the newest
// first, at most five, kept in the window's settings. Choosing one hands its path on.
class RecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaximum = 5;

    RecentFiles(QMenu& menu, std::function<void(const QString&)> open);

    void Add(const QString& path);
    void Remove(const QString& path);
    const QStringList& Paths() const { return paths_; }

private:
    void Store();
    void Fill();

    QMenu& menu_;
    std::function<void(const QString&)> open_;
    QStringList paths_;
};
