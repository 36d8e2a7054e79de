#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "gallery/Request.h"

namespace tools {

// The widths, 1080 high, at which a screen or a scene is drawn and checked: the narrowest, the usual, one
// between and the widest.
inline constexpr std::array SCREEN_WIDTHS{486, 540, 608, 810};

// Takes a finished picture; the suffix tells it from the subject's other ones.
using SheetReceiver = std::function<void(const std::string& suffix, const engine::Bitmap& sheet)>;

// Draws the named file or template as what it is. Returns false when it has nothing to look at.
bool DrawSheets(const std::string& name, const Request& request, engine::Renderer& renderer,
                const SheetReceiver& receive);

// What `fits` finds wrong with the named screen or scene, shown as the gallery shows it on a screen that
// wide: a line for each fault. Nothing when the subject is no screen.
std::optional<std::vector<std::string>> ScreenMisfits(const std::string& name, const Request& request,
                                                      engine::Renderer& renderer, int width);

// The named models side by side, each from the front at rest and captioned with its name.
engine::Bitmap DrawLineup(const std::vector<std::string>& names, const Request& request,
                          engine::Renderer& renderer);

} // namespace tools
