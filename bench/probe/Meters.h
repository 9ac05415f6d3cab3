#pragma once

#include <ctime>
#include <fstream>
#include <string>

// What a process has used. The probe and the scenes read the same meters.

inline double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

inline double WallMs() { return Milliseconds(CLOCK_MONOTONIC); }          // the same in every process
inline double CpuMs() { return Milliseconds(CLOCK_PROCESS_CPUTIME_ID); }  // of all threads

inline double StatusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) continue;
    double kib = 0;
    status >> kib;
    return kib / 1024;
}

// Both count libraries, fonts and other mapped files.
inline double ResidentMiB() { return StatusMiB("VmRSS:"); }
inline double PeakMiB() { return StatusMiB("VmHWM:"); }
