/*
 * Shows each notification as a libnotify bubble and keeps a reference to it under the
 * notification's id, so that it can be closed later. The library is started by the first Show, and
 * later ones try again if that fails.
 */
#include "desktop/notifications/DesktopNotifier.h"

#include <libnotify/notify.h>

#include "desktop/Folders.h"

namespace desktop {
namespace {

std::string IconPath(const std::string& name) {
    return std::filesystem::absolute(FindAssetFolder() / "menus/notifications" / (name + ".svg"));
}

} // namespace

DesktopNotifier::~DesktopNotifier() {
    // The bubbles are released while the library is still up.
    bubbles.clear();
    if (notify_is_initted()) {
        notify_uninit();
    }
}

void DesktopNotifier::Show(const Notification& notification) {
    if (!notify_is_initted() && !notify_init("Cindergale")) {
        return;
    }
    NotifyNotification* bubble = notify_notification_new(
        notification.title.c_str(), notification.text.c_str(), IconPath(notification.smallIcon).c_str());
    // The map takes over the reference from notify_notification_new. An older bubble under the
    // same id loses its own here.
    bubbles[notification.id] = std::shared_ptr<void>(bubble, g_object_unref);
    notify_notification_set_hint(bubble, "image-path",
                                 g_variant_new_string(IconPath(notification.largeIcon).c_str()));
    if (!notify_notification_show(bubble, nullptr)) {
        bubbles.erase(notification.id);
    }
}

void DesktopNotifier::Withdraw(int id) {
    // The extracted entry keeps the bubble alive until it has been closed. An unknown id does
    // nothing.
    if (const auto entry = bubbles.extract(id)) {
        notify_notification_close(static_cast<NotifyNotification*>(entry.mapped().get()), nullptr);
    }
}

} // namespace desktop
