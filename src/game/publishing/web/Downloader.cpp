/*
 * Downloads a file in steps that Run awaits in order: ask for the total length, open the file,
 * then receive the missing bytes. Write is called with the body as it arrives and moves the count
 * that Progress and the final check compare with the total.
 */
#include "game/publishing/web/Downloader.h"

#include "engine/base/Strings.h"
#include "engine/platform/WebRequest.h"
#include "game/publishing/web/Loaders.h"

namespace game::NX {
namespace {

constexpr int PARTIAL_CONTENT = 206;

} // namespace

float Downloader::Progress() const {
    if (!total) {
        return 0;
    }
    // The first case also covers a total of 0, which would otherwise be divided by.
    return written >= *total ? 1 : static_cast<float>(written) / static_cast<float>(*total);
}

Routine Downloader::Run() {
    co_await ReadTotalLength();
    if (!total || !OpenFile()) {
        Log::Error("Cannot download {} to {}", url, savePath.string());
        co_return;
    }
    if (written < *total) {
        co_await ReceiveRest();
    }
    // Closing flushes the last bytes, so only afterwards does the stream's state tell whether they
    // were written.
    file.close();
    isDone = file.good() && written >= *total;
    if (isDone) {
        Call(callBack);
    }
}

// Leaves the total unset unless the request succeeds with a length that is not negative; Run then
// gives up.
Routine Downloader::ReadTotalLength() {
    const WebQuery query{.url = url, .method = WebQuery::Method::HEAD};
    WebResponse head;
    co_await Loaders::Fetch(query, &head);
    const auto length = strings::ToInteger<std::int64_t>(head.Header("Content-Length").value_or(""));
    if (head.Succeeded() && length >= 0) {
        total = length;
    }
}

bool Downloader::OpenFile() {
    std::error_code ignored; // Opening the file is the test.
    std::filesystem::create_directories(savePath.parent_path(), ignored);
    // Appending keeps the earlier bytes, and starting at the end makes tellp give their count:
    // with 300 on disk the range starts at 300. A failed open gives -1, which is raised to 0.
    file.open(savePath, std::ios::binary | std::ios::app | std::ios::ate);
    written = std::max<std::int64_t>(file.tellp(), 0);
    return file.is_open();
}

Routine Downloader::ReceiveRest() {
    WebRequest request({.url = url,
                        .range = WebQuery::Range{written, total},
                        .onBody = std::bind_front(&Downloader::Write, this)});
    while (!isStop && !request.IsDone()) {
        co_await NextFrame();
    }
}

void Downloader::Write(int status, std::string_view bytes) {
    if (status != PARTIAL_CONTENT && status != WebResponse::OK) {
        return;
    }
    // A server that ignores the range sends the file from its start.
    if (!std::exchange(hasBodyBegun, true) && status == WebResponse::OK) {
        file = std::ofstream(savePath, std::ios::binary);
        written = 0;
    }
    if (file.write(bytes.data(), std::ssize(bytes))) {
        written += std::ssize(bytes);
    }
}

} // namespace game::NX
