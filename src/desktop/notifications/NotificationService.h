#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "desktop/notifications/NotificationDisplay.h"
#include "engine/platform/NativeValue.h"

namespace desktop {

class DesktopBridge;

// Stands in for the phone's notification service. What is scheduled is kept in a file, and is shown when it
// falls due while the program runs.
class NotificationService {
public:
    NotificationService(DesktopBridge& bridge, const std::filesystem::path& dataFolder);

    // Without a display they are delivered unseen.
    void SetDisplay(std::unique_ptr<NotificationDisplay> newDisplay) { display = std::move(newDisplay); }
    // Delivers what is due. The first call drops instead what fell due while the program was closed, since
    // the player has come back by then.
    void Update();

    const std::vector<Notification>& Pending() const { return pending; }

private:
    engine::NativeValue Schedule(const engine::NativeArguments& arguments);
    int StatusOf(int id) const;
    void Cancel(int id);
    void CancelAllDisplayed();
    void Load();
    void Save() const;

    std::filesystem::path file;
    std::unique_ptr<NotificationDisplay> display;
    std::set<std::string> channels;
    std::vector<Notification> pending;
    std::set<int> delivered;
    int lastID = 0;
    bool hasUpdated = false;
};

} // namespace desktop
