#pragma once

#include "engine/audio/Audio.h"
#include "game/publishing/sdk/Log.h"

namespace game::Zq::Extend {

// Holds the game's audio during an ad, and puts it back as it was.
class Sound {
public:
    static void SoundMute() {
        SoundStatus();
        Log::Debug("Sound 静音");
        Audio::SetPaused(true);
    }

    static void SoundOpen() {
        Log::Debug("Sound 恢复声音");
        Audio::SetPaused(audioListennerPause);
    }

    static void SoundStatus() {
        Log::Debug("Sound 记录声音状态");
        audioListennerPause = Audio::IsPaused();
    }

private:
    static inline PerRun<bool> audioListennerPause{true};
};

} // namespace game::Zq::Extend
