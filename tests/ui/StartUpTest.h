#pragma once

#include <QObject>

// Start-up in both languages, the texts, the named controls, the tool bar, the menus,
// the resize rule and the page tabs.
class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void startUp_data();
    void startUp();
    void startUpWithoutPort_data();
    void startUpWithoutPort();
    void englishTexts_data();
    void englishTexts();
    void designCaptionsInTheWindowsLanguage();
    void everyNamedControlExists();
    void toolBarButtons_data();
    void toolBarButtons();
    void menuShortcuts();
    void minimumWidthAndMargins();
    void pageTabs();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();
    void fitsALaptopScreen_data();
    void fitsALaptopScreen();
};
