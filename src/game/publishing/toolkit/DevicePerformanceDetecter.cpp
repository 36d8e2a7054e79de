#include "game/publishing/toolkit/DevicePerformanceDetecter.h"

#include <chrono>

#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/toolkit/GameData.h"

namespace game::NX {
namespace {

constexpr const char* DETECTED_KEY = "DevicePerformanceChecker.IsDetected";
constexpr const char* LOW_QUALITY_KEY = "DevicePerformanceChecker.IsLowQuality";

constexpr int FRAMES = 11;
constexpr int DRAWS_PER_BATCH = 100;
constexpr int MOST_BATCHES = 1000;
constexpr int FRAME_BUDGET_MILLISECONDS = 16;
constexpr float LEAST_GOOD_SCORE = 120;

struct Tally {
    int draws = 0;
    std::int64_t milliseconds = 0;
};

// The running time is added after every batch, so slowness weighs more than in proportion. The least good
// score is set for that.
void MeasureFrame(MeshRenderer& sphere, Tally& tally) {
    using Clock = std::chrono::steady_clock;
    DrawList list;
    const Clock::time_point start = Clock::now();
    std::int64_t sum = 0;
    for (int batch = 0; batch < MOST_BATCHES && sum <= FRAME_BUDGET_MILLISECONDS; ++batch) {
        list.Reset({}, false);
        for (int i = 0; i < DRAWS_PER_BATCH; ++i) {
            sphere.Draw(list);
        }
        sum += std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        tally.draws += DRAWS_PER_BATCH;
    }
    tally.milliseconds += sum;
}

Routine Detect(Action onDetected) {
    co_await EndOfFrame();
    Log::Info("Performance\u00a0test\u00a0begin----------------");
    const Ref<Node> sphere = &Scene::Instantiate("publishing/tools#testSphere", &GameCtrl::inst()->Owner());
    Tally tally;
    for (int frame = 0; frame < FRAMES; ++frame) {
        co_await EndOfFrame();
        MeasureFrame(sphere->Require<MeshRenderer>(), tally);
    }
    sphere->Destroy();

    const float score =
        static_cast<float>(tally.draws) / static_cast<float>(std::max<std::int64_t>(tally.milliseconds, 1));
    Log::Info(
        "Performance\u00a0test\u00a0draw\u00a0mesh\u00a0time(MS):\u00a0{},\u00a0draw\u00a0times:\u00a0{},"
        "\u00a0score:\u00a0{}",
        tally.milliseconds / (FRAMES - 1), tally.draws / (FRAMES - 1), score);
    DevicePerformanceDetecter::SetIsDetected();
    DevicePerformanceDetecter::SetIsLowQuality(score < LEAST_GOOD_SCORE);
    Call(onDetected);
}

bool ReadFlag(std::string_view name, std::string_view key) {
    const bool value = GameData::GetBool(key);
    Log::Info("Performance {} = {}", name, value);
    return value;
}

} // namespace

void DevicePerformanceDetecter::StartDetect(Action onDetected) {
    const bool isDetected = GetIsDetected();
    GetIsLowQuality(); // For the log.
    if (isDetected) {
        Call(onDetected);
    } else {
        GameCtrl::Run(Detect(std::move(onDetected)));
    }
}

bool DevicePerformanceDetecter::GetIsDetected() {
    return ReadFlag("IsDetected", DETECTED_KEY);
}

bool DevicePerformanceDetecter::GetIsLowQuality() {
    return ReadFlag("IsLowQuality", LOW_QUALITY_KEY);
}

void DevicePerformanceDetecter::SetIsDetected() {
    GameData::SetBool(DETECTED_KEY, true);
    Log::Info("Performance SetIsDetected true");
}

void DevicePerformanceDetecter::SetIsLowQuality(bool isLow) {
    GameData::SetBool(LOW_QUALITY_KEY, isLow);
    Log::Info("Performance SetIsLowQuality {}", isLow);
}

} // namespace game::NX
