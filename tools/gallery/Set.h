#pragma once

#include "engine/Engine.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "gallery/Request.h"
#include "gallery/Settings.h"

namespace tools {

// One run of the engine that holds one subject, and a camera to look at it with. The subject lies dormant
// until Start, so that it can be examined and its surroundings built first.
class Set {
public:
    Set(const std::string& name, const Request& request, engine::Renderer& renderer, engine::Vec2 screenSize);

    engine::Node& Subject() const { return *subject; }
    const Settings& GetSettings() const { return settings; }
    const Request& GetRequest() const { return request; }

    // Builds a node, or the content that it names, with its sky. It has none of the game's behaviour.
    engine::Node& Add(const engine::Data& data, engine::Node* parent = nullptr);
    void Start(engine::Node* parent = nullptr);
    void Pass(float seconds);

    // Around everything that the subject, or the part of it that is in focus, draws now.
    engine::Bounds DrawnBounds() const;
    void LookFrom(const Settings::Pose& pose);
    // Fills a picture of that shape with the box. Yaw 0 is from the front, where a model's +z points.
    void LookAt(const engine::Bounds& box, float yaw, float pitch, engine::Pixels picture);

    engine::Bitmap Capture(engine::Pixels size, const std::string& caption = {});

private:
    engine::Node& BuildDormant(const engine::Data& data, bool keepBehaviour);
    void ApplyRequest() const;
    engine::Node& Part(const std::string& partName) const;
    engine::Camera& OwnCamera();

    engine::Engine engine;
    const Request& request;
    engine::Renderer& renderer;
    Settings settings;
    engine::Ref<engine::Node> wings;
    engine::Ref<engine::Node> subject;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Text> captionText;
};

} // namespace tools
