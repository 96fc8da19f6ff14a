#pragma once
// A console reporter that also keeps each benchmark's mean time per iteration, so a benchmark program
// can print ratios against a reference measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace tabrix::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                seconds_[r.benchmark_name()] = r.GetAdjustedRealTime() * unitSeconds(r.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    // Mean seconds per iteration of the named benchmark, 0 when it did not run.
    double seconds(const std::string& name) const {
        auto it = seconds_.find(name);
        return it == seconds_.end() ? 0 : it->second;
    }

    // Prints "label: a / b = ratio (target <= limit) ok|OVER" and returns whether it holds.
    bool ratio(const char* label, const std::string& a, const std::string& b, double limit) const {
        const double ta = seconds(a), tb = seconds(b);
        if (ta <= 0 || tb <= 0) {
            std::printf("%s: not measured\n", label);
            return false;
        }
        const double r = ta / tb;
        std::printf("%s: %.3f ms / %.3f ms = %.2f (target <= %.2f) %s\n", label, ta * 1e3, tb * 1e3, r, limit,
                    r <= limit ? "ok" : "OVER");
        return r <= limit;
    }

private:
    static double unitSeconds(benchmark::TimeUnit u) {
        switch (u) {
        case benchmark::kNanosecond: return 1e-9;
        case benchmark::kMicrosecond: return 1e-6;
        case benchmark::kMillisecond: return 1e-3;
        default: return 1;
        }
    }
    std::map<std::string, double> seconds_;
};

} // namespace tabrix::bench
