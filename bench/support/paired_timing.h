#pragma once
// Times a subject beside its reference in the same run: rounds of `reps` calls of each,
// taken in turn so that both see the same machine speed. The ratio is the median over
// the rounds of subject time / reference time; the times are the medians per call. Time
// is the thread's CPU time: on a machine shared with other work, the time this thread
// waited for a processor does not count.

#include <time.h>

#include <algorithm>
#include <vector>

inline double threadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

struct PairedTiming {
    double subject_us = 0;
    double reference_us = 0;
    double ratio = 0;
};

template <class Subject, class Reference>
PairedTiming timePaired(Subject&& subject, Reference&& reference, int rounds = 21, int reps = 200) {
    auto timeOf = [reps](auto& f) {
        const double start = threadMicroseconds();
        for (int i = 0; i < reps; ++i) f();
        return (threadMicroseconds() - start) / reps;
    };
    std::vector<double> s, r, ratios;
    for (int round = 0; round < rounds; ++round) {
        s.push_back(timeOf(subject));
        r.push_back(timeOf(reference));
        ratios.push_back(s.back() / r.back());
    }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    return {median(s), median(r), median(ratios)};
}
