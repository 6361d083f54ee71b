/*
 * Gives links a blocking default for OpenPortThen, built on OpenPort.
 */
#include "serial/SerialLink.h"

void SerialLink::OpenPortThen(int16_t n, QObject* context, std::function<void(bool)> opened) {
    (void)context;
    const bool open = OpenPort(n);
    if (opened)
        opened(open);
}
