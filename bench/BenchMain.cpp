/*
 * Measures in two layers: the parent process runs the frame cutter's benchmark itself, then starts
 * this same program once for each client run and reads the figures from its output. A child is
 * told apart by the argument --run, and hands over each figure as a line of text. The figures meet
 * in one map by name, from which the table is printed; a name absent from the map shows as a dash.
 * The exit code tells of failed runs, not of missed goals.
 */
#include "ClientRuns.h"
#include "Measures.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace zoltary::bench {
namespace {

using Figures = std::map<std::string, double>;

constexpr std::string_view USAGE = R"(Usage: zoltary-bench [--quick]

Measures the frame cutter, and then the real client in a real window against the
stand-in server: frames in a game, the idle lobby, presses, start-up and memory.
The client's figures need a display with OpenGL, such as Xvfb at 1280x720. It
prints a table of each figure, what was measured and its goal.

  --quick   measures the frame cutter only

Options of the benchmark library, such as --benchmark_repetitions=5, go to the
frame cutter's measurement.
)";

/// Keeps the frame cutter's time per frame for each burst, beside the usual console output.
class CutterReporter : public benchmark::ConsoleReporter {
public:
    // Without colours, since the table that follows is plain text too.
    CutterReporter() : ConsoleReporter(OO_Tabular) {}

    // Keeps single runs and not the aggregates that --benchmark_repetitions adds. Repetitions
    // share a name, so the last one's figure stays.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto found = run.counters.find("per frame");
            if (run.run_type == Run::RT_Iteration && found != run.counters.end())
                perFrame[run.benchmark_name()] = found->second.value;
        }
    }

    std::map<std::string, double> perFrame;
};

// Hands the library only its own options, since the rest, such as --quick, are this program's. The
// ratio needs both bursts: the lookup gives 0 for one that a filter left out, and then no ratio is
// stored. With 200 ns per frame in the small burst and 260 ns in the large one, the ratio is 1.3.
void measureCutter(int argc, char** argv, Figures& figures) {
    std::vector<char*> arguments{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--benchmark", 11) == 0)
            arguments.push_back(argv[i]);
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    CutterReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double small = reporter.perFrame["cutBurst/1000"];
    const double large = reporter.perFrame["cutBurst/100000"];
    if (small > 0 && large > 0)
        figures["cutter.ratio"] = large / small;
}

/// Runs this program again with that run's argument, and gathers the figures that it prints.
bool runChild(const std::string& run, Figures& figures) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's writing end; both original descriptors are
    // closed in the child once the copy is made.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addclose(&actions, pipe[1]);

    std::string self = "/proc/self/exe";
    std::string flag = "--run";
    std::string name = run;
    char* arguments[] = {self.data(), flag.data(), name.data(), nullptr};
    // Taken just before the spawn, so that the child's start-up figures include the loading of the
    // process. The child inherits it through environ.
    setenv("ZOLTARY_BENCH_SPAWNED", std::to_string(monotonicNow()).c_str(), 1);
    pid_t child = 0;
    const int failure = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a writing end, the reads below would never come to the end of the
    // output.
    close(pipe[1]);
    if (failure != 0) {
        close(pipe[0]);
        return false;
    }

    FILE* output = fdopen(pipe[0], "r");
    char line[512];
    // Read to the end before waiting: a child that filled the pipe would block, and waitpid with
    // it. Lines of another form are passed over, so "figure idle.cpu 1.5" sets idle.cpu to 1.5 and
    // a log line sets nothing.
    while (std::fgets(line, sizeof line, output)) {
        std::istringstream words(line);
        std::string word;
        std::string figure;
        double value = 0;
        if (words >> word >> figure >> value && word == "figure")
            figures[figure] = value;
    }
    std::fclose(output);
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal counts as failed too, though the figures it had printed stay in
    // the map.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string number(const Figures& figures, const std::string& name, const char* format = "%.1f") {
    const auto found = figures.find(name);
    if (found == figures.end())
        return "-";
    char text[64];
    std::snprintf(text, sizeof text, format, found->second);
    return text;
}

// NaN for a missing figure carries through the differences and ratios in printTable, and makes a
// comparison with a goal false.
double value(const Figures& figures, const std::string& name) {
    const auto found = figures.find(name);
    return found == figures.end() ? std::nan("") : found->second;
}

// The last column follows `shown` first: NaN gives a dash whatever `met` says, so rows without a
// goal pass NaN and false.
void printRow(const std::string& figure, const std::string& measured, const std::string& goal, double shown,
              bool met) {
    std::printf("| %-44s | %-46s | %-22s | %-4s |\n", figure.c_str(), measured.c_str(), goal.c_str(),
                std::isnan(shown) ? "-"
                : met             ? "yes"
                                  : "NO");
}

