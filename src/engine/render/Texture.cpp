/*
 * Turns a content description into a shared texture. ReadValue looks up the description's hash and
 * calls Make only while that slot is empty; Make picks the class by file ending or by key.
 * Texture::Load wraps a bare name as text and asks Fields for it.
 */
#include "engine/render/Texture.h"

#include <unordered_map>

#include "engine/base/PerRun.h"
#include "engine/data/Content.h"
#include "engine/data/Fields.h"
#include "engine/render/BitmapTexture.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/Palette.h"
#include "engine/render/SvgTexture.h"

namespace engine {
namespace {

PerRun<std::unordered_map<uint64_t, TexturePtr>> texturesByHash;

TexturePtr LoadPng(const Data& path) {
    std::optional<Bitmap> bitmap = Bitmap::FromPng(Content::ReadBytes(path.Text(), path));
    if (!bitmap) {
        path.Fail(path.Text() + " is not a PNG picture");
    }
    return std::make_shared<BitmapTexture>(std::move(*bitmap));
}

TexturePtr Make(const Data& data) {
    // Find is asked only of a description that is not text, so a plain path and a map with `svg`
    // both end up here.
    if (data.IsText() ? data.Text().ends_with(".svg") : data.Find("svg") != nullptr) {
        return std::make_shared<SvgTexture>(data);
    }
    if (data.IsText()) {
        return data.Text().ends_with(".png") ? LoadPng(data)
                                             : Fields::Read<TexturePtr>(Content::Load(data.Text(), data));
    }
    if (data.Find("model")) {
        return Fields::Read<std::shared_ptr<ModelPicture>>(data);
    }
    return Fields::Read<std::shared_ptr<Palette>>(data);
}

} // namespace

TexturePtr Texture::Load(std::string_view name) {
    return Fields::Read<TexturePtr>(Data::MakeText(std::string(name), {}));
}

void ReadValue(const Data& data, TexturePtr& texture) {
    if (data.IsNothing()) {
        texture = nullptr;
        return;
    }
    // Make may read further descriptions and add slots; this reference survives that, as an
    // unordered_map does not move its elements when it grows.
    TexturePtr& shared = (*texturesByHash)[data.Hash()];
    if (!shared) {
        shared = Make(data);
    }
    texture = shared;
}

} // namespace engine
