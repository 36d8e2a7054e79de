/*
 * Stores each named secret in its own file in the data folder. Without such a folder, reads give
 * an empty string and writes fail.
 */
#include "engine/platform/Credentials.h"

#include <cstdlib>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path PathOf(std::string_view name) {
    // Only the last part of the name is kept: "a/b" becomes "b.credential".
    return Files::DataFolder() / fs::path(name).filename().concat(".credential");
}

bool ReplacePrivately(const fs::path& path, std::string_view bytes) {
    // The draft is created with access for its owner only, and renaming it keeps that.
    std::string draft = path.string() + ".XXXXXX";
    // mkstemp overwrites the X's in place, so `draft` then holds the real file name.
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) {
        return false;
    }
    const bool written =
        write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(descriptor) == 0;
    close(descriptor);
    if (written && rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    unlink(draft.c_str());
    return false;
}

bool Remove(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    // Removing a file that does not exist sets no error, so clearing an absent credential
    // succeeds.
    return !error;
}

} // namespace

std::string Credentials::Read(std::string_view name) {
    return Files::DataFolder().empty() ? "" : Files::Read(PathOf(name)).value_or("");
}

bool Credentials::Write(std::string_view name, std::string_view secret) {
    if (Files::DataFolder().empty()) {
        return false;
    }
    const bool stored = secret.empty() ? Remove(PathOf(name)) : ReplacePrivately(PathOf(name), secret);
    if (!stored) {
        Log::Error("Cannot store the credential {}", name);
    }
    return stored;
}

} // namespace engine
