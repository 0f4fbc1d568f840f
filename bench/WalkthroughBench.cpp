// The first room's walkthrough played headless by the real program, as CI plays it, in a
// fresh save folder and with its `shot` lines skipped (`--no-shots`): game seconds per wall
// second (goal: at least 500) and the process's peak resident memory (goal: at most 120 MB). The baseline
// of the same run is the program on the title scene alone for 60 game seconds: its speed
// is the engine idling, its memory what any start costs.
//
// Each measurement is one child process (wall time around fork and wait, CPU time and peak
// memory from its resource usage); five repetitions, read their median. Nothing here fails
// on a figure: the goals are for the reader.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace veyra {
namespace {

namespace fs = std::filesystem;

const fs::path kProgram = VEYRA_BENCH_PROGRAM;
const fs::path kScripts = VEYRA_BENCH_SCRIPTS;

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

/// The options of a script's first line "# args: ...".
std::vector<std::string> ScriptArgs(const fs::path& file) {
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    const std::string tag = "# args:";
    if (first.rfind(tag, 0) != 0) return {};
    return Words(first.substr(tag.size()));
}

struct Run {
    bool ok = false;
    std::string report;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    double peakMb = 0.0;
};

/// Runs the program once in `folder` (made empty first) with `args`, from `workDir`.
Run RunProgram(const fs::path& workDir, std::vector<std::string> args, const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path errors = folder / "stderr.txt";
    args.insert(args.begin(), {kProgram.string(), "--headless", "--save-dir", (folder / "save").string(),
                               "--shot-dir", folder.string()});
    Run run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(workDir.c_str()) != 0) _exit(127);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen(errors.c_str(), "w", stderr)) _exit(127);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (child < 0) {
        run.report = "fork failed";
        return run;
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 + usage.ru_stime.tv_sec +
                     usage.ru_stime.tv_usec * 1e-6;
    run.peakMb = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    run.report = text.str();
    // "veyra: FILE: N commands passed in S game seconds"
    const std::string mark = "commands passed in ";
    if (size_t at = run.report.rfind(mark); at != std::string::npos)
        run.gameSeconds = std::atof(run.report.c_str() + at + mark.size());
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

void Report(benchmark::State& state, const Run& run) {
    state.SetIterationTime(run.wallSeconds);
    state.counters["game_s"] = run.gameSeconds;
    state.counters["cpu_s"] = run.cpuSeconds;
    state.counters["x_wall"] = run.wallSeconds > 0 ? run.gameSeconds / run.wallSeconds : 0.0;
    state.counters["x_cpu"] = run.cpuSeconds > 0 ? run.gameSeconds / run.cpuSeconds : 0.0;
    state.counters["peak_MB"] = run.peakMb;
}

/// This run's scratch folder, removed when the program ends.
const fs::path& Folder() {
    struct Scratch {
        fs::path path = fs::temp_directory_path() / ("veyra-walkthrough-bench-" + std::to_string(getpid()));
        ~Scratch() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    };
    static const Scratch scratch;
    return scratch.path;
}

/// The title scene alone for 60 game seconds.
void BM_ProgramTitleAlone(benchmark::State& state) {
    for (auto _ : state) {
        Run run = RunProgram(kScripts, {"--scene", "TitleScene", "--lang", "en", "--seconds", "60"}, Folder());
        if (!run.ok) {
            state.SkipWithError(("the title run failed: " + run.report).c_str());
            break;
        }
        run.gameSeconds = 60.0;
        Report(state, run);
    }
}
BENCHMARK(BM_ProgramTitleAlone)->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kSecond);

/// A play script of tests/scripts, run by the program with its shots skipped.
void BM_Walkthrough(benchmark::State& state, const char* script) {
    const fs::path file = kScripts / script;
    for (auto _ : state) {
        std::vector<std::string> args = ScriptArgs(file);
        args.insert(args.end(), {"--script", file.string(), "--no-shots"});
        const Run run = RunProgram(kScripts, args, Folder() / "run");
        if (!run.ok) {
            state.SkipWithError((std::string(script) + " failed: " + run.report).c_str());
            break;
        }
        Report(state, run);
    }
}
BENCHMARK_CAPTURE(BM_Walkthrough, from_title, "room1-walkthrough.play")
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Walkthrough, part3_seeded, "room1-walkthrough-3.play")
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace veyra
