#pragma once

#include <variant>

#include "engine/audio/AudioClip.h"
#include "engine/platform/WebQuery.h"
#include "engine/platform/WebResponse.h"
#include "engine/render/Texture.h"
#include "game/Prelude.h"

namespace game::NX {

// Reads packaged files and web addresses in the background. A load that fails is logged, and answers with an
// empty text or no texture.
class Loaders {
public:
    using TextHandler = std::function<void(const std::string&)>;
    using TextureHandler = std::function<void(TexturePtr)>;
    using BytesHandler = std::function<void(const std::vector<std::uint8_t>&)>;
    using Resource = std::variant<std::string, TexturePtr, AudioClip>;
    using ResourceHandler = std::function<void(const std::optional<Resource>&)>;

    // A blank path is answered at once.
    static void LoadStreamingAsset(const std::string& assetPath, TextHandler callback);
    static void LoadStreamingAsset(const std::string& assetPath, TextureHandler callback);

    // The text is the bytes as they came, so this serves for any file.
    static void LoadWebText(const std::string& url, TextHandler onLoaded);
    static void LoadWebTexture(const std::string& url, TextureHandler onLoaded);
    static void LoadWebResource(const std::string& url, BytesHandler onLoaded);

    // For a routine to await: makes the request and leaves its end in `response`.
    static Routine Fetch(WebQuery query, WebResponse* response);

    // A packaged text, picture or sound by its path without the ending. The music is "bgm", and an effect is
    // "Sound/" and its name.
    static std::optional<Resource> LoadResource(const std::string& path);
    static void LoadResourceAsync(const std::string& path, ResourceHandler callback);

    // The same as a T; a resource of another kind is nothing.
    template <class T>
    static std::optional<T> LoadResource(const std::string& path) {
        return As<T>(LoadResource(path));
    }
    // What has been found once is kept for the run, and answered at once.
    template <class T>
    static void LoadResource(const std::string& resPath,
                             std::function<void(const std::optional<T>&)> callback) {
        LoadResourceCached(resPath,
                           [callback = std::move(callback)](const std::optional<Resource>& resource) {
                               Call(callback, As<T>(resource));
                           });
    }

private:
    static void LoadResourceCached(const std::string& path, ResourceHandler callback);

    template <class T>
    static std::optional<T> As(const std::optional<Resource>& resource) {
        return resource && std::holds_alternative<T>(*resource) ? std::optional<T>(std::get<T>(*resource))
                                                                : std::nullopt;
    }
};

} // namespace game::NX
