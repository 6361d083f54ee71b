/*
 * Turns the tab bar's own change and click signals into UserSelected, which the methods below hold
 * back by setting changing_ around each change they make, since QTabBar raises currentChanged for
 * those as well.
 */
#include "ui/window/ModuleTabStrip.h"

#include <algorithm>

ModuleTabStrip::ModuleTabStrip(QWidget* parent) : QTabBar(parent) {
    setObjectName(QStringLiteral("TabStripCom"));
    setExpanding(false);
    setUsesScrollButtons(true);
    setDrawBase(false);
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (!changing_ && index >= 0)
            emit UserSelected(index);
    });
    // A click on the module's own tab shows its record afresh (a read leaves the panel as it was).
    connect(this, &QTabBar::tabBarClicked, this, [this](int index) {
        // A click on another tab still finds the old index here and is reported once, by
        // currentChanged.
        if (!changing_ && index >= 0 && index == currentIndex())
            emit UserSelected(index);
    });
}

void ModuleTabStrip::Clear() {
    changing_ = true;
    while (count() > 0)
        removeTab(0);
    changing_ = false;
}

void ModuleTabStrip::Add(const QString& caption) {
    changing_ = true;
    addTab(caption);
    changing_ = false;
}

void ModuleTabStrip::Select(int index) {
    if (index < 1 || index > count())
        return;
    changing_ = true;
    setCurrentIndex(index - 1);
    changing_ = false;
}

void ModuleTabStrip::Restore(int slot) {
    if (count() == 0)
        return;
    changing_ = true;
    // With three tabs, slot 5 selects tab 2.
    setCurrentIndex(std::clamp(slot, 0, count() - 1));
    changing_ = false;
}
