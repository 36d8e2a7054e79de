#pragma once

#include <map>

#include "engine/platform/WebTransport.h"

namespace tools {

// A network that can be switched off, and on which only scripted addresses answer.
class SimulatedNetwork : public engine::WebTransport {
public:
    void SetReachable(bool reachable) { isReachable = reachable; }
    void Answer(const std::string& url, engine::WebResponse response) { answers[url] = std::move(response); }

    bool IsReachable() override { return isReachable; }
    Transfer Start(const engine::WebQuery& query) override;

private:
    std::map<std::string, engine::WebResponse> answers;
    bool isReachable = true;
};

} // namespace tools
