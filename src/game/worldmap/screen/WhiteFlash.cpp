/*
 * Plays a tween on the alpha of its node's image and switches the node off when the tween ends.
 */
#include "game/worldmap/screen/WhiteFlash.h"

#include "engine/ui/Image.h"

namespace game {

void WhiteFlash::OnCreate() {
    Image& image = Owner().Require<Image>();
    // `peak` is the alpha from creation, so repeated flashes keep the same strength.
    tween.onUpdate = [&image, peak = image.Alpha()](float v) { image.SetAlpha(peak * v); };
    tween.onComplete = [this] { Deact(); };
}

void WhiteFlash::Play() {
    Owner().SetActive(true);
    tween.Start();
}

void WhiteFlash::Deact() {
    tween.Break();
    Owner().SetActive(false);
}

} // namespace game
