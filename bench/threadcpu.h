// The calling thread's processor time, for timing single decisions on a loaded machine where
// wall time means little.
#pragma once

#include <cstdint>
#include <ctime>

inline int64_t ThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}
