/*
 * Turns a look and its overrides, read from data, into the MeshStyle that meshes are drawn with.
 * The getters and setters go through Shared(), so a material with sameAs set reads and changes the
 * other one's state. Whatever changes the palette, texture or emission map has to call MixPalette
 * afterwards, since Style only hands out pointers to palettes already mixed.
 */
#include "engine/render/Material.h"

#include <stdexcept>

#include "engine/data/Fields.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr Stroke INK{2.5f, {0.071f, 0.078f, 0.169f, 1}};

MeshStyle StyleOf(Material::Look look) {
    switch (look) {
    case Material::Look::BODY:
        return {.castsShadow = true, .shine = 1, .ink = INK};
    case Material::Look::GLASS:
        return {.blend = Blend::ALPHA, .shine = 1};
    case Material::Look::GLOW:
        return {.blend = Blend::ADDITIVE, .lit = false, .twoSided = true};
    case Material::Look::SCENERY:
        break;
    }
    // Scenery keeps the ink colour at zero width, so data that gives just "ink" gets a line in the
    // usual colour.
    return {.ink = {0, INK.color}};
}

// Once this has passed, a name that is not `first` must be `second`, so callers choose between two
// cases and need no third.
void RequireEither(std::string_view property, std::string_view first, std::string_view second) {
    if (property != first && property != second) {
        throw std::invalid_argument("a material has no such property as " + std::string(property));
    }
}

} // namespace

// `look` is declared before `style`, so it already holds BODY when StyleOf reads it.
Material::Material() : style(StyleOf(look)) {}

void Material::Bind(Fields& fields) {
    fields.Optional("sameAs", sameAs);
    // Has to come before the style fields, because it replaces the whole style. With look GLASS
    // and shine 0.5, the blend stays ALPHA and the shine ends at 0.5.
    if (fields.Optional("look", look)) {
        style = StyleOf(look);
    }
    fields.Optional("palette", palette);
    fields.Optional("texture", texture);
    fields.Optional("emissionMap", emissionMap);
    fields.Optional("color", style.color);
    fields.Optional("emission", style.emission);
    fields.Optional("blend", style.blend);
    fields.Optional("order", style.order);
    fields.Optional("lit", style.lit);
    fields.Optional("fog", style.fogged);
    fields.Optional("shadow", style.castsShadow);
    fields.Optional("twoSided", style.twoSided);
    fields.Optional("shine", style.shine);
    fields.Optional("hollow", style.hollow);
    fields.Optional("ink", style.ink.width);
    fields.Optional("inkColor", style.ink.color);
    fields.Optional("mapping", style.mapping);
    fields.Optional("tiling", style.tiling);
    fields.Optional("offset", style.textureOffset);
    fields.Optional("scroll", scroll);
    MixPalette();
}

Color Material::GetColor(std::string_view property) const {
    RequireEither(property, COLOR, EMISSION_COLOR);
    return property == COLOR ? Shared().style.color : Shared().style.emission;
}

void Material::SetColor(std::string_view property, Color color) {
    RequireEither(property, COLOR, EMISSION_COLOR);
    (property == COLOR ? Shared().style.color : Shared().style.emission) = color;
}

void Material::SetTexture(std::string_view property, TexturePtr newTexture) {
    RequireEither(property, MAIN_TEXTURE, EMISSION_MAP);
    if (property == MAIN_TEXTURE) {
        Shared().texture = std::move(newTexture);
    } else {
        // A picture tints the whole light of a surface, glow and all, so only a palette has anything to add.
        Shared().emissionMap = std::dynamic_pointer_cast<const Palette>(std::move(newTexture));
    }
    Shared().MixPalette();
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    RequireEither(property, MAIN_TEXTURE, EMISSION_MAP);
    // Both names lead to the same offset, since a style has only one.
    Shared().style.textureOffset = offset;
}

MeshStyle Material::Style() const {
    const Material& shared = Shared();
    MeshStyle result = shared.style;
    result.palette = &shared.mixedPalette;
    result.emissionPalette = shared.emissionMap ? &shared.mixedEmissionPalette : nullptr;
    // The whole turns are dropped, so the offset stays between 0 and 1 however long the scroll
    // runs: offset 0.25 and scroll 0.5 at time 3 give 1.75, which becomes 0.75.
    result.textureOffset = glm::fract(result.textureOffset + shared.scroll * static_cast<float>(Time::Now()));
    return result;
}

void Material::MixPalette() {
    // The texture's type decides its part: a palette is laid over the base paints and a picture
    // goes into the style. If the base has main red and skin pink, and the texture is a palette
    // with main blue, the mix has main blue and skin pink and the style has no picture.
    const auto* swapped = dynamic_cast<const Palette*>(texture.get());
    mixedPalette = palette ? *palette : Palette();
    if (swapped) {
        mixedPalette.Overlay(*swapped);
    }
    style.texture = swapped ? nullptr : texture.get();
    // A paint that the map leaves out glows in its own colour.
    mixedEmissionPalette = mixedPalette;
    if (emissionMap) {
        mixedEmissionPalette.Overlay(*emissionMap);
    }
}

} // namespace engine
