#pragma once

#include <QTabBar>

// TabStripCom: one tab per module found. Tabs that the program adds, removes or selects do not
// count as the user's choice: UserSelected is raised only for the user's.
class ModuleTabStrip : public QTabBar {
    Q_OBJECT
public:
    explicit ModuleTabStrip(QWidget* parent = nullptr);

    void Clear();
    void Add(const QString& caption);
    // Selects tab `index` (1-based, as the tab strip counts); ignored outside the tabs.
    void Select(int index);
    // Puts the selection back on the slot `slot` (0-based) without raising UserSelected.
    void Restore(int slot);

signals:
    // The user chose tab `index` (0-based), or clicked the tab already chosen.
    void UserSelected(int index);

private:
    bool changing_ = false;
};
