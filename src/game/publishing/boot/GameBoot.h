#pragma once

#include "game/Prelude.h"
#include "game/publishing/boot/ChannelConfig.h"

namespace game::NX {

// What must happen once in a run before the game scene starts: the channel's record is read from the
// configuration file and its switches are turned on, and the daily counter is brought up to date.
class GameBoot {
public:
    // Calls `onLoaded` when that is done: at once if it has been, and never if a later call comes first.
    static void LoadGame(Action onLoaded);

    // The second half of the boot, given the file's text.
    static void onLoadedGameConfig(const std::string& text);

    // The record that the boot chose; the defaults until it has.
    static const ChannelConfig& channelConfig();
};

} // namespace game::NX
