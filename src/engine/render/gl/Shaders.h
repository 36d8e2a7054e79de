/*
 * Holds GLSL in two parts: a prelude for each stage, and bodies that ProgramStore.cpp compiles
 * after it. A body can therefore use color, fragment, worldToClip or FogShare without declaring
 * them, and does not compile alone. What a fragment body reads, its vertex body has to put out:
 * PICTURE_FRAGMENT needs the uv and haze of LIT_VERTEX, SPRITE_FRAGMENT and
 * DISTANCE_FIELD_FRAGMENT the uv and setting of FLAT_VERTEX, and PLAIN_FRAGMENT color alone.
 */
#pragma once

// All of the renderer's shaders. Light and fog are worked out per vertex and every colour is multiplied
// by its alpha, so fragment shaders do next to nothing and one blend function serves all passes.
namespace engine::shaders {

// LIT_VERTEX spells this number out as the length of lightPlaces and lightColors, so they have to
// change together, and lightCount may not exceed it.
constexpr int MAX_POINT_LIGHTS = 4;
// How far a shadow lies above the ground.
constexpr float SHADOW_LIFT = 0.045f;

// The text starts right after the bracket because nothing may stand before #version. With eye.w 0
// the position drops out of ToEye, so fog is equally thick everywhere under an orthographic eye.
// With eye.w 1 it grows with distance: at density 0.1 and distance 10 the thickness is 1 and the
// share 1 - 1/e, about 0.63.
constexpr const char* VERTEX_PRELUDE = R"(#version 300 es
uniform mat4 worldToClip;
uniform vec4 eye; // a position when w is 1, the direction towards an orthographic eye when 0
uniform vec4 fog; // colour and density
out vec4 color;

vec3 ToEye(vec3 position) {
    return eye.xyz - position * eye.w;
}

float FogShare(vec3 position) {
    float thickness = length(ToEye(position)) * fog.w;
    return 1.0 - exp(-thickness * thickness);
}
)";

// Fragment shaders in GLSL ES have no default precision for floats, so it has to be set before the
// first one is declared.
constexpr const char* FRAGMENT_PRELUDE = R"(#version 300 es
precision highp float;
in vec4 color;
out vec4 fragment;
)";

// The tiny term beside the normal's length keeps a zero normal from dividing by zero. A point
// light fades with the square of what is left of its range: a quarter at half the range, nothing
// at the end. The 0.7 and 0.3 let it reach a little round the side, so a surface edge-on to it
// still gets 0.3. Light is capped at 1 before alpha is multiplied in. Hollowness 1 leaves alpha at
// grazing squared, so what faces the eye vanishes and the rim stays.
constexpr const char* LIT_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 diffuse;
layout(location = 3) in vec3 emission;
layout(location = 4) in vec2 vertexUv;
layout(location = 5) in vec4 finish; // shine, share of fog, share that hides the background, hollowness
uniform vec3 up, towardsKey, ambientBelow, ambientAbove, key, rim;
uniform int lightCount;
uniform vec4 lightPlaces[4]; // position and 1 / range
uniform vec4 lightColors[4];
out vec2 uv;
out vec3 haze; // the fog's part of the colour, which a picture must not tint

vec3 PointLights(vec3 n) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < lightCount; ++i) {
        vec3 toLight = lightPlaces[i].xyz - position;
        float distance = length(toLight) + 1e-4;
        float reach = max(1.0 - distance * lightPlaces[i].w, 0.0);
        sum += lightColors[i].rgb * reach * reach * max(dot(n, toLight) / distance * 0.7 + 0.3, 0.0);
    }
    return sum;
}

void main() {
    vec3 n = normal * inversesqrt(dot(normal, normal) + 1e-30);
    vec3 toEye = normalize(ToEye(position));
    float keyShare = smoothstep(-0.05, 0.7, dot(n, towardsKey));
    vec3 light = mix(ambientBelow, ambientAbove, dot(n, up) * 0.5 + 0.5) + key * keyShare + PointLights(n);

    float grazing = 1.0 - abs(dot(n, toEye));
    float highlight = pow(max(dot(n, normalize(toEye + towardsKey)), 1e-4), 28.0);
    vec3 shine = rim * grazing * grazing * grazing * 0.55 + vec3(highlight * 0.2);
    vec3 lit = min(diffuse.rgb * light + shine * finish.x + emission, 1.0);

    float alpha = diffuse.a * mix(1.0, grazing * grazing, finish.w);
    float fogShare = FogShare(position) * finish.y;
    haze = fog.rgb * finish.z * fogShare * alpha;
    color = vec4(lit * (1.0 - fogShare), finish.z) * alpha + vec4(haze, 0.0);
    uv = vertexUv;
    gl_Position = worldToClip * vec4(position, 1.0);
}
)";

