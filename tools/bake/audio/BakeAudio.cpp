/*
 * Renders the sounds and scores of the content folder into WAV files at the same relative paths
 * below the output folder, skipping results that are newer than their inputs. Each stale source
 * gets a task of its own, and once all have succeeded, WAV files without a source are deleted.
 */
#include <algorithm>
#include <future>
#include <set>

#include "bake/Bake.h"
#include "bake/audio/Recipe.h"
#include "bake/audio/Score.h"
#include "bake/audio/Sequencer.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

using Renderer = audio::Samples (*)(const fs::path& source);

struct Kind {
    std::string_view sources, extension, results;
    Renderer render;
};

constexpr Kind kKinds[] = {
    {"sounds", ".sound", "Sound", audio::RenderRecipe},
    {"music", ".score", "BGM", audio::RenderScore},
};

std::set<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::set<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.insert(entry.path());
    }
    return files;
}

// The running program counts as an input, since a change to the synthesiser changes every result.
bool IsUpToDate(const fs::path& result, const fs::path& source) {
    if (!fs::exists(result)) return false;
    const fs::path inputs[] = {source, audio::BandFile(source.parent_path()), "/proc/self/exe"};
    return std::ranges::all_of(inputs, [&](const fs::path& input) {
        // An input that doesn't exist, such as the band file of a folder without one, is passed
        // over. Equal times count as stale, since they don't tell which file came last.
        return !fs::exists(input) || fs::last_write_time(input) < fs::last_write_time(result);
    });
}

// Goes through a draft, or an interrupted bake would leave half a file that passes for up to date.
void BakeFile(Renderer render, const fs::path& source, const fs::path& result) {
    const fs::path draft = fs::path(result).replace_extension(".draft");
    // WriteIfChanged would leave an identical leftover draft with its old time, and the rename
    // would carry that time over to the result.
    fs::remove(draft);
    WriteIfChanged(draft, audio::EncodeWav(render(source)));
    fs::rename(draft, result);
}

void BakeKind(const Kind& kind, const Job& job) {
    const fs::path sources = job.content / kind.sources;
    const fs::path results = job.out / kind.results;
    // Starts as every result on disk; each source strikes out its own, up to date or not.
    std::set<fs::path> orphans = FilesBelow(results, ".wav");
    std::vector<std::future<void>> tasks;
    for (const fs::path& source : FilesBelow(sources, kind.extension)) {
        const fs::path result = results / source.lexically_relative(sources).replace_extension(".wav");
        orphans.erase(result);
        if (IsUpToDate(result, source)) continue;
        tasks.push_back(std::async(std::launch::async, BakeFile, kind.render, source, result));
    }
    // Rethrows the error of a failed task, so orphans are removed only after a full success. The
    // futures not yet asked still wait for their tasks when destroyed.
    for (auto& task : tasks) task.get();
    for (const fs::path& orphan : orphans) fs::remove(orphan);
}

}  // namespace

void BakeAudio(const Job& job) {
    for (const Kind& kind : kKinds) BakeKind(kind, job);
}

}  // namespace bake
