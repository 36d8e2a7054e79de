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
        }

        std::string name;
        engine::Vec3 at;
        engine::Vec3 turn;
        float fov = 0;
    };

    void Bind(engine::Fields& fields) {
        fields.Required("poses", poses);
        fields.Required("studio", studio);
        fields.Required("darkStudio", darkStudio);
        fields.Required("arena", arena);
        fields.Required("enemyPlace", enemyPlace);
        fields.Optional("standIn", standIn);
        fields.Optional("canvas", canvas);
        fields.Optional("caption", caption);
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
