#pragma once

namespace desktop {

class DesktopBridge;

// Gives the activity a vibrator service. A desk has nothing to shake, so a pulse only shows among the
// bridge's recorded calls.
void DefineVibrator(DesktopBridge& bridge);

} // namespace desktop
