#pragma once

namespace game {

// Which of its standard places a control button takes.
enum class ControlButtonPresentationMode { DEFAULT, ALTERNATIVE_1, ALTERNATIVE_2 };

} // namespace game
