/*
 * Advances one clip each frame and passes on its pose, root motion and events. Play chooses the
 * clip and starts it over, AnimationUpdate carries it on until a clip that does not loop reaches
 * its end, and Stop returns to the first pose. Only Play sets isPlaying from rest, so the update
 * always has a clip to read.
 */
#include "engine/animation/ClipPlayer.h"

#include <utility>

#include "engine/animation/ClipSet.h"
#include "engine/base/FatalError.h"
#include "engine/data/Fields.h"

namespace engine {

void ClipPlayer::Bind(Fields& fields) {
    fields.Required("clips", clipSet);
    fields.Optional("autoplay", autoplay);
    fields.Check(autoplay.empty() || clipSet->Find(autoplay), "there is no clip '" + autoplay + "'");
    BindRig(fields, clipSet);
}

void ClipPlayer::Play(std::string_view name) {
    const Clip* wanted = name.empty() ? &Clips().All().front() : Clips().Find(name);
    if (!wanted) {
        throw FatalError(Describe() + " has no clip " + std::string(name));
    }
    clip = wanted;
    isPlaying = true;
    time = 0;
    announcedUntil = Clip::BEFORE_START;
    Show(*clip, 0);
}

void ClipPlayer::Stop() {
    isPlaying = false;
    if (clip) {
        Show(*clip, 0);
    }
}

void ClipPlayer::OnEnable() {
    if (!autoplay.empty()) {
        Play(autoplay);
    }
}

void ClipPlayer::AnimationUpdate() {
    if (!isPlaying) {
        return;
    }
    const float seconds = FrameSeconds();
    time += seconds;
    // The frame that reaches the end still shows the last pose and sends the remaining events.
    isPlaying = clip->Loops() || time < clip->Length();
    Show(*clip, time);
    MoveRoot(clip->Travel() * seconds, clip->Veer() * seconds);

    std::vector<const AnimationEvent*> events;
    // The old bound goes in and the new one is stored, so successive frames neither miss an event
    // nor send it twice.
    clip->CollectEvents(std::exchange(announcedUntil, time), time, events);
    Send(events);
}

} // namespace engine
