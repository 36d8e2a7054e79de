/*
 * Keeps a folder of WAV files in step with a book of recipes. The constructor loads the hashes
 * saved in the index, and Update compares them with those of the book, renders what differs on
 * several threads, deletes sounds without a recipe, and only then replaces and saves the index. If
 * rendering throws, the index on disk stays as it was.
 */
#include "synth/SoundFolder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <thread>

#include "engine/audio/WavFile.h"
#include "engine/data/Fields.h"
#include "synth/Master.h"

namespace tools::synth {
namespace {

constexpr const char* INDEX_FILE = "index.txt";
constexpr float FULL_SCALE = 32767;

} // namespace

SoundFolder::SoundFolder(std::filesystem::path folder) : folder(std::move(folder)) {
    std::filesystem::create_directories(this->folder);
    std::ifstream index(this->folder / INDEX_FILE);
    uint64_t hash = 0;
    for (std::string name; index >> name >> hash;) {
        recipeHashes[name] = hash;
    }
}

void SoundFolder::ForgetIfOlderThan(const std::filesystem::path& file) {
    // Without hashes there is nothing to forget, and the index may not exist yet, in which case
    // last_write_time would throw.
    if (!recipeHashes.empty() && last_write_time(folder / INDEX_FILE) < last_write_time(file)) {
        for (auto& [name, hash] : recipeHashes) {
            // Zeroed rather than erased, so that DeleteOrphans still knows the names.
            hash = 0;
        }
    }
}

std::vector<std::string> SoundFolder::Update(const RecipeBook& book) {
    Jobs jobs;
    std::vector<std::string> names;
    std::map<std::string, uint64_t> hashes;
    for (const auto& [name, recipe] : book) {
        hashes[name] = recipe.Hash();
        // A new name gets an entry of 0 here. The file check brings back a sound that has gone
        // missing though its recipe is unchanged.
        if (recipeHashes[name] != hashes[name] || !exists(PathOf(name))) {
            jobs.emplace_back(name, engine::Fields::Read<Recipe>(recipe));
            names.push_back(name);
        }
    }
    RenderAll(jobs);
    // Goes by the old hashes, so it must run before they are replaced; afterwards no name would be
    // left without a recipe.
    DeleteOrphans(book);
    recipeHashes = std::move(hashes);
    SaveIndex();
    return names;
}

Channels SoundFolder::Read(const std::string& name) const {
    const engine::WavFile wav = engine::WavFile::Read(PathOf(name));
    Channels channels(static_cast<size_t>(wav.channels));
    for (size_t i = 0; i < wav.samples.size(); ++i) {
        // Samples are interleaved: in stereo, samples 0, 2 and 4 go left and 1, 3 and 5 go right.
        channels[i % channels.size()].push_back(wav.samples[i] / FULL_SCALE);
    }
    return channels;
}

std::filesystem::path SoundFolder::PathOf(const std::string& name) const {
    return folder / (name + ".wav");
}

void SoundFolder::RenderAll(const Jobs& jobs) const {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each job to one worker, so a slow recipe holds up a single
        // thread.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            Write(jobs[i].first, Master(jobs[i].second));
        }
    };
    // hardware_concurrency may return 0 when the number is unknown.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, work);
    }
    for (std::future<void>& worker : workers) {
        // Rethrows what a worker threw. The other futures then wait for their threads as the
        // vector is destroyed, so it must be declared after `next` and `work`, which those threads
        // use.
        worker.get();
    }
}

void SoundFolder::Write(const std::string& name, const Channels& channels) const {
    engine::WavFile wav{.sampleRate = SAMPLE_RATE, .channels = static_cast<int>(channels.size())};
    for (size_t i = 0; i < channels.front().size(); ++i) {
        for (const Signal& channel : channels) {
            wav.samples.push_back(
                static_cast<int16_t>(std::lround(std::clamp(channel[i], -1.0f, 1.0f) * FULL_SCALE)));
        }
    }
    wav.Write(PathOf(name));
}

// Only files that the index lists are touched, in case the folder is shared with something else.
void SoundFolder::DeleteOrphans(const RecipeBook& book) const {
    for (const auto& [name, hash] : recipeHashes) {
        if (!book.contains(name)) {
            remove(PathOf(name));
        }
    }
}

void SoundFolder::SaveIndex() const {
    std::ofstream index(folder / INDEX_FILE);
    for (const auto& [name, hash] : recipeHashes) {
        index << name << ' ' << hash << '\n';
    }
}

} // namespace tools::synth
