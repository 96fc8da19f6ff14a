// Start-up of the desktop program: from process start to the main window shown with the sample book open
// and the event loop idle (`tabrix BOOK --quit-when-idle`), against a minimal Qt Widgets program with one
// window ended the same way, both without a screen (QT_QPA_PLATFORM=offscreen). The two are started in
// alternating rounds; the ratio compares the fastest start of each, the median is printed beside it.
// Target: at most 2.0, and the program's resident memory under 120 MB.
//
//   bench_startup [ROUNDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double seconds = 0;
    double peakMegabytes = 0;
    bool ok = false;
};

// Starts the program, waits for it and measures the whole life of the process.
Run launch(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(126);
        // Survives the exec: a start that never ends is killed instead of hanging the benchmark.
        alarm(60);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return {};
    const auto end = std::chrono::steady_clock::now();
    Run r;
    r.seconds = std::chrono::duration<double>(end - start).count();
    r.peakMegabytes = usage.ru_maxrss / 1024.0; // kilobytes on Linux
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The sanitizers of a debug build would dominate both figures; a release build is what is measured.
    unsetenv("ASAN_OPTIONS");

    const std::vector<std::string> program = {TABRIX_PROGRAM, TABRIX_DATA "/samples/animals/animals.kibe",
                                              "--quit-when-idle"};
    const std::vector<std::string> reference = {TABRIX_REFERENCE_PROGRAM};

    // One start of each first, so both find the libraries and fonts in the page cache.
    for (const auto* p : {&program, &reference}) {
        if (!launch(*p).ok) {
            std::fprintf(stderr, "bench_startup: %s did not start and end cleanly\n", (*p)[0].c_str());
            return 1;
        }
    }

    std::vector<double> own, ref;
    double peak = 0;
    for (int i = 0; i < rounds; ++i) {
        const Run a = launch(reference);
        const Run b = launch(program);
        if (!a.ok || !b.ok) {
            std::fprintf(stderr, "bench_startup: a start failed in round %d\n", i + 1);
            return 1;
        }
        ref.push_back(a.seconds);
        own.push_back(b.seconds);
        peak = std::max(peak, b.peakMegabytes);
    }

    const double fastestOwn = *std::min_element(own.begin(), own.end());
    const double fastestRef = *std::min_element(ref.begin(), ref.end());
    const double ratio = fastestOwn / fastestRef;
    std::printf("start-up, %d rounds (offscreen)\n", rounds);
    std::printf("  tabrix with the sample book: fastest %.1f ms, median %.1f ms\n", fastestOwn * 1e3,
                median(own) * 1e3);
    std::printf("  minimal Qt Widgets window:   fastest %.1f ms, median %.1f ms\n", fastestRef * 1e3,
                median(ref) * 1e3);
    std::printf("start-up / minimal window: %.2f (target <= 2.00) %s\n", ratio, ratio <= 2.0 ? "ok" : "OVER");
    std::printf("median ratio: %.2f\n", median(own) / median(ref));
    std::printf("tabrix peak resident memory: %.1f MB (target < 120 MB) %s\n", peak,
                peak < 120 ? "ok" : "OVER");
    return 0;
}
