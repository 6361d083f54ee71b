#include <QCoreApplication>
#include <QTest>

#include "tests/support/RunTestClasses.h"

#include "NetworkAddressTest.h"
#include "NetworkSerialLinkTest.h"
#include "TelnetStreamTest.h"

// The network ports: addresses, the Telnet layer and the link on a loopback server. Apart from
// tst_serial, whose pseudo-terminals make it run alone: these run beside anything.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return RunTestClasses<NetworkAddressTest, TelnetStreamTest, NetworkSerialLinkTest>(argc, argv);
}
