#pragma once

#include <map>
#include <memory>

#include "desktop/notifications/NotificationDisplay.h"

namespace desktop {

// Shows notifications on the desktop. Where there is no notification daemon, nothing appears.
class DesktopNotifier final : public NotificationDisplay {
public:
    ~DesktopNotifier() override;

    void Show(const Notification& notification) override;
    void Withdraw(int id) override;

private:
    std::map<int, std::shared_ptr<void>> bubbles;
};

} // namespace desktop
