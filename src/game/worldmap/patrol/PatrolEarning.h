#pragma once

#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

// One reward of the patrol: a saved count of steps up to a cap, on a tile that shows once there is something.
class PatrolEarning : public Component {
public:
    void Bind(Fields& fields) override;

    int earnedQuantity() const { return earned; }

    // Reads the save again.
    void EnsureQuantity();
    void AddQuantity(int add);
    void ResetQuantity() { Store(0); }

    // Pays it; the patrol's restart then resets it.
    virtual void Claim() = 0;

protected:
    // What the steps are worth.
    virtual int Amount() const { return earned; }
    std::string AmountText() const { return fmt::format("x{}", Amount()); }

private:
    void Store(int quantity);

    std::string patrolEarningID;
    int maxQuantity = 1;
    Ref<Text> textQuantity;

    int earned = 0;
};

} // namespace game
