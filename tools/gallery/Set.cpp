/*
 * Builds one subject out of content, points a camera at it and captures pictures. New nodes are
 * first built under an inactive parent, the wings, where game components are stripped and the
 * requested changes made. Start then moves the subject out into the scene, Pass runs the engine in
 * fixed steps, and LookFrom or LookAt places the camera before Capture.
 */
#include "gallery/Set.h"

#include <typeinfo>

#include "desktop/sdk/PublisherSdk.h"
#include "engine/base/FatalError.h"
#include "engine/data/Content.h"
#include "engine/model/MeshData.h"
#include "engine/platform/Screen.h"
#include "engine/render/Climate.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/flow/Game.h"

namespace tools {
namespace {

using namespace engine;

constexpr const char* SETTINGS = "scenes/gallery";
constexpr float FRAME = 1.0f / 60;
constexpr float ORBIT_FOV = 22;
constexpr float MARGIN = 1.06f;

// The 4 is the length of "game": game::Foo is spelled "N4game3FooE". The reference makes typeid
// give the component's real class, not Component.
bool BelongsToGame(const Component& component) {
    // As the compiler spells a class in the namespace `game`.
    return std::string_view(typeid(component).name()).starts_with("N4game");
}

// Most of the game's components need the rest of the game, and many hide their node when they are created.
void StripBehaviour(Node& branch) {
    for (Component* component : branch.GetAllInChildren<Component>(Search::INCLUDE_INACTIVE)) {
        if (BelongsToGame(*component)) {
            component->Destroy();
        }
    }
}

void ApplyClimate(Node& branch) {
    if (const Climate* climate = branch.GetInChildren<Climate>()) {
        climate->Apply();
    }
}

} // namespace

// The request and the renderer are kept as references, so both must outlive the Set. Component
// types are registered before any content is instantiated.
Set::Set(const std::string& name, const Request& request, Renderer& renderer, Vec2 screenSize)
    : request(request), renderer(renderer) {
    Screen::SetSize(screenSize);
    game::RegisterComponents();
    desktop::PublisherSdk::RegisterComponents();
    settings = Fields::Read<Settings>(Content::Load(SETTINGS));
    wings = &Scene::Root().AddChild("wings");
    wings->SetActive(false);
    subject = &BuildDormant(Content::Load(name), request.live);
    ApplyRequest();
}

Node& Set::Add(const Data& data, Node* parent) {
    Node& node = BuildDormant(data.IsText() ? Content::Load(data.Text(), data) : data, false);
    node.SetParent(parent, false);
    ApplyClimate(node);
    return node;
}

void Set::Start(Node* parent) {
    subject->SetParent(parent, false);
    ApplyClimate(*subject);
}

void Set::Pass(float seconds) {
    // Time passes in whole frames: 0.5 seconds make 30 steps, and less than half a frame makes
    // none.
    for (int frame = 0; frame < RoundToInt(seconds / FRAME); ++frame) {
        engine.Step(FRAME);
    }
}

Bounds Set::DrawnBounds() const {
    // The list is filled just to be measured and is not rendered. A mesh adds its transformed box,
    // which can be looser than its vertices, while loose triangles add each vertex as it stands.
    DrawList list;
    for (Drawable* drawable :
         (request.focus.empty() ? *subject : Part(request.focus)).GetAllInChildren<Drawable>()) {
        if (drawable->IsEnabled()) {
            drawable->Draw(list);
        }
    }
    Bounds bounds;
    for (const DrawList::Item& item : list.Items()) {
        if (const auto* mesh = std::get_if<DrawList::Mesh>(&item.shape)) {
            bounds.Add(mesh->data->bounds.Transformed(mesh->toWorld));
            continue;
        }
        for (const Vertex& vertex : list.VerticesOf(std::get<DrawList::Triangles>(item.shape))) {
            bounds.Add(vertex.position);
        }
    }
    return bounds;
}

void Set::LookFrom(const Settings::Pose& pose) {
    // A zoom of 2 turns a field of view of 22 degrees into 11. LookAt ends here too, so the zoom
    // also applies to a fitted box.
    OwnCamera().SetFov(pose.fov / request.zoom);
    camera->Owner().SetLocalPosition(pose.at);
    camera->Owner().SetLocalAngles(pose.turn);
}

void Set::LookAt(const Bounds& box, float yaw, float pitch, Pixels picture) {
    // A model faces +z, so its front is seen looking along -z.
    const Vec3 turn(pitch, 180 - yaw, 0);
    // The inverse rotation brings the box into the camera's axes, where x is width, y height and z
    // depth. The minimum keeps a flat box from giving a distance of zero.
    const Quat rotation = FromEuler(turn);
    const Vec3 half =
        glm::max(box.Transformed(glm::mat4_cast(glm::conjugate(rotation))).Size() / 2.0f, 0.01f);
    // The field of view is taken as horizontal, so height is converted to the width it needs. In
    // an 800 by 400 picture, a half height of 1 needs a half width of 2, which gives a distance of
    // 2 * 1.06 / tan(11°), about 10.9, plus a third of the half depth.
    const float halfWidth = std::max(half.x, half.y * Vec2(picture).x / Vec2(picture).y);
    const float distance = halfWidth * MARGIN / std::tan(ORBIT_FOV / 2 * DEG_TO_RAD) + half.z / 3;
    LookFrom({.at = box.Center() - rotation * FORWARD_AXIS * distance, .turn = turn, .fov = ORBIT_FOV});
}

Bitmap Set::Capture(Pixels size, const std::string& caption) {
    // The caption is built once and reused, so its text is set on every capture, even to an empty
    // one, or the last would remain.
    if (!captionText) {
        captionText = Add(settings.caption).GetInChildren<Text>();
    }
    // A canvas is as high as the picture, and a caption should have the same size on a small one.
    captionText->Owner().SetLocalScale(Canvas::HEIGHT / static_cast<float>(size.y));
    captionText->SetText(caption);
    return renderer.Capture(size);
}

Node& Set::BuildDormant(const Data& data, bool keepBehaviour) {
    Node& node = Scene::Instantiate(data, wings);
    // Content may be saved switched off, so the node is switched on here. It still sleeps under
    // the inactive wings, which lets StripBehaviour work before the node enters the scene.
    node.SetActive(true);
    if (!keepBehaviour) {
        StripBehaviour(node);
    }
    return node;
}

void Set::ApplyRequest() const {
    for (const std::string& partName : request.shown) {
        Part(partName).SetActive(true);
    }
    // Hiding comes second, so a part named in both lists ends up hidden.
    for (const std::string& partName : request.hidden) {
        Part(partName).SetActive(false);
    }
    Material* material = subject->GetInChildren<Material>();
    if (material && !request.texture.empty()) {
        material->SetTexture(Material::MAIN_TEXTURE, Texture::Load(request.texture));
    }
}

Node& Set::Part(const std::string& partName) const {
    Node* part = subject->FindDescendant(partName);
    if (!part) {
        throw FatalError("there is no node named " + partName);
    }
    return *part;
}

Camera& Set::OwnCamera() {
    if (!camera) {
        camera = &Scene::Root().AddChild("galleryCamera").Add<Camera>();
    }
    return *camera;
}

} // namespace tools
