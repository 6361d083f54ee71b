/*
 * Declares a Qt Test class whose private slots run in the order they are declared; a slot whose
 * name ends in _data fills the rows for the slot named like it without that ending.
 */
#pragma once

#include <QObject>

// The module information panel: number boxes, their checks, and the option lists.
class InfoPanelTest : public QObject {
    Q_OBJECT
private slots:
    void serialNumberRejectsTheFifthDigit();
    void numberBoxesTakeDigitsOnly();
    void inputMethodTextIsFilteredToo();
    void emptyVersionStoresZero();
    void unknownGainCodeShowsUnknown();
    void fillAnnouncesOnce();
    void choosingEntriesStoresCodes_data();
    void choosingEntriesStoresCodes();
    void choosingTheShownEntryStoresIt_data();
    void choosingTheShownEntryStoresIt();
    void tabOrderFollowsTheScreen();
    void portBoxShowsTheListName_data();
    void portBoxShowsTheListName();
};
