#pragma once

#include <QByteArray>
#include <QString>

// A pseudo-terminal whose slave side is the "serial port" a client opens. The master side is
// ours. A slave descriptor is kept open all along so that the master never sees a hang-up when
// a client closes the port between exchanges, and the line stays in raw mode between clients.
// POSIX only.
class PseudoTerminal {
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();

    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Opens a new pair; false (and ErrorText set) when the system refuses.
    bool Open();
    bool IsOpen() const { return master_ >= 0; }
    // The slave device path, e.g. /dev/pts/4.
    QString SlavePath() const { return slavePath_; }
    int MasterFd() const { return master_; }
    QString ErrorText() const { return error_; }

    // Writes to the client; false when the pair is closed or the write failed.
    bool Write(const QByteArray& bytes);
    // What the client has written and we have not read yet; never blocks.
    QByteArray ReadAvailable();

    // Ends the pair: the device disappears and a client that holds it sees a hang-up.
    void Close();

private:
    int master_ = -1;
    int slaveHolder_ = -1;
    QString slavePath_;
    QString error_;
};
