#pragma once

#include "game/Prelude.h"

namespace game::popup_steps {

// The pictures and captions of a popup arrive one after another, each with the delay that its PopIn gives;
// these hide them all and set them going.
void Prepare(Node& popup);
void Play(Node& popup);

} // namespace game::popup_steps
