// A full disk for root as for anyone: while a DiskFull lives, no file the process writes may grow
// past the given size, and a write past it fails instead of raising a signal.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <cstddef>

class DiskFull {
public:
    explicit DiskFull(size_t bytes = 16) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit tight = m_old;
        tight.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~DiskFull() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        signal(SIGXFSZ, m_oldHandler);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit m_old = {};
    sighandler_t m_oldHandler = SIG_DFL;
};
