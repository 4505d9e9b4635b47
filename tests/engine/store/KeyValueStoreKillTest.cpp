#include "engine/store/KeyValueStore.h"

#include "tests/engine/store/StoreTestSupport.h"
#include "tests/engine/store/StoreWriterProtocol.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <map>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace Vorlund::Engine {
namespace {

namespace fs = std::filesystem;
namespace Protocol = StoreWriterProtocol;

struct WriterRun {
    int acknowledged = 0;
    bool killed = false;
};

// Starts store_writer, waits for `acksBeforeKill` acknowledgements and then `delay`, kills it with
// SIGKILL, and gathers every acknowledgement it printed before it died.
WriterRun RunWriterAndKill(const fs::path& db, int round, int acksBeforeKill, std::chrono::microseconds delay) {
    WriterRun run;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe2 failed";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    const std::string tool = std::string(TOLLYBROOK_TOOL_DIR) + "/store_writer";
    const std::string roundText = std::to_string(round);
    const std::string count = "100000000";  // never reached: the writer ends by the signal
    char* argv[] = {const_cast<char*>(tool.c_str()), const_cast<char*>(db.c_str()),
                    const_cast<char*>(roundText.c_str()), const_cast<char*>(count.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, tool.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        ADD_FAILURE() << "cannot start " << tool;
        return run;
    }

    std::string pending;
    const auto readLines = [&](int until) {
        char buffer[4096];
        while (run.acknowledged < until) {
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) return;
            pending.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
                EXPECT_EQ(pending.substr(0, end), "ack " + std::to_string(run.acknowledged));
                ++run.acknowledged;
            }
        }
    };
    readLines(acksBeforeKill);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    readLines(std::numeric_limits<int>::max());
    close(fds[0]);

    int status = 0;
    waitpid(child, &status, 0);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return run;
}

// The game may be killed at any moment (the system reclaims it, the player swipes it away): every
// write that had returned must be there on the next start. Each round kills a writer at another
// point, sometimes inside a background checkpoint, and the store piles up over the rounds, so
// each start also recovers a WAL left by a killed process.
TEST(KeyValueStoreKillTest, EveryAcknowledgedWriteSurvivesSigkill) {
    constexpr int ROUNDS = 40;
    constexpr unsigned SEED = 20240611;
    TempFolder folder;
    const fs::path db = folder.Path() / "profile.db";
    std::mt19937 random(SEED);
    std::uniform_int_distribution<int> acksBeforeKill(0, 2500);
    std::uniform_int_distribution<int> delayMicroseconds(0, 2000);

    std::map<std::string, KeyValueStore::Value> acknowledged;
    std::map<std::string, KeyValueStore::Value> inFlight;  // written or not when the signal came
    for (int round = 0; round < ROUNDS; ++round) {
        const int acks = acksBeforeKill(random);
        const auto delay = std::chrono::microseconds(delayMicroseconds(random));
        SCOPED_TRACE("round " + std::to_string(round) + ", kill after " + std::to_string(acks) + " acks and " +
                     std::to_string(delay.count()) + " us");

        const WriterRun run = RunWriterAndKill(db, round, acks, delay);
        ASSERT_TRUE(run.killed) << "store_writer ended before it was killed";
        for (int i = 0; i < run.acknowledged; ++i) acknowledged[Protocol::Key(round, i)] = Protocol::ValueFor(round, i);
        inFlight[Protocol::Key(round, run.acknowledged)] = Protocol::ValueFor(round, run.acknowledged);

        KeyValueStore store(db);
        ASSERT_FALSE(store.IsInMemory());
        std::size_t found = 0;
        for (const KeyValueStore::Entry& entry : store.Entries()) {
            if (const auto it = acknowledged.find(entry.key); it != acknowledged.end()) {
                EXPECT_EQ(entry.value, it->second) << entry.key;
                ++found;
            } else if (const auto it2 = inFlight.find(entry.key); it2 != inFlight.end()) {
                EXPECT_EQ(entry.value, it2->second) << entry.key;
            } else {
                ADD_FAILURE() << "key never written: " << entry.key;
            }
        }
        ASSERT_EQ(found, acknowledged.size()) << "acknowledged writes are missing";
    }
}

}  // namespace
}  // namespace Vorlund::Engine
