/*
 * Collects the reasons why data cannot be kept, dropping repeats. ReportFolder and Report add a
 * cause and raise the change count under one lock, then log it; Causes and Changes give copies to
 * readers on any thread.
 */
#include "engine/platform/SaveProblems.h"

#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace Vorlund::Engine {

namespace fs = std::filesystem;

namespace {

// Saving runs on worker threads too (remote configuration, the analytics start-up).
struct State {
    std::mutex mutex;
    std::vector<std::string> causes;
    std::set<fs::path> files;
    // Normalised like the entries of files; empty while no folder has been reported.
    fs::path brokenFolder;
    std::uint64_t changes = 0;
};

// "dir/" and "dir" are one folder.
fs::path Normal(const fs::path& path) {
    // Normalising "data/" keeps the slash and leaves an empty file name, whose parent is "data".
    fs::path normal = path.lexically_normal();
    if (normal.has_parent_path() && !normal.has_filename()) normal = normal.parent_path();
    return normal;
}

State& Current() {
    static State state;
    return state;
}

}  // namespace

void SaveProblems::ReportFolder(const fs::path& folder, std::string_view reason) {
    State& state = Current();
    {
        std::lock_guard lock(state.mutex);
        if (state.brokenFolder == Normal(folder)) return;
        state.brokenFolder = Normal(folder);
        state.causes.push_back("the data folder \"" + folder.string() + "\" " + std::string(reason));
        ++state.changes;
    }
    // Logged after the lock is released, so other threads do not wait for the log.
    Log::Error("Progress can't be saved: the data folder \"{}\" {}; this run keeps everything in memory",
               folder.string(), reason);
}

void SaveProblems::Report(const fs::path& file, std::string_view reason, std::string_view message) {
    State& state = Current();
    {
        std::lock_guard lock(state.mutex);
        const fs::path normal = Normal(file);
        // A file directly in the reported folder adds no cause of its own: data/save.json is
        // covered by data.
        if (!state.brokenFolder.empty() && normal.parent_path() == state.brokenFolder) return;
        // The insert fails for a file already reported, even when the new reason differs.
        if (!state.files.insert(normal).second) return;
        state.causes.push_back(file.filename().string() + " " + std::string(reason));
        ++state.changes;
    }
    Log::Error("{}", message);
}

std::vector<std::string> SaveProblems::Causes() {
    State& state = Current();
    std::lock_guard lock(state.mutex);
    return state.causes;
}

std::uint64_t SaveProblems::Changes() {
    State& state = Current();
    std::lock_guard lock(state.mutex);
    return state.changes;
}

void SaveProblems::Clear() {
    State& state = Current();
    std::lock_guard lock(state.mutex);
    state.causes.clear();
    state.files.clear();
    state.brokenFolder.clear();
    // Clearing counts as a change and the number never restarts, so a notice comparing it sees
    // that the causes are gone.
    ++state.changes;
}

}  // namespace Vorlund::Engine