// Swells a mesh by a constant width on the screen.
constexpr const char* HULL_VERTEX = R"(
layout(location = 0) in vec4 positionAndWidth;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 strokeColor; // alpha is the share of fog
uniform vec2 pixelSize;

void main() {
    vec3 position = positionAndWidth.xyz;
    vec4 clip = worldToClip * vec4(position, 1.0);
    vec4 swell = worldToClip * vec4(normal, 0.0);
    vec2 outwards = (swell.xy * clip.w - clip.xy * swell.w) / pixelSize;
    outwards *= inversesqrt(dot(outwards, outwards) + 1e-30);
    clip.xy += outwards * pixelSize * positionAndWidth.w * clip.w;

    color = vec4(mix(strokeColor.rgb, fog.rgb, FogShare(position) * strokeColor.a), 1.0);
    gl_Position = clip;
}
)";

// Flattens a mesh onto the ground, just clear of whatever is painted there.
constexpr const char* SHADOW_VERTEX = R"(
layout(location = 0) in vec3 position;
uniform vec2 shadowSlope;
uniform vec4 shadowColor;
uniform float lift;

void main() {
    vec2 onGround = position.xz + shadowSlope * max(position.y, 0.0);
    vec3 flattened = vec3(onGround.x, lift, onGround.y);
    color = shadowColor * (1.0 - FogShare(flattened));
    gl_Position = worldToClip * vec4(flattened, 1.0);
}
)";

// Positions arrive in clip space, so the prelude's uniforms go unused. The setting is flat, so it
// is not blended across a triangle, and its meaning depends on the fragment shader: a switch for
// sprites, a threshold for distance fields.
constexpr const char* FLAT_VERTEX = R"(
layout(location = 0) in vec4 clipPosition;
layout(location = 1) in vec3 uvAndSetting;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
flat out float setting;

void main() {
    color = vertexColor;
    uv = uvAndSetting.xy;
    setting = uvAndSetting.z;
    gl_Position = clipPosition;
}
)";

constexpr const char* PLAIN_FRAGMENT = R"(
void main() {
    fragment = color;
}
)";

// The haze is already inside color, where the texel tints it. The second term takes that tinted
// part out and puts haze times the texel's alpha in its place. For an opaque red texel and a blue
// haze of 0.2, the product has no blue, and the term adds 0.2 * (1 - 0) back. This needs texels
// multiplied by their alpha.
constexpr const char* PICTURE_FRAGMENT = R"(
uniform sampler2D picture;
in vec2 uv;
in vec3 haze;

void main() {
    vec4 texel = texture(picture, uv);
    fragment = texel * color + vec4(haze * (texel.a - texel.rgb), 0.0);
}
)";

// Magenta is how far red and blue both exceed green. For a texel of 1, 0, 1 it is 1, and the sum
// comes out as exactly color. For a grey one it is 0, and the texel is only faded by color's
// alpha.
constexpr const char* SPRITE_FRAGMENT = R"(
uniform sampler2D picture;
in vec2 uv;
flat in float setting; // 1 when only magenta takes the colour

void main() {
    vec4 texel = texture(picture, uv);
    float magenta = max(min(texel.r, texel.b) - texel.g, 0.0);
    vec4 keyed = texel * color.a + magenta * vec4(color.rgb - vec3(color.a, 0.0, color.a), 0.0);
    fragment = setting > 0.5 ? keyed : texel * color;
}
)";

constexpr const char* DISTANCE_FIELD_FRAGMENT = R"(
uniform sampler2D picture;
in vec2 uv;
flat in float setting; // the value at which the shape ends

void main() {
    float field = texture(picture, uv).r;
    float perPixel = length(vec2(dFdx(field), dFdy(field))) + 1e-4;
    fragment = color * clamp((field - setting) / perPixel + 0.5, 0.0, 1.0);
}
)";

} // namespace engine::shaders
