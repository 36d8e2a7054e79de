/*
 * Serves the game's notification calls on the bridge and delivers reminders as their time comes. A
 * schedule call puts an entry in pending, Update moves it to delivered once it is due, and a
 * cancel call takes it out of either. Pending entries and the last id are written to the file at
 * each change, while channels and delivered ids last only for the run. Update has to be called
 * regularly, as nothing else here checks the clock.
 */
#include "desktop/notifications/NotificationService.h"

#include <fstream>

#include "desktop/DesktopBridge.h"
#include "engine/base/Log.h"
#include "engine/data/JsonDepth.h"
#include "engine/platform/Files.h"
#include "engine/platform/WallClock.h"
#include "game/menus/notifications/AndroidNotificationController.h"

namespace desktop {
namespace {

using namespace engine;
using Client = game::AndroidNotificationController;
using nlohmann::json;

} // namespace

// The saved entries are loaded before the bridge can pass on a call. The methods defined here hold
// this, so they must not be called once the service is gone.
NotificationService::NotificationService(DesktopBridge& bridge, const std::filesystem::path& dataFolder)
    : file(dataFolder / "notifications.json") {
    Load();
    bridge.Define(Client::SERVICE, "registerChannel", [this](const NativeArguments& arguments) {
        channels.insert(arguments.at(0).As<std::string>());
        return NativeValue();
    });
    bridge.Define(Client::SERVICE, "schedule",
                  [this](const NativeArguments& arguments) { return Schedule(arguments); });
    bridge.Define(Client::SERVICE, "status",
                  [this](const NativeArguments& arguments) { return StatusOf(arguments.at(0).As<int>()); });
    bridge.Define(Client::SERVICE, "cancel", [this](const NativeArguments& arguments) {
        Cancel(arguments.at(0).As<int>());
        return NativeValue();
    });
    bridge.Define(Client::SERVICE, "cancelAllDisplayed", [this](const NativeArguments&) {
        CancelAllDisplayed();
        return NativeValue();
    });
}

void NotificationService::Update() {
    // Set even when nothing is pending, so that a reminder scheduled after an empty first call is
    // delivered and not dropped.
    const bool wasClosed = !std::exchange(hasUpdated, true);
    if (pending.empty()) {
        return;
    }
    // One reading of the clock serves both passes. With two, an entry falling due in between would
    // be erased without being shown.
    const auto isDue = [now = WallClock::Now()](const Notification& entry) { return entry.fireTime <= now; };
    for (const Notification& notification : pending) {
        if (isDue(notification) && !wasClosed) {
            delivered.insert(notification.id);
            if (display) {
                display->Show(notification);
            }
        }
    }
    if (std::erase_if(pending, isDue) > 0) {
        Save();
    }
}

NativeValue NotificationService::Schedule(const NativeArguments& arguments) {
    // The arguments are the channel, a map of texts and the time in ticks. An unregistered channel
    // or ticks that make no date give an empty value, and no id is used up.
    const std::optional<DateTime> fireTime = DateTime::FromTicks(arguments.at(2).As<std::int64_t>());
    if (!channels.contains(arguments.at(0).As<std::string>()) || !fireTime) {
        return {};
    }
    const auto entries = arguments.at(1).As<NativeMap>();
    // In a std::map a missing key reads as an empty string.
    std::map<std::string, std::string> content(entries.begin(), entries.end());
    // With lastID at 4 the new entry gets 5. Save keeps lastID too, so that a restart doesn't hand
    // out the same number again.
    pending.push_back(
        {++lastID, content["title"], content["text"], content["smallIcon"], content["largeIcon"], *fireTime});
    Save();
    return lastID;
}

int NotificationService::StatusOf(int id) const {
    Client::Status status = Client::Status::UNDETERMINED;
    if (delivered.contains(id)) {
        status = Client::Status::DELIVERED;
    } else if (std::ranges::count(pending, id, &Notification::id) > 0) {
        status = Client::Status::SCHEDULED;
    }
    return static_cast<int>(status);
}

void NotificationService::Cancel(int id) {
    if (delivered.erase(id) > 0 && display) {
        display->Withdraw(id);
    }
    // Only pending entries are in the file, so withdrawing a delivered one doesn't write it.
    if (std::erase_if(pending, [id](const Notification& entry) { return entry.id == id; }) > 0) {
        Save();
    }
}

void NotificationService::CancelAllDisplayed() {
    while (!delivered.empty()) {
        // Cancel erases the id from the set, so the loop starts from the new first one each time,
        // and ends.
        Cancel(*delivered.begin());
    }
}

void NotificationService::Load() {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) {
        return;
    }
    const json saved = ParseJson<json>(*text);
    if (saved.is_discarded()) {
        Log::Warning("Scheduled notifications are lost: {} is not JSON that the game writes", file.string());
        return;
    }
    try {
        lastID = saved.at("lastID");
        for (const json& entry : saved.at("pending")) {
            pending.push_back({entry.at("id"), entry.at("title"), entry.at("text"), entry.at("smallIcon"),
                               entry.at("largeIcon"),
                               DateTime::FromTicks(entry.at("ticks")).value_or(DateTime())});
        }
    } catch (const json::exception& problem) {
        Log::Warning("Scheduled notifications are lost: {}", problem.what());
    }
}

// Written beside the file and then moved over it, so that a crash leaves the old one whole.
void NotificationService::Save() const {
    json entries = json::array();
    for (const Notification& entry : pending) {
        entries.push_back({{"id", entry.id},
                           {"title", entry.title},
                           {"text", entry.text},
                           {"smallIcon", entry.smallIcon},
                           {"largeIcon", entry.largeIcon},
                           {"ticks", entry.fireTime.Ticks()}});
    }
    const std::filesystem::path draft = file.string() + ".new";
    std::ofstream out(draft);
    out << json{{"lastID", lastID}, {"pending", entries}}.dump(2);
    // Closing flushes the stream, so the tests below also see a write that failed late.
    out.close();
    std::error_code error;
    if (out) {
        std::filesystem::rename(draft, file, error);
    }
    if (!out || error) {
        Log::Warning("Could not write {}", file.string());
    }
}

} // namespace desktop
