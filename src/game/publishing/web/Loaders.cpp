/*
 * Loads text, bytes, textures and packaged resources and hands them to callbacks. Web and
 * streaming loads all end in ReadText, where textures and byte arrays are only wrappers around the
 * text handler. Packaged resources go through LoadResource instead, either directly, after the end
 * of a frame, or by way of a cache that lasts for the run.
 */
#include "game/publishing/web/Loaders.h"

#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/BitmapTexture.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/web/NetworkClock.h"

namespace game::NX {
namespace {

PerRun<std::map<std::string, Loaders::Resource>> prefabs;

// Hides the value of an address's access key.
std::string WithoutKey(std::string text) {
    // "?ak=abc&coor=x" becomes "?ak=***&coor=x". With no "&" after the key, the count runs past
    // the end and replace cuts it to the rest of the text.
    for (const std::string_view parameter : {"?ak=", "&ak="}) {
        if (const size_t found = text.find(parameter); found != std::string::npos) {
            const size_t start = found + parameter.size();
            text.replace(start, text.find('&', start) - start, "***");
        }
    }
    return text;
}

// The address is taken by value because the routine goes on after the caller's string may be gone.
Routine ReadText(std::string url, Loaders::TextHandler onLoaded) {
    const WebQuery query{.url = url};
    WebResponse response;
    co_await Loaders::Fetch(query, &response);
    if (response.Succeeded()) {
        NetworkClock::onWebResponse(url, response);
    } else {
        GameCtrl::MyDebug("request failed from url : " + WithoutKey(url));
        GameCtrl::MyDebug(WithoutKey(response.error));
        // A failed answer may still carry a body, such as an error page, which must not reach the
        // handler as content.
        response.body.clear();
    }
    Call(onLoaded, response.body);
}

// Turns a texture handler into a text handler. Empty bytes and bytes that do not decode as PNG
// both give a null texture.
Loaders::TextHandler Decoding(Loaders::TextureHandler onLoaded) {
    return [onLoaded = std::move(onLoaded)](const std::string& bytes) {
        std::optional<Bitmap> bitmap = bytes.empty() ? std::nullopt : Bitmap::FromPng(bytes);
        Call(onLoaded, bitmap ? std::make_shared<BitmapTexture>(std::move(*bitmap)) : nullptr);
    };
}

// Sounds are made by the synthesiser and have names, not files.
std::string ClipName(const std::string& path) {
    constexpr std::string_view FOLDER = "Sound/";
    if (path == "bgm") {
        return "music";
    }
    return path.starts_with(FOLDER) ? path.substr(FOLDER.size()) : path;
}

Routine ReadResource(std::string path, Loaders::ResourceHandler callback) {
    GameCtrl::MyDebug("loading " + path);
    co_await EndOfFrame();
    const std::optional<Loaders::Resource> resource = Loaders::LoadResource(path);
    GameCtrl::MyDebug("loaded " + path);
    Call(callback, resource);
}

} // namespace

void Loaders::LoadStreamingAsset(const std::string& assetPath, TextHandler callback) {
    if (strings::IsBlank(assetPath)) {
        Call(callback, "");
        return;
    }
    // The slash is added only if the path lacks one, so "a.txt" and "/a.txt" give the same
    // address.
    const std::string url = fmt::format("file:///{}{}{}", Resources::StreamingRoot(),
                                        assetPath.starts_with('/') ? "" : "/", assetPath);
    GameCtrl::MyDebug("loading streaming asset : " + url);
    LoadWebText(url, std::move(callback));
}

void Loaders::LoadStreamingAsset(const std::string& assetPath, TextureHandler callback) {
    LoadStreamingAsset(assetPath, Decoding(std::move(callback)));
}

void Loaders::LoadWebText(const std::string& url, TextHandler onLoaded) {
    GameCtrl::Run(ReadText(url, std::move(onLoaded)));
}

void Loaders::LoadWebTexture(const std::string& url, TextureHandler onLoaded) {
    LoadWebText(url, Decoding(std::move(onLoaded)));
}

void Loaders::LoadWebResource(const std::string& url, BytesHandler onLoaded) {
    LoadWebText(url, [onLoaded = std::move(onLoaded)](const std::string& bytes) {
        Call(onLoaded, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    });
}

// The response is written only once the request is done, so what the pointer refers to must live
// until then. Callers keep it as a local of the routine that awaits this one.
Routine Loaders::Fetch(WebQuery query, WebResponse* response) {
    WebRequest request(query);
    while (!request.IsDone()) {
        co_await NextFrame();
    }
    *response = request.Response();
}

// A packaged file wins over a sound of the same path. Files other than .svg and .png are read as
// text.
std::optional<Loaders::Resource> Loaders::LoadResource(const std::string& path) {
    if (const std::optional<std::string> file = Resources::Find(path)) {
        if (file->ends_with(".svg") || file->ends_with(".png")) {
            return Texture::Load(*file);
        }
        return Resources::LoadText(path);
    }
    const AudioClip clip = AudioClip::Find(ClipName(path));
    return clip ? std::optional<Resource>(clip) : std::nullopt;
}

void Loaders::LoadResourceAsync(const std::string& path, ResourceHandler callback) {
    GameCtrl::Run(ReadResource(path, std::move(callback)));
}

void Loaders::LoadResourceCached(const std::string& path, ResourceHandler callback) {
    if (prefabs->contains(path)) {
        // The callback runs here before the call returns, whereas a first load answers in a later
        // step.
        Call(callback, prefabs->at(path));
        return;
    }
    LoadResourceAsync(path, [path, callback = std::move(callback)](const std::optional<Resource>& resource) {
        // Misses are not kept, so a missing path is looked up anew next time. If two loads of one
        // path overlap, emplace keeps the first result.
        if (resource) {
            prefabs->emplace(path, *resource);
        }
        Call(callback, resource);
    });
}

} // namespace game::NX
