#include "sim/PseudoTerminal.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#ifdef __APPLE__
#include <util.h>
#else
#include <pty.h>
#endif
#include <termios.h>
#include <unistd.h>

PseudoTerminal::~PseudoTerminal() {
    Close();
}

bool PseudoTerminal::Open() {
    Close();
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Raw from the start: with echo on, a late answer written while no client holds the port
    // would come straight back to us as if a client had sent it.
    termios settings{};
    if (tcgetattr(slave, &settings) == 0) {
        cfmakeraw(&settings);
        cfsetispeed(&settings, B4800);
        cfsetospeed(&settings, B4800);
        tcsetattr(slave, TCSANOW, &settings);
    }
    const int flags = fcntl(master, F_GETFL);
    fcntl(master, F_SETFL, flags | O_NONBLOCK);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave, F_SETFD, FD_CLOEXEC);
    char* name = ttyname(slave);
    slavePath_ = name ? QString::fromLocal8Bit(name) : QString();
    master_ = master;
    slaveHolder_ = slave;
    return true;
}

bool PseudoTerminal::Write(const QByteArray& bytes) {
    if (master_ < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false; // EAGAIN: nobody drains the line; what did not fit is lost
        }
        done += n;
    }
    return true;
}

QByteArray PseudoTerminal::ReadAvailable() {
    QByteArray all;
    if (master_ < 0)
        return all;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) {
            all.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // EAGAIN: nothing more now; EIO: no client
    }
    return all;
}

void PseudoTerminal::Close() {
    if (slaveHolder_ >= 0)
        ::close(slaveHolder_);
    if (master_ >= 0)
        ::close(master_);
    slaveHolder_ = -1;
    master_ = -1;
}
