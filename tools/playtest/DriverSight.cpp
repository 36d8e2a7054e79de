/*
 * Answers a script's questions about what is on the screen; every query calls Boot first and then
 * looks afresh, through a new Sight or IsTargetVisible, so no answer is kept between calls.
 */
#include "engine/scene/Node.h"
#include "playtest/Driver.h"
#include "playtest/Fights.h"
#include "playtest/Sight.h"
#include "playtest/Targets.h"

namespace tools {

bool Driver::Sees(std::string_view target) {
    Boot();
    return IsTargetVisible(target);
}

std::vector<std::string> Driver::Texts() {
    Boot();
    return Sight().Texts();
}

std::vector<std::string> Driver::Buttons() {
    Boot();
    std::vector<std::string> paths;
    for (const Sight::Pressable& pressable : Sight().Pressables()) {
        paths.push_back(pressable.node->Path());
    }
    return paths;
}

std::vector<std::string> Driver::Misfits() {
    Boot();
    return Sight(StageInView()).Misfits();
}

} // namespace tools
