/*
 * Hands each log line to every living Listener at once, in order of construction, through one list
 * that their constructor and destructor maintain.
 */
#include "engine/base/Log.h"

#include <vector>

namespace engine {
namespace {

std::vector<Log::Listener*> listeners;

} // namespace

Log::Listener::Listener(Receiver receiver) : receiver(std::move(receiver)) {
    listeners.push_back(this);
}

Log::Listener::~Listener() {
    std::erase(listeners, this);
}

void Log::Write(LogLevel level, std::string_view line) {
    for (Listener* listener : listeners) {
        listener->receiver(level, line);
    }
}

} // namespace engine
