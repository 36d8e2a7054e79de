/*
 * Paints a model into a bitmap. Paint builds the model under a temporary inactive node, turns it,
 * measures it in that pose, sets an orthographic camera to fit and passes the draw list to the
 * studio, which returns the pixels.
 */
#include "engine/render/ModelPicture.h"

#include "engine/data/Content.h"
#include "engine/data/Fields.h"
#include "engine/model/MeshData.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Room for the ink line.
constexpr float MARGIN = 1.08f;
// In an orthographic view the distance does not change the size; it only sets the eye in front of
// the model.
constexpr float CAMERA_DISTANCE = 100;

// A node that keeps whatever is built under it from being created, and goes when the picture is done.
class Stage {
public:
    Stage() : node(Scene::Root().AddChild("stage")) { node.SetActive(false); }
    Stage(const Stage&) = delete;
    // Runs however Paint ends, also when an exception passes through it.
    ~Stage() { node.DestroyNow(); }

    Node& node;
};

} // namespace

void ModelPicture::Bind(Fields& fields) {
    fields.Required("model", model);
    fields.Optional("focus", focus);
    fields.Optional("texture", texture);
    fields.Optional("turn", turn);
    fields.Optional("zoom", zoom);
    fields.Optional("shift", shift);
    fields.Optional("size", size);
    fields.Optional("corner", corner);
    // Paint divides by the zoom, by size.y and by the aspect, which is zero when size.x is.
    fields.Check(zoom > 0 && size.x > 0 && size.y > 0, "a picture's zoom and size must be above zero");
    if (model.IsText()) {
        model = Content::Load(model.Text(), model);
    }
}

Bitmap ModelPicture::Paint(float scale, const Studio& studio) const {
    // Declared first so that it goes last, after the draw list filled from the nodes below it.
    const Stage stage;
    Node& subject = Pose(stage.node);

    const Bounds framed = FramedBounds(subject);
    const float aspect = size.x / size.y;
    // The view must hold both height and width. Bounds 3 wide and 1 high in a picture of aspect 2
    // need max(1, 1.5) * 1.08 = 1.62, and a zoom of 2 halves that to 0.81.
    const float height = std::max(framed.Size().y, framed.Size().x / aspect) * MARGIN / zoom;
    // The shift is in fractions of the picture, and the eye moves against it: with (0.25, 0) the
    // model moves a quarter of the width towards +x.
    const Vec3 eye = framed.Center() - Vec3(shift * Vec2(aspect, 1) * height, CAMERA_DISTANCE);

    DrawList list;
    list.Reset(CameraView(eye, Quat(), {.orthoHeight = height}, aspect), false);
    for (Drawable* drawable : subject.GetAllInChildren<Drawable>()) {
        if (drawable->IsEnabled()) {
            drawable->Draw(list);
        }
    }
    // A side that rounds to zero is raised to one pixel, as with size 128 at scale 0.002.
    Bitmap picture = studio(list, glm::max(Pixels(glm::round(size * scale)), 1), scale);
    if (corner > 0) {
        picture.RoundCorners(corner * scale);
    }
    return picture;
}

Node& ModelPicture::Pose(Node& stage) const {
    Node& subject = Scene::Instantiate(model, &stage);
    // A model faces +z, so it is turned about to face the camera; then yaw, a tilt towards the eye, and roll.
    subject.SetLocalRotation(AngleAxis(turn.z, FORWARD_AXIS) * AngleAxis(-turn.x, RIGHT_AXIS) *
                             AngleAxis(180 + turn.y, UP_AXIS));
    if (texture) {
        Material* material = subject.GetInChildren<Material>();
        if (!material) {
            model.Fail("this model has no material to take a picture's texture");
        }
        material->SetTexture(Material::MAIN_TEXTURE, texture);
    }
    return subject;
}

Bounds ModelPicture::FramedBounds(Node& subject) const {
    // The focus narrows only what is framed; Paint still draws the whole model.
    Node* framed = focus.IsNothing() ? &subject : subject.FindDescendant(focus.Text());
    if (!framed) {
        focus.Fail("the model has no node '" + focus.Text() + "'");
    }
    Bounds bounds;
    for (MeshRenderer* renderer : framed->GetAllInChildren<MeshRenderer>()) {
        if (renderer->IsEnabled() && renderer->Mesh()) {
            // Vertices are measured one by one, since the turned corners of a mesh's box could
            // reach further out and leave the model small.
            for (const MeshVertex& vertex : renderer->Mesh()->vertices) {
                bounds.Add(renderer->Owner().ToWorld(vertex.position));
            }
        }
    }
    if (bounds.IsEmpty()) {
        model.Fail("there are no shapes to make a picture of");
    }
    return bounds;
}

} // namespace engine
