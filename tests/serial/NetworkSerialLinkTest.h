#pragma once

#include <QObject>

// The network link against a server of the test's own on the loopback (raw and RFC 2217): what
// goes on the wire, what comes back, the opening's negotiation and purge, and every way a
// connection fails or drops.
class NetworkSerialLinkTest : public QObject {
    Q_OBJECT
private slots:
    void rawBytesPassAsTheyAre();
    void connectionStaysForTheNextOpen();
    void rfc2217OpeningSetsTheLineAndPurges();
    void rfc2217EscapesBothWays();
    void rfc2217ReopenPurgesWhatCameBefore();
    void failedOpensSayWhy_data();
    void failedOpensSayWhy();
    void closeLetsAnOpenOnItsWayGo();
    void droppedConnectionIsAVanishedPort();
    void arrivalNoticeFromTheEventLoop();
};
