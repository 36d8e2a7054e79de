/*
 * Keeps the game parameters read from the SDK for as long as one fetch is current. GetGameConfigs
 * stores the callback and closes access, onGameParamFectched opens it again, and lookups in
 * between return their defaults.
 */
#include "game/publishing/Platform.h"

#include "engine/base/Strings.h"
#include "engine/platform/Device.h"

namespace game::NX {
namespace {

PerRun<bool> isGameParamsGot;
PerRun<std::function<void(bool)>> onGameParams;
PerRun<std::map<std::string, std::string>> gameParams;

const std::string& CachedParam(const std::string& key, const std::string& defValue) {
    // The SDK is asked once for each key, and an empty answer is kept too, so it falls back to the
    // default without asking again.
    const auto [entry, isNew] = gameParams->try_emplace(key, defValue);
    if (isNew && !Device::IsDevelopment()) {
        entry->second = strings::Trim(Zq::CoreDevice::GetConfigValue(key));
    }
    return entry->second.empty() ? defValue : entry->second;
}

} // namespace

void Platform::GetGameConfigs(std::function<void(bool)> callback) {
    onGameParams = std::move(callback);
    isGameParamsGot = false;
}

bool Platform::IsGameParamsGot() {
    return isGameParamsGot;
}

void Platform::onGameParamFectched(bool result) {
    // Emptied before the callback runs, so that its lookups read the new values.
    gameParams->clear();
    isGameParamsGot = true;
    Call(*onGameParams, result);
}

std::string Platform::GetGameParamValue(const std::string& key, const std::string& defValue) {
    std::string value = isGameParamsGot ? CachedParam(key, defValue) : defValue;
    Log::Info("Game parameter {} = {}", key, value);
    return value;
}

} // namespace game::NX
