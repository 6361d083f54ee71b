/*
 * Declares a Qt Test class whose private slots the test runner calls one after another, in the
 * order they stand here. The class has no fields and no init or cleanup slot, so a test has to set
 * up what it needs itself and can hand nothing on to the next through the object.
 */
#pragma once

#include <QObject>

// The commands of the window: the busy lock, the search reaching its tabs, the About box
// and help, the configuration file commands and closing.
class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    void busyLockDuringExchange();
    void busyRefusesModuleTabAndOpen();
    // Qt Test pairs slots by name: this one fills the rows, and aboutTexts runs once for each.
    // Renaming one without the other breaks the pair.
    void aboutTexts_data();
    void aboutTexts();
    void aboutFromMenu();
    void aboutNamesTheDefaultFile_data();
    void aboutNamesTheDefaultFile();
    void helpOpensAtContents();
    void searchReachesItsTabs();
    void moduleTabWithOneModuleChangesNothing();
    void clickOnTheCurrentModuleTabRefreshes();
    void saveAsAndOpen();
    void saveFailureIsReported();
    void saveFallsBackToTheUserFolder();
    void saveMakesTheDataFolder();
    void fileDialogsStartInTheDefaultFolder_data();
    void fileDialogsStartInTheDefaultFolder();
    void openThatCannotReadSaysSo_data();
    void openThatCannotReadSaysSo();
    void refusedDuringACompositeCommand_data();
    void refusedDuringACompositeCommand();
    void closingDuringABatchSavesAndEnds();
    void closingSavesDefaultFile();
    void closingDuringSearchEndsTheWait();
    void toolBarFollowsTheMenu();
    void messageBoxIcons();
    void openFailureGivesItsReasonAsDetail();
    void pageKeys_data();
    void pageKeys();
    void focusStaysAfterACommand();
    void helpClosesByKeyAndOpensCentred_data();
    void helpClosesByKeyAndOpensCentred();
};
