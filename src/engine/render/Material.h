#pragma once

#include <string_view>

#include "engine/render/DrawStyle.h"
#include "engine/render/Palette.h"
#include "engine/scene/Component.h"

namespace engine {

// How the meshes in and below its node look. They all share it, so one change shows on the whole body.
class Material : public Component {
public:
    // Multiplies the paints; its alpha counts unless the material is opaque.
    static constexpr std::string_view COLOR = "_Color";
    // Brightens the paints, and above 1 turns into a flash.
    static constexpr std::string_view EMISSION_COLOR = "_EmissionColor";
    // A palette, whose paints replace those of the same names, or a picture.
    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";
    // A palette of the colours in which the paints glow. Without one they glow in their own; on a surface
    // with a picture the glow takes the picture's colours.
    static constexpr std::string_view EMISSION_MAP = "_EmissionMap";

    // A starting point for the other fields.
    enum class Look { BODY, SCENERY, GLASS, GLOW };

    Material();
    void Bind(Fields& fields) override;

    // These throw on a name that is not one of the above.
    Color GetColor(std::string_view property = COLOR) const;
    void SetColor(std::string_view property, Color color);
    void SetTexture(std::string_view property, TexturePtr newTexture);
    void SetTextureOffset(std::string_view property, Vec2 offset);

    void SetColor(Color color) { SetColor(COLOR, color); }

    // Good until the material next changes.
    MeshStyle Style() const;

private:
    Material& Shared() { return sameAs ? *sameAs : *this; }
    const Material& Shared() const { return sameAs ? *sameAs : *this; }
    void MixPalette();

    // When set, this material is only a stand-in for that one.
    Ref<Material> sameAs;
    Look look = Look::BODY;
    MeshStyle style;
    Vec2 scroll{0};
    std::shared_ptr<const Palette> palette;
    TexturePtr texture;
    Palette mixedPalette;
    std::shared_ptr<const Palette> emissionMap;
    Palette mixedEmissionPalette;
};

} // namespace engine
