#pragma once

#include <string>
#include <vector>

#include "engine/data/Fields.h"

namespace tools {

// The content of assets/scenes/gallery.yaml: the places and camera poses that subjects are shown in.
struct Settings {
    struct Pose {
        void Bind(engine::Fields& fields) {
            fields.Required("name", name);
            fields.Required("at", at);
            fields.Required("turn", turn);
            fields.Required("fov", fov);
            fields.Optional("facesPlayer", facesPlayer);
        }

        std::string name;
        engine::Vec3 at;
        engine::Vec3 turn;
        float fov = 0;
        // It looks at the player's robot, on the origin, rather than at an enemy.
        bool facesPlayer = false;
    };

    void Bind(engine::Fields& fields) {
        fields.Required("poses", poses);
        fields.Required("studio", studio);
        fields.Required("darkStudio", darkStudio);
        fields.Required("arena", arena);
        fields.Required("enemyPlace", enemyPlace);
        fields.Required("standIn", standIn);
        fields.Required("canvas", canvas);
        fields.Required("caption", caption);
    }

    std::vector<Pose> poses;
    engine::Data studio;
    engine::Data darkStudio;
    engine::Data arena;
    engine::Data enemyPlace;
    engine::Data standIn;
    engine::Data canvas;
    engine::Data caption;
};

} // namespace tools
