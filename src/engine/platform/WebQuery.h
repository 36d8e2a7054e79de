#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// What a web request asks for.
struct WebQuery {
    enum class Method { GET, HEAD };

    // Both ends are included; without `last` it runs to the end of the body.
    struct Range {
        std::int64_t first = 0;
        std::optional<std::int64_t> last;
    };

    // "http://", "https://", or "file:///" followed by an absolute path as it stands.
    std::string url;
    Method method = Method::GET;
    // For the whole transfer; 0 for no limit.
    float timeoutSeconds = 0;
    std::optional<Range> range;
    // Takes the body piece by piece as it arrives, in place of the response.
    std::function<void(int status, std::string_view bytes)> onBody;
};

} // namespace engine
