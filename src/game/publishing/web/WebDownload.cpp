/*
 * Starts downloads and keeps them in a map by save path, where Stop and GetDownloader find them.
 */
#include "game/publishing/web/WebDownload.h"

#include "engine/base/Strings.h"

namespace game::NX {

// NOLINTNEXTLINE(performance-unnecessary-value-param): the callback is moved into the new download.
void WebDownload::Download(const std::string& url, const std::string& savePath, Action callBack) {
    if (strings::IsBlank(url) || strings::IsBlank(savePath)) {
        Log::Info("ERROR: 无效的地址：{} from {}", savePath, url);
        return;
    }
    // The download is built inside the map, whose entries do not move, so the running routine can
    // keep using it. If the path is already there, nothing is built and no second routine writes
    // to the same file.
    const auto [entry, isNew] = downList.try_emplace(savePath, url, savePath, std::move(callBack));
    if (isNew) {
        StartRoutine(entry->second.Run());
    } else {
        Log::Info("WARN: 正在下载文件：{} from {}", savePath, url);
    }
}

void WebDownload::Stop(const std::string& savePath) {
    if (Downloader* downloader = GetDownloader(savePath)) {
        downloader->Stop();
    }
}

Downloader* WebDownload::GetDownloader(const std::string& savePath) {
    const auto entry = downList.find(savePath);
    return entry == downList.end() ? nullptr : &entry->second;
}

} // namespace game::NX
