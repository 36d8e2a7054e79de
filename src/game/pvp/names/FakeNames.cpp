#include "game/pvp/names/FakeNames.h"

#include <set>

#include "engine/data/Content.h"

namespace game {
namespace {

// The tournament takes 49, and a league board has a few dozen rows at most.
constexpr int LEAST_NAMES = 49;

} // namespace

void FakeNames::Init() {
    if (!nicknames->IsEmpty()) {
        return;
    }
    const Data file = Content::Load("pvp/nicknames");
    std::vector<std::string> names;
    Fields::Read(file, names);
    if (std::ssize(names) < LEAST_NAMES || std::set(names.begin(), names.end()).size() != names.size()) {
        throw std::runtime_error("pvp/nicknames: the rivals need 49 different names or more");
    }
    *nicknames = MyList<std::string>(std::move(names));
}

} // namespace game
