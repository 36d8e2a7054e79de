#pragma once

#include <map>

#include "game/core/SingletonComponent.h"
#include "game/publishing/web/Downloader.h"

namespace game::NX {

// The downloads of this run, one to a path. One that was stopped or failed carries on only in a later run.
class WebDownload : public SingletonComponent<WebDownload> {
public:
    void Download(const std::string& url, const std::string& savePath, Action callBack);
    void Stop(const std::string& savePath);
    Downloader* GetDownloader(const std::string& savePath);

private:
    std::map<std::string, Downloader> downList;
};

} // namespace game::NX