void printTable(const Figures& f) {
    std::printf("\n| %-44s | %-46s | %-22s | %-4s |\n", "figure", "measured", "goal", "met");
    // Each rule is two wider than its column, for the spaces beside the text.
    std::printf("|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(48, '-').c_str(),
                std::string(24, '-').c_str(), std::string(6, '-').c_str());

    const double cutter = value(f, "cutter.ratio");
    printRow("frame cutter: per frame, 100000 over 1000", number(f, "cutter.ratio", "%.2f") + " times",
             "at most 1.5 times", cutter, cutter <= 1.5);

    const double busyWall = value(f, "busiest.wall.median");
    const double bareWall = value(f, "bare.wall.median");
    const double wallRatio = busyWall / bareWall;
    const double cpuRatio = value(f, "busiest.cpu.median") / value(f, "bare.cpu.median");
    printRow("busiest game frame, wall time",
             number(f, "busiest.wall.median") + " ms median, p90 " + number(f, "busiest.wall.p90") +
                 ", max " + number(f, "busiest.wall.max") + " (" + number(f, "busiest.count", "%.0f") +
                 " frames)",
             "", std::nan(""), false);
    printRow("busiest game frame, processor time",
             number(f, "busiest.cpu.median") + " ms median, p90 " + number(f, "busiest.cpu.p90") + ", max " +
                 number(f, "busiest.cpu.max"),
             "", std::nan(""), false);
    printRow("bare frame, wall / processor time",
             number(f, "bare.wall.median") + " / " + number(f, "bare.cpu.median") + " ms median, p90 " +
                 number(f, "bare.wall.p90") + " / " + number(f, "bare.cpu.p90"),
             "", std::nan(""), false);
    char ratios[64];
    std::snprintf(ratios, sizeof ratios, "%.2f wall, %.2f processor", wallRatio, cpuRatio);
    // Both ratios must keep the goal: 30 ms over 15 ms is 2.0 and passes, but not if the processor
    // ratio is 2.6.
    printRow("busiest over bare, medians", ratios, "at most 2.5 times", wallRatio,
             wallRatio <= 2.5 && cpuRatio <= 2.5);
    // Met takes both a rate of at least 17.5 and a 90th percentile of the busiest frames within
    // 1000 / 18, about 55.6 ms.
    const double rate = value(f, "game.rate");
    printRow("frames a second in the game",
             number(f, "game.rate") + ", longest gap p99 " + number(f, "game.gap.p99") + " ms", "18 held",
             rate, rate >= 17.5 && value(f, "busiest.wall.p90") <= 1000.0 / 18);
    const double idle = value(f, "idle.cpu");
    printRow("idle lobby, processor",
             number(f, "idle.cpu", "%.2f") + " % of a core (server " + number(f, "idle.server", "%.2f") +
                 " % apart)",
             "at most 3 %", idle, idle <= 3);
    // The goal is held against the slowest press; the median only decides whether the last column
    // has an answer.
    const double press = value(f, "press.median");
    printRow("press to changed pixels, lobby",
             number(f, "press.median") + " ms median, max " + number(f, "press.max") + " (" +
                 number(f, "press.count", "%.0f") + " presses)",
             "at most 50 ms", press, value(f, "press.max") <= 50);
    // The scan's share is taken off and only the rest is judged: 5200 ms to the login less a scan
    // of 4020 ms leaves 1180, which passes.
    const double over = value(f, "launch.login") - value(f, "launch.scan");
    char launch[96];
    std::snprintf(launch, sizeof launch, "%.0f ms, scan ticks %.0f ms (%.0f entries)",
                  value(f, "launch.login"), value(f, "launch.scan"), value(f, "launch.entries"));
    printRow("launch to the login buttons", launch, "scan + at most 1500 ms", over, over <= 1500);
    char stages[96];
    std::snprintf(stages, sizeof stages, "window %.0f, preloader %.0f, scan %.0f to %.0f ms",
                  value(f, "launch.window"), value(f, "launch.preloader"), value(f, "launch.scanBegun"),
                  value(f, "launch.scanned"));
    printRow("start-up, when each stage was reached", stages, "", std::nan(""), false);
    const double game = value(f, "memory.game");
    printRow("memory in a game of five", number(f, "memory.game") + " MB", "at most 400 MB", game,
             game <= 400);
    const double growth = value(f, "memory.after20") - value(f, "memory.after2");
    printRow("memory after 20 games over after 2",
             number(f, "memory.after20") + " - " + number(f, "memory.after2") + " MB", "at most 5 MB more",
             growth, growth <= 5);
}

int runParent(int argc, char** argv) {
    bool quick = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << USAGE;
            return 0;
        }
        quick = quick || std::strcmp(argv[i], "--quick") == 0;
    }
    Figures figures;
    measureCutter(argc, argv, figures);
    bool failed = false;
    if (!quick && !std::getenv("DISPLAY")) {
        std::cerr << "zoltary-bench: no display, so the client's figures are left out\n";
    } else if (!quick) {
        // A process for each run, so that the game does not begin with the singletons and memory
        // that the first run left.
        for (const char* run : {"start", "game"}) {
            if (!runChild(run, figures)) {
                std::cerr << "zoltary-bench: the run \"" << run << "\" failed\n";
                failed = true;
            }
        }
    }
    printTable(figures);
    return failed ? 1 : 0;
}

int runClient(const std::string& run) {
    try {
        if (run == "start") {
            // Without the parent's variable, as when run by hand, the start is timed from here.
            const char* spawned = std::getenv("ZOLTARY_BENCH_SPAWNED");
            runStart(spawned ? std::atof(spawned) : monotonicNow());
        } else if (run == "game") {
            runGame();
        } else {
            std::cerr << "zoltary-bench: unknown run \"" << run << "\"\n";
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << "zoltary-bench: " << error.what() << '\n';
        // _Exit flushes no stdio buffers, so figures still waiting in one would be lost to the
        // parent.
        std::fflush(stdout);
        std::_Exit(1);
    }
    // The client's singletons outlive main(); nothing of them needs to be torn down.
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace
} // namespace zoltary::bench

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--run") == 0)
        return zoltary::bench::runClient(argv[2]);
    return zoltary::bench::runParent(argc, argv);
}
