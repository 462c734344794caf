#pragma once
// Times a subject beside its reference in the same run: rounds of `reps` calls of each,
// taken in turn so that both see the same machine speed. The ratio is the median over
// the rounds of subject time / reference time; the times are the medians per call.

#include <algorithm>
#include <chrono>
#include <vector>

struct PairedTiming {
    double subject_us = 0;
    double reference_us = 0;
    double ratio = 0;
};

template <class Subject, class Reference>
PairedTiming timePaired(Subject&& subject, Reference&& reference, int rounds = 21, int reps = 200) {
    using Clock = std::chrono::steady_clock;
    auto timeOf = [reps](auto& f) {
        const auto start = Clock::now();
        for (int i = 0; i < reps; ++i) f();
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / reps;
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
