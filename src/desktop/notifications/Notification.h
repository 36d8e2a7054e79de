#pragma once

#include <string>

#include "engine/platform/DateTime.h"

namespace desktop {

// A reminder that the game has scheduled. The icons are names of pictures in menus/notifications.
struct Notification {
    int id = 0;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    engine::DateTime fireTime;
};

} // namespace desktop
