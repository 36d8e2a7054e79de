#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

// Tells the player what the save can't do: for as long as progress can't be saved, and once, for a few
// seconds, when no copy of it could be read and the game started afresh.
class SaveNotice : public Component {
public:
    static constexpr const char* NO_ROOM = "存储空间不足，进度暂时无法保存";
    static constexpr const char* DISK_FAILS = "存储出错，进度暂时无法保存";
    static constexpr const char* STARTED_AFRESH = "存档已损坏，游戏重新开始，旧文件已保留";

    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    Ref<Text> txt;
    float afreshTime = 5;
    // Real seconds left of the notice of a fresh start.
    float afreshLeft = 0;
};

} // namespace game
