#pragma once

namespace game {

// Unlocks the VIP face, add-on and colour and puts them on, or takes them off and locks them.
void SetVipSkinsTemp(bool activate);

} // namespace game
