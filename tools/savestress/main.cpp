// Save-store stress outside the test suite: a writer killed with SIGKILL in the middle of
// its saves, and two writers saving into one folder while a reader checks every read.
//
//   veyra_savestress kill DIR ROUNDS    one writer, killed at a random moment each round
//   veyra_savestress pair DIR SECONDS   two writers and a reader, side by side
//   veyra_savestress pairkill DIR ROUNDS two writers killed together each round
//
// Prints one line of figures. A file is "corrupt" when it does not parse as a save file,
// "lost" when it is missing or older than the last save a writer reported done.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "game/core/DataManager.h"

namespace fs = std::filesystem;
using veyra::game::DataManager;

namespace {

/// The counter "n" of the save file at `file`, -1 when missing, -2 when it does not parse.
long long ReadCounter(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return -1;
    auto bytes = veyra::ReadWholeFile(file);
    if (!bytes || !bytes->starts_with("\xEF\xBB\xBF") || !bytes->ends_with("\n")) return -2;
    auto doc = nlohmann::json::parse(bytes->substr(3), nullptr, false);
    if (!doc.is_object() || !doc.contains("keys") || !doc.contains("values") || !doc["keys"].is_array() ||
        !doc["values"].is_array() || doc["keys"].size() != doc["values"].size())
        return -2;
    for (size_t i = 0; i < doc["keys"].size(); ++i)
        if (doc["keys"][i] == "n" && doc["values"][i].is_string())
            return std::atoll(doc["values"][i].get<std::string>().c_str());
    return 0;
}

/// Saves a full-sized store over and over, bumping "n"; writes each finished n to `ack`.
[[noreturn]] void Writer(const fs::path& folder, int ack, double seconds) {
    veyra::Logger::SetEcho(false);
    veyra::SetPrivateFolder(folder);
    DataManager::ResetForTests();
    long long n = DataManager::GetInt("n", 0);
    std::vector<bool> story(400), got(315), used(315);
    int failed = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        ++n;
        story[n % 400] = !story[n % 400];
        got[n % 315] = true;
        DataManager::SetList("isComplate", story);
        DataManager::SetList("isGet", got);
        DataManager::SetList("isUse", used);
        DataManager::SetString("n", std::to_string(n));
        if (DataManager::Save()) {
            if (ack >= 0 && write(ack, &n, sizeof n) != sizeof n) _exit(3);
        } else {
            ++failed;
        }
    }
    _exit(failed > 255 ? 255 : failed);
}

pid_t StartWriter(const fs::path& folder, int ack, double seconds) {
    pid_t pid = fork();
    if (pid == 0) Writer(folder, ack, seconds);
    return pid;
}

int KillLoop(const fs::path& folder, int rounds) {
    std::mt19937 random(12345);
    long long saves = 0, corrupt = 0, lost = 0, leftovers = 0;
    bool everSaved = false;  // before the first finished save, no file is no loss
    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        if (pipe(fds) != 0) return 1;
        pid_t pid = StartWriter(folder, fds[1], 60.0);
        close(fds[1]);
        usleep(2000 + random() % 20000);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        long long done = 0, last = 0;
        while (read(fds[0], &done, sizeof done) == sizeof done) {
            last = done;
            ++saves;
        }
        close(fds[0]);
        if (last > 0) everSaved = true;
        long long n = ReadCounter(folder / DataManager::FileName());
        if (n == -2)
            ++corrupt;
        else if ((n == -1 && everSaved) || n < last)
            ++lost;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().find(".tmp") != std::string::npos) ++leftovers;
    }
    std::printf("kill loop: %d kills, %lld saves, %lld corrupt, %lld lost (%lld unfinished temporaries seen)\n", rounds,
                saves, corrupt, lost, leftovers);
    return corrupt || lost ? 1 : 0;
}

int Pair(const fs::path& folder, double seconds) {
    int fds[2][2];
    pid_t pids[2];
    for (int w = 0; w < 2; ++w) {
        if (pipe(fds[w]) != 0) return 1;
        pids[w] = StartWriter(folder, fds[w][1], seconds);
        close(fds[w][1]);
    }
    long long reads = 0, torn = 0;
    bool seen = false;  // the file exists once the first save is done
    int running = 2, failed[2] = {0, 0};
    bool exited[2] = {false, false};
    while (running > 0) {
        long long n = ReadCounter(folder / DataManager::FileName());
        ++reads;
        if (n >= 0)
            seen = true;
        else if (n == -2 || seen)
            ++torn;  // unparsable, or missing after the first save
        for (int w = 0; w < 2; ++w) {
            int status = 0;
            if (!exited[w] && waitpid(pids[w], &status, WNOHANG) == pids[w]) {
                exited[w] = true;
                failed[w] = WIFEXITED(status) ? WEXITSTATUS(status) : 255;
                --running;
            }
        }
    }
    long long saves = 0, done = 0;
    for (int w = 0; w < 2; ++w) {
        while (read(fds[w][0], &done, sizeof done) == sizeof done) ++saves;
        close(fds[w][0]);
    }
    std::printf("two processes: %lld saves done, %d failed, %lld reads, %lld torn\n", saves, failed[0] + failed[1],
                reads, torn);
    return torn || failed[0] || failed[1] ? 1 : 0;
}

int PairKill(const fs::path& folder, int rounds) {
    std::mt19937 random(54321);
    long long corrupt = 0;
    for (int round = 0; round < rounds; ++round) {
        pid_t a = StartWriter(folder, -1, 60.0), b = StartWriter(folder, -1, 60.0);
        usleep(2000 + random() % 20000);
        kill(a, SIGKILL);
        kill(b, SIGKILL);
        waitpid(a, nullptr, 0);
        waitpid(b, nullptr, 0);
        if (ReadCounter(folder / DataManager::FileName()) == -2) ++corrupt;
    }
    std::printf("two processes killed together: %d rounds, %lld corrupt\n", rounds, corrupt);
    return corrupt ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: veyra_savestress kill|pair|pairkill DIR COUNT\n");
        return 2;
    }
    const std::string mode = argv[1];
    const fs::path folder = argv[2];
    fs::create_directories(folder);
    const double count = std::atof(argv[3]);
    if (mode == "kill") return KillLoop(folder, static_cast<int>(count));
    if (mode == "pair") return Pair(folder, count);
    if (mode == "pairkill") return PairKill(folder, static_cast<int>(count));
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
}
