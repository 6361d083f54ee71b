/*
 * Puts two links behind one interface and forwards calls to the one last chosen. Both links exist
 * for the object's whole life and share the port registry. Opening a port makes the choice by its
 * device name; notices go to both links.
 */
#include "serial/AnyPortLink.h"

#include "serial/NetworkAddress.h"
#include "serial/NetworkSerialLink.h"
#include "serial/ThreadedSerialLink.h"

// last_ starts at the serial link, so calls made before any open have a target.
AnyPortLink::AnyPortLink(PortRegistry& ports)
    : ports_(ports), serial_(std::make_unique<ThreadedSerialLink>(ports)),
      network_(std::make_unique<NetworkSerialLink>(ports)), last_(serial_.get()) {}

// Defined here because destroying the links needs their complete types.
AnyPortLink::~AnyPortLink() = default;

SerialLink& AnyPortLink::Choose(int16_t n) {
    SerialLink& next = NetworkAddress::LooksLikeAddress(ports_.DeviceFor(n))
                           ? static_cast<SerialLink&>(*network_)
                           : static_cast<SerialLink&>(*serial_);
    // One port open at a time, whichever link holds it.
    if (&next != last_)
        last_->ClosePort();
    // Set before the open is tried, so after a failed open LastOpenError asks the link that was
    // tried.
    last_ = &next;
    return next;
}

bool AnyPortLink::OpenPort(int16_t n) {
    return Choose(n).OpenPort(n);
}

void AnyPortLink::OpenPortThen(int16_t n, QObject* context, std::function<void(bool)> opened) {
    // The choice, and closing the other link, happen before this open starts.
    Choose(n).OpenPortThen(n, context, std::move(opened));
}

bool AnyPortLink::ClosePort() {
    return last_->ClosePort();
}

bool AnyPortLink::WritePort(const QByteArray& bytes) {
    return last_->WritePort(bytes);
}

int32_t AnyPortLink::BytesWaiting() {
    return last_->BytesWaiting();
}

QByteArray AnyPortLink::ReadWaiting(int32_t minimum) {
    return last_->ReadWaiting(minimum);
}

bool AnyPortLink::IsOpen() const {
    return last_->IsOpen();
}

PortOpenError AnyPortLink::LastOpenError() const {
    return last_->LastOpenError();
}

PortOpenError AnyPortLink::LostError() const {
    return last_->LostError();
}

PortWriteError AnyPortLink::LastWriteError() const {
    return last_->LastWriteError();
}

void AnyPortLink::SetWriteFailureNotice(std::function<void()> notice) {
    // The serial link gets a copy, since the network link takes the original.
    serial_->SetWriteFailureNotice(notice);
    network_->SetWriteFailureNotice(std::move(notice));
}

void AnyPortLink::SetArrivalNotice(std::function<void()> notice) {
    serial_->SetArrivalNotice(notice);
    network_->SetArrivalNotice(std::move(notice));
}
