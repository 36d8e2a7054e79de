#pragma once

#include <vector>

#include "engine/platform/DateTime.h"
#include "game/Prelude.h"
#include "game/menus/vip/VipReward.h"

namespace engine {
class Text;
}

namespace game {

class TournamentDecoFX;

// A page of the VIP panel that presents a reward. The weekly one, which also brings the gift of a new level,
// has a place for every kind of prize; the daily one only for coins and cores.
class VipRewardPage : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    // The timer is written this once, and stands still. It shows dashes when no reward is to come.
    void Present(const VipReward& reward, DateTime lookUntil, std::optional<TimeSpan> untilNextDaily);

private:
    struct Prize {
        Ref<Node> node;
        Ref<Text> text;

        void Bind(Fields& fields);
        void Show(bool isPaid, std::string caption) const;
        void Show(int amount) const { Show(amount > 0, std::to_string(amount)); }
    };

    void OnEnable() override;
    void OnDisable() override;

    Prize look;
    Prize boxes;
    Prize coins;
    Prize cores;
    Ref<Node> nothing; // Fills the page at the levels whose days and weeks bring nothing.
    Ref<Text> text_timer;

    std::vector<Ref<TournamentDecoFX>> decorations;
};

} // namespace game
