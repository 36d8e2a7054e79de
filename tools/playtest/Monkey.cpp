#include "playtest/Monkey.h"

#include <limits>

#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Projection.h"
#include "playtest/Sight.h"

namespace tools {
namespace {

using namespace engine;

// Upper ends of each move's share of a roll; the rest are long waits.
constexpr float BUTTON_TAPS = 0.62f;
constexpr float STRAY_TAPS = 0.74f;
constexpr float DRAGS = 0.88f;
constexpr float BACK_KEYS = 0.89f;
constexpr float CLOCK_JUMPS = 0.93f;

constexpr int LONGEST_PAUSE = 30; // Frames.
constexpr float LONG_WAIT = 3;
constexpr float LONGEST_JUMP_HOURS = 200;
constexpr float SHARE_OF_JUMPS_BACK = 0.2f;
// Now and then the clock is set years off, as a player's clock can be, either way.
constexpr float SHARE_OF_YEARS = 0.04f;
constexpr double YEARS_IN_DAYS = 3652;
constexpr float EXIT_MARGIN = 12;

} // namespace

Monkey::Monkey(Driver& driver) : driver(driver), dice(Random::Range(0, std::numeric_limits<int>::max())) {}

void Monkey::Play(int moves) {
    for (int move = 0; move < moves; ++move) {
        MakeMove();
        // Mostly short, since it is in the middle of transitions that things break.
        driver.Step(1 + static_cast<int>(dice.Value() * dice.Value() * LONGEST_PAUSE));
    }
}

void Monkey::MakeMove() {
    const float roll = dice.Value();
    if (roll < BUTTON_TAPS) {
        Touch(AnyButton(), {});
    } else if (roll < STRAY_TAPS) {
        Touch(AnyPoint(), {});
    } else if (roll < DRAGS) {
        const Vec2 from = AnyPoint();
        Touch(from, AnyPoint() - from);
    } else if (roll < BACK_KEYS) {
        driver.Back();
    } else if (roll < CLOCK_JUMPS) {
        JumpClock();
    } else {
        driver.Wait(dice.Range(0.0f, LONG_WAIT));
    }
}

Vec2 Monkey::AnyPoint() {
    return Vec2{dice.Value(), dice.Value()} * (Vec2(Screen::Size()) - 1.0f);
}

Vec2 Monkey::AnyButton() {
    const std::vector<Sight::Pressable> buttons = Sight().Pressables();
    return buttons.empty() ? AnyPoint() : buttons[dice.Range(0, static_cast<int>(buttons.size()))].point;
}

// Quitting would end the run early.
bool Monkey::LeadsOut(Vec2 point) const {
    return std::ranges::any_of(Sight().Find("confirmExit"), [&](const Node* button) {
        const Rect rect = button->LocalRect();
        return Covers(*button, {rect.min - EXIT_MARGIN, rect.max + EXIT_MARGIN}, point);
    });
}

void Monkey::Touch(Vec2 point, Vec2 drag) {
    if (LeadsOut(point)) {
        return;
    }
    driver.PressAt(point);
    if (drag != Vec2(0)) {
        driver.Drag(drag);
    }
    driver.Release();
}

// Minutes as often as days, and years at times.
void Monkey::JumpClock() {
    const bool isBack = dice.Value() < SHARE_OF_JUMPS_BACK;
    const TimeSpan span = dice.Value() < SHARE_OF_YEARS
                              ? TimeSpan::FromDays(YEARS_IN_DAYS)
                              : TimeSpan::FromHours(LONGEST_JUMP_HOURS * std::pow(dice.Value(), 6.0f));
    driver.MoveClock(isBack ? -span : span);
}

} // namespace tools
