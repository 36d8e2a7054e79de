#pragma once

#include "desktop/notifications/Notification.h"

namespace desktop {

// Where notifications that have fallen due are shown.
class NotificationDisplay {
public:
    virtual ~NotificationDisplay() = default;

    virtual void Show(const Notification& notification) = 0;
    virtual void Withdraw(int id) = 0;
};

} // namespace desktop
