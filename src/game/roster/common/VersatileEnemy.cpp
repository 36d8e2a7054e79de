/*
 * Picks strikes by name. An attack draws a name, lets the history of recent strikes suggest
 * another in its place, passes that through Limit and starts its row, while Strike picks among the
 * rows of a requested kind. Binding checks that each name in the repertoire has a row, which the
 * later lookups rely on.
 */
#include "game/roster/common/VersatileEnemy.h"

namespace game {
namespace {

// Needs a list that is not empty: Draw relies on the check in Bind, and Strike tests its own list
// first.
const std::string& AnyOf(const std::vector<std::string>& names) {
    return names[Random::Range(0, static_cast<int>(names.size()))];
}

} // namespace

void VersatileEnemy::Bind(Fields& fields) {
    RosterEnemy::Bind(fields);
    const auto isStrike = [this](const std::string& name) { return HasRow(name); };
    fields.Check(!repertoire.empty() && std::ranges::all_of(repertoire, isStrike),
                 "the repertoire must name some of its strikes");
    fields.Check(rollOrder.empty() || std::ranges::is_permutation(rollOrder, repertoire),
                 "the roll's order must name the strikes of the repertoire");
}

void VersatileEnemy::BindOdds(Fields& fields) {
    fields.Required("repertoire", repertoire);
    fields.Optional("rollOrder", rollOrder);
}

const std::string& VersatileEnemy::Draw() const {
    return rollOrder.empty() ? AnyOf(repertoire) : EvenPick(Random::Value(), rollOrder);
}

void VersatileEnemy::Prepare(const FightSetup& setup) {
    RosterEnemy::Prepare(setup);
    recentStrikes.Clear();
}

void VersatileEnemy::Attack() {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): this enemy picks its strike instead of the roster's draw.
    Enemy::Attack();
    // Whatever Limit returns must be the name of a row, because Row looks it up with at(), which
    // throws for an unknown name.
    const std::string chosen = Limit(recentStrikes.Suggest(Draw(), repertoire));
    // The history gets the strike that is really made, after Limit, and not the one drawn.
    recentStrikes.Record(chosen);
    StartStrike(Row(chosen));
}

// Does not touch the history, so a strike asked for by kind has no influence on later draws.
void VersatileEnemy::Strike(DamageType damageType) {
    std::vector<std::string> ofThatKind = repertoire;
    std::erase_if(ofThatKind, [&](const std::string& name) { return Row(name).kind != damageType; });
    if (!ofThatKind.empty()) {
        StartStrike(Row(AnyOf(ofThatKind)));
    }
}

} // namespace game
