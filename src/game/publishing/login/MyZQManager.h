#pragma once

#include "game/Prelude.h"

namespace game::NX {

// The player's account with the publisher: logging in as a guest or through the social network, and the id
// that the server gives in return.
class MyZQManager {
public:
    using Callback = std::function<void(bool succeeded, const std::string& message)>;

    static void Init();
    // Empty until a login has succeeded.
    static std::string loginId();

    // The message is for the player. A failure stores nothing.
    static void Login(bool isWeChat, const Callback& callback);
    // Ties the social account to the stored id. The message is the server's reply.
    static void BindWxLogin(Callback callback);
    // Sends the account's items, and again up to five times if that fails.
    static void GameSystemReport(const std::string& mjsonData);
};

} // namespace game::NX
