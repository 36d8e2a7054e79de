#pragma once

namespace game {

// What one VIP reward holds.
struct VipReward {
    bool look = false;
    int boxes = 0;
    int coins = 0;
    int cores = 0;

    // For reaching a level.
    static VipReward Gift(int vipLevel);
    // For a day or a week at a level.
    static VipReward Periodic(int vipLevel);

    bool operator==(const VipReward&) const = default;
};

} // namespace game
