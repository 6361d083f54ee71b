#pragma once

#include <memory>

#include "serial/PortList.h"
#include "serial/SerialLink.h"

class NetworkSerialLink;
class ThreadedSerialLink;

// The link for any entry of the port list: a device path goes to the serial link on its own
// thread, a network address (tcp://, rfc2217://) to the network link. Each open chooses; the
// other operations go to the link of the last open.
class AnyPortLink : public SerialLink {
public:
    explicit AnyPortLink(PortRegistry& ports);
    ~AnyPortLink() override;

    AnyPortLink(const AnyPortLink&) = delete;
    AnyPortLink& operator=(const AnyPortLink&) = delete;

    bool OpenPort(int16_t n) override;
    void OpenPortThen(int16_t n, QObject* context, std::function<void(bool)> opened) override;
    bool ClosePort() override;
    bool WritePort(const QByteArray& bytes) override;
    int32_t BytesWaiting() override;
    QByteArray ReadWaiting(int32_t minimum) override;
    bool IsOpen() const override;
    PortOpenError LastOpenError() const override;
    PortOpenError LostError() const override;
    PortWriteError LastWriteError() const override;
    void SetArrivalNotice(std::function<void()> notice) override;
    void SetWriteFailureNotice(std::function<void()> notice) override;

private:
    SerialLink& Choose(int16_t n);

    PortRegistry& ports_;
    std::unique_ptr<ThreadedSerialLink> serial_;
    std::unique_ptr<NetworkSerialLink> network_;
    SerialLink* last_ = nullptr;
};
