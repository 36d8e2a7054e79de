/*
 * Starts the boss's five sounds, one method for each, and gives the continuing and the charging
 * sound a stop as well. It keeps no record of what is playing, so whoever starts one of those two
 * has to call its stop to cut it short.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Prelude.h"

namespace game {

// The boss's voice: one source for each of its long sounds. None may loop, since nothing stops them.
class EnemySoundManager : public Component {
public:
    // With the five sources required, the methods below use them without a null test.
    void Bind(Fields& fields) override {
        fields.Required("teasingSound", teasingSound);
        fields.Required("continuingSound", continuingSound);
        fields.Required("chargeSound", chargeSound);
        fields.Required("unavoidableSound", unavoidableSound);
        fields.Required("fireBreatheSound", fireBreatheSound);
    }

    void Tease() { teasingSound->Play(); }
    void StartPlayContinuingSound() { continuingSound->Play(); }
    void StopPlayContinuingSound() { continuingSound->Stop(); }
    void StartPlayChargingSound() { chargeSound->Play(); }
    void StopPlayChargingSound() { chargeSound->Stop(); }
    void UnavoidableSound() { unavoidableSound->Play(); }
    void PlayFireBreathe() { fireBreatheSound->Play(); }

private:
    Ref<AudioSource> teasingSound;
    Ref<AudioSource> continuingSound;
    Ref<AudioSource> chargeSound;
    Ref<AudioSource> unavoidableSound;
    Ref<AudioSource> fireBreatheSound;
};

} // namespace game
