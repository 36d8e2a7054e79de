#pragma once

#include <filesystem>
#include <fstream>

#include "game/Prelude.h"

namespace game::NX {

// Brings one file from the web to the disk, carrying on from whatever an earlier try left there.
class Downloader : public Object {
public:
    Downloader(std::string url, std::filesystem::path savePath, Action callBack)
        : url(std::move(url)), savePath(std::move(savePath)), callBack(std::move(callBack)) {}

    // Calls back only when the whole file is there.
    Routine Run();
    // The file keeps what has been written.
    void Stop() { isStop = true; }

    float Progress() const;
    bool IsDone() const { return isDone; }

private:
    Routine ReadTotalLength();
    bool OpenFile();
    Routine ReceiveRest();
    void Write(int status, std::string_view bytes);

    std::string url;
    std::filesystem::path savePath;
    Action callBack;

    std::ofstream file;
    std::optional<std::int64_t> total;
    std::int64_t written = 0;
    bool hasBodyBegun = false;
    bool isStop = false;
    bool isDone = false;
};

} // namespace game::NX
