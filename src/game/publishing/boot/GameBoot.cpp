/*
 * Runs the boot in two halves. LoadGame sets the channel flags and requests the configuration
 * file; onLoadedGameConfig picks the record, turns on the switches and only then calls the stored
 * action. Once isFirstLoaded is set, LoadGame calls its action at once, and a second delivery of
 * the text is ignored.
 */
#include "game/publishing/boot/GameBoot.h"

#include "game/publishing/GameCtrl.h"
#include "game/publishing/GameTest.h"
#include "game/publishing/Platform.h"
#include "game/publishing/web/Loaders.h"

namespace game::NX {
namespace {

constexpr const char* GAME_CONFIG_PATH = "mygameconfig.json";

struct GameConfigs {
    void Bind(JsonFields& fields) { fields.Field("configs", configs); }

    std::vector<ChannelConfig> configs;
};

PerRun<bool> isFirstLoaded;
PerRun<Action> onFirstLoaded;
PerRun<ChannelConfig> channelCfg;

// Matches part of the name, so a channel called "oppo_x" would count as oppo. The flags are only
// turned on here; one that was set before stays set.
void ChanelSetting() {
    const std::string channel = Platform::GetChannel();
    GameCtrl::MyDebug("=Platform.GetChannel()" + channel);
    *GameCtrl::isOppoChanel |= channel.find("oppo") != std::string::npos;
    *GameCtrl::isXiaomiChanel |= channel.find("xiaomi") != std::string::npos;
}

ChannelConfig GetConfigOfChannel(const std::string& text) {
    // A file that is missing or garbled counts as one without records.
    const std::optional<GameConfigs> parsed = JsonFields::Parse<GameConfigs>(text);
    GameCtrl::MyDebug(parsed ? "get gameconfig text: " + text : "get gameconfig fail");
    const std::vector<ChannelConfig> configs = parsed.value_or(GameConfigs{}).configs;

    const std::string channel = Platform::GetChannel();
    ChannelConfig config = ChannelConfig::Select(configs, channel);
    Log::Info("Channel {} uses {}", channel, JsonFields::ToString(config));
    return config;
}

// Each switch is combined by "or": a record can turn one on, but its false leaves a switch that is
// already on as it was.
void TurnOnSwitches(const ChannelConfig& config) {
    if (config.tool) {
        GameTest::SetEnabled(true);
    }
    *GameTest::isSkipVideoAd |= config.skipAd;
    *GameTest::isSkipPlaqueAd |= config.skipPlaqueAd;
    *GameTest::skipBanner |= config.skipBanner;
    *GameTest::skipLoadmsg |= config.skipLoadmsg;
}

} // namespace

void GameBoot::LoadGame(Action onLoaded) {
    ChanelSetting();
    if (isFirstLoaded) {
        Call(onLoaded);
        return;
    }
    // Stored before the load starts, so that onLoadedGameConfig finds it however soon the text
    // arrives.
    onFirstLoaded = std::move(onLoaded);
    Loaders::LoadStreamingAsset(GAME_CONFIG_PATH, onLoadedGameConfig);
    GameCtrl::SetBuyTime();
}

void GameBoot::onLoadedGameConfig(const std::string& text) {
    // The flag is already true when the stored action runs, so a LoadGame made from inside that
    // action is answered at once.
    if (std::exchange(*isFirstLoaded, true)) {
        return;
    }
    GameTest::CheckTestProjectId(Platform::GetPrjid());
    channelCfg = GetConfigOfChannel(text);
    TurnOnSwitches(channelCfg);
    CallOnce(*onFirstLoaded);
}

const ChannelConfig& GameBoot::channelConfig() {
    return channelCfg;
}

} // namespace game::NX
