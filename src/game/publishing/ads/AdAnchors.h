#pragma once

#include "game/Prelude.h"

namespace game {

// Marks on the rectangles that native ads are drawn over. The first of each kind in the scene counts.

class AdHutui : public Component {};
class AdLoadMsgH : public Component {};
class AdLoadMsgL : public Component {};

} // namespace game
