/*
 * Drives an outline's width from one tween; each call points its callback at the model played
 * last.
 */
#include "game/player/items/OutlineFlash.h"

#include "engine/render/Outline.h"

namespace game {

void OutlineFlash::Play(const Node& model) {
    if (const Ref<Outline> outline = model.Get<Outline>()) {
        tween.onUpdate = [outline](float width) { outline->SetWidth(width); };
        tween.Start();
    }
}

} // namespace game
