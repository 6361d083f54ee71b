#pragma once

#include <cstdint>
#include <functional>

#include <QByteArray>
#include <QString>

// The line settings that every open applies: 4800 baud, 8 data bits, no parity, 1 stop bit.
enum class LineSetting {
    None,
    BaudRate,
    DataBits,
    Parity,
    StopBits,
};

// Why the last OpenPort failed, as the system told it.
struct PortOpenError {
    enum class Kind {
        None,             // nothing failed, or the link cannot tell
        NoDevice,         // no port of that number, or no device at its path
        PermissionDenied, // the user may not open the device
        InUse,            // another program holds it
        SettingRefused,   // it opened, refused a line setting (Refused) and was closed again
        Other,
    };
    Kind What = Kind::None;
    QString Device; // the path it tried; empty when the number names none
    QString Reason; // the system's words (QSerialPort::errorString()); empty when unknown
    QString Group;  // the group that owns the device (Unix), for the advice on joining it
    // The live process that the port's lock file names (Unix), when it is InUse; 0 when unknown.
    qint64 HolderPid = 0;
    LineSetting Refused = LineSetting::None; // of SettingRefused
    QString Owner{};                         // the user who owns the device (Unix)
    int Mode = -1; // its permission bits (Unix: 0660 for crw-rw----); -1 when unknown
};

// Why the last WritePort did not hand the whole request to the port, as the system told it.
struct PortWriteError {
    enum class Kind {
        None,     // the whole request went to the port, or no port was open
        Failed,   // nothing of it was taken
        CutShort, // only its first Written bytes were taken
    };
    Kind What = Kind::None;
    QString Device;
    QString Reason; // the system's words; empty when unknown
    qint64 Written = 0;
    qint64 Wanted = 0;
};

// The only way the program touches a serial port. One port is open at a time; the operations
// never show messages and never throw: they report through their results.
class QObject;

class SerialLink {
public:
    virtual ~SerialLink() = default;

    // Opens and configures port number n (4800 baud, 8N1, purged). False when it did not open,
    // or when it refused a line setting (it is then closed again); a setting that reports no
    // error counts as applied.
    virtual bool OpenPort(int16_t n) = 0;
    // Always true; afterwards no port is open.
    virtual bool ClosePort() = 0;
    // True when the whole of `bytes` went to the open port, or will once the link's own thread
    // has written it (a failure then comes through the write failure notice). False with no
    // port open (nothing written), or when the write failed or was cut short: LastWriteError.
    virtual bool WritePort(const QByteArray& bytes) = 0;
    // Received bytes queued; 0 when no port is open.
    virtual int32_t BytesWaiting() = 0;
    // All queued bytes when at least `minimum` are queued; empty otherwise or with no port open.
    virtual QByteArray ReadWaiting(int32_t minimum) = 0;
    // Whether a port is open (PortHandle > 0).
    virtual bool IsOpen() const = 0;
    // Why the last OpenPort failed; Kind::None after one that succeeded.
    virtual PortOpenError LastOpenError() const { return {}; }
    // Why the open port was lost since it opened (a network port's connection dropped), in the
    // system's words; Kind::None when it was not, or when the link cannot tell.
    virtual PortOpenError LostError() const { return {}; }
    // Why the last write failed; Kind::None after one that went out whole.
    virtual PortWriteError LastWriteError() const { return {}; }

    // OpenPort for a caller that must not wait on the device: `opened` gets OpenPort's result,
    // on the caller's thread, unless `context` is gone by then or a ClosePort came first (the
    // open is then let go and nothing is called). A link that opens at once calls it before
    // returning; one that opens on a thread of its own calls it from the event loop later, and
    // until then the port counts as closed. The other operations keep their meaning.
    virtual void OpenPortThen(int16_t n, QObject* context, std::function<void(bool)> opened);
    // Called from the event loop of the link's thread when received bytes have been queued
    // (never from inside one of these operations); empty for none. A link that cannot tell
    // never calls it, and its bytes are seen by whoever polls.
    virtual void SetArrivalNotice(std::function<void()> notice) { (void)notice; }
    // Called from the event loop when a write that WritePort took in has failed since, on the
    // port still open (LastWriteError says how); empty for none. A link that writes before
    // WritePort returns tells through WritePort's result and never calls it.
    virtual void SetWriteFailureNotice(std::function<void()> notice) { (void)notice; }
};
