#pragma once
// With PERF_CTL and PERF_ACK naming the control and answer fifos of `perf record -D -1
// --control=fifo:CTL,ACK`, a benchmark has perf sample only the spans it times.

#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace benchperf {

// "enable" or "disable"; nothing without PERF_CTL.
inline void perfCtl(const char* cmd) {
    static int ctl = std::getenv("PERF_CTL") ? ::open(std::getenv("PERF_CTL"), O_WRONLY) : -1;
    static int ack = std::getenv("PERF_ACK") ? ::open(std::getenv("PERF_ACK"), O_RDONLY) : -1;
    if (ctl < 0) return;
    const std::string c = std::string(cmd) + "\n";
    (void)!::write(ctl, c.data(), c.size());
    char buf[8];
    if (ack >= 0) (void)!::read(ack, buf, sizeof buf);
}

}  // namespace benchperf
