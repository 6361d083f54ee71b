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
        m_error = QString::fromLocal8Bit(std::strerror(errno));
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
    m_slavePath = name ? QString::fromLocal8Bit(name) : QString();
    m_master = master;
    m_slaveHolder = slave;
    return true;
}

bool PseudoTerminal::Write(const QByteArray& bytes) {
    if (m_master < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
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
    if (m_master < 0)
        return all;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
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
    if (m_slaveHolder >= 0)
        ::close(m_slaveHolder);
    if (m_master >= 0)
        ::close(m_master);
    m_slaveHolder = -1;
    m_master = -1;
}
