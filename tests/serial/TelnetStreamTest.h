#pragma once

#include <QObject>

// The Telnet layer of an RFC 2217 port: the bytes the client sends around the module's, and
// how what a server sends splits into the module's bytes and commands.
class TelnetStreamTest : public QObject {
    Q_OBJECT
private slots:
    void whatTheClientSends();
    void readerSplitsDataFromCommands_data();
    void readerSplitsDataFromCommands();
    void commandsCutBetweenDeliveries();
    void purgeAnswerMarksItsPlaceInTheData();
    void endlessSubnegotiationIsCut();
};
