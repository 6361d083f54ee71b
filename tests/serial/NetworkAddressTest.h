#pragma once

#include <QObject>

// Network addresses as a user writes them, and the TARVEX_PORTS rule that finds them among
// device paths.
class NetworkAddressTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void refuse_data();
    void refuse();
    void splitPortsVariable_data();
    void splitPortsVariable();
};
