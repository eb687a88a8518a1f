/*
 * Holds the GLSL of the 3D pass as string pieces that are joined when a program is built. The
 * shared pieces carry the uniforms and light functions, the bodies carry each stage's inputs,
 * outputs and main. Light is gathered first and travels to the fragment stage as vLight; there
 * Finish multiplies it into the surface colour after adding the torch, then mixes in fog. The out
 * names of a vertex body must match the in names of its fragment body. No piece but the header has
 * a version line, so a body does not compile alone.
 */
#pragma once
// Shaders of the 3D pass. The static school reads its baked lamp light from
// the lightmap per pixel; everything else reads it from the baked light
// volume in the vertex shader (with the few unbaked lights), so a pixel costs
// a material fetch (and a lightmap fetch), the player's torch and fog.
#include <string>

namespace app::shaders {

// GLSL wants the version directive before anything but blanks and comments, so this goes first in
// each joined source, ahead of any define.
inline constexpr const char* kHeader = "#version 330 core\n";

// The lamps switched off and the lights that are not baked.
inline constexpr const char* kLightRules = R"(
uniform int uOffCount;            // baked lamps switched off just now (a flicker)
uniform float uOffLamps[8];
uniform int uLightCount;          // lights that are not baked
uniform vec4 uLightPos[4];        // xyz position, w range
uniform vec4 uLightColor[4];      // rgb colour * intensity
uniform float uAmbient;
// What is left of baked light whose main lamp is `lamp` with `share` of it.
float Kept(float lamp, float share) {
    float keep = 1.0;
    for (int i = 0; i < uOffCount; ++i)
        if (abs(lamp - uOffLamps[i]) < 0.5) keep = 1.0 - share;
    return keep;
}
vec3 Unbaked(vec3 world, vec3 n) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 d = uLightPos[i].xyz - world;
        float dist = length(d);
        float fall = clamp(1.0 - dist / uLightPos[i].w, 0.0, 1.0);
        light += uLightColor[i].rgb * fall * fall * (0.35 + 0.65 * max(dot(n, d / max(dist, 1e-4)), 0.0));
    }
    return light;
}
)";

// Vertex shaders: the light that reaches a point.
inline constexpr const char* kVertexLighting = R"(
uniform sampler3D uLightVolume;   // rgb light / 2, a the main lamp's share
uniform sampler3D uLampVolume;    // the main lamp's index / 255
uniform vec3 uVolumeOrigin;
uniform vec3 uVolumeExtent;
uniform vec3 uVolumeCell;
uniform ivec3 uVolumeSize;
// Baked light read from the volume, half a cell off the surface so it is
// read on the open side.
vec3 VolumeLight(vec3 world, vec3 n) {
    vec3 q = world + n * 0.25;
    vec4 baked = textureLod(uLightVolume, (q - uVolumeOrigin) / uVolumeExtent, 0.0);
    float keep = 1.0;
    if (uOffCount > 0) {
        ivec3 cell = clamp(ivec3((q - uVolumeOrigin) / uVolumeCell), ivec3(0), uVolumeSize - 1);
        keep = Kept(texelFetch(uLampVolume, cell, 0).r * 255.0, baked.a);
    }
    return vec3(uAmbient) + baked.rgb * (2.0 * keep) * (0.85 + 0.15 * n.y) + Unbaked(world, n);
}
)";

// Fragment shaders: the torch and fog over the light found per vertex.
inline constexpr const char* kFragmentLighting = R"(
uniform vec3 uCameraPos;
uniform vec3 uCameraForward;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uTorch;  // the torch's strength, less where the lamps light the player
vec3 Finish(vec3 albedo, vec3 light, vec3 world, vec3 n) {
    // The player's torch: a soft cone along the view.
    vec3 toPoint = world - uCameraPos;
    float td = length(toPoint);
    vec3 tdir = toPoint / max(td, 1e-4);
    float cone = smoothstep(0.80, 0.97, dot(tdir, uCameraForward));
    float torch = uTorch * cone * clamp(1.0 - td / 22.0, 0.0, 1.0);
    light += vec3(0.85, 0.8, 0.65) * torch * (0.3 + 0.7 * max(dot(n, -tdir), 0.0));
    float f = uFogDensity * td;
    return mix(albedo * light, uFogColor, clamp(1.0 - exp(-f * f), 0.0, 1.0));
}
)";

// The order matters: VolumeLight in the second piece calls Kept and Unbaked from the first, and
// GLSL needs a function declared before its use. The volume's light is read with textureLod, but
// the lamp's index is fetched from a single cell, since a blend of two indices would name some
// third lamp. A body given here may call VolumeLight and must not declare the shared uniforms with
// another type.
inline std::string VertexSource(const char* body) {
    return std::string(kHeader) + kLightRules + kVertexLighting + body;
}
// The light rules are left out, so a body given here cannot call Kept or Unbaked and must receive
// its light ready made. Finish expects unit normals and a unit uCameraForward, because the cone's
// limits, 0.80 and 0.97, are compared with a cosine. The torch fades to half at 11 units and to
// nothing at 22. Fog grows with the square of distance: a density of 0.05 at 20 units gives f = 1,
// so about 63% of the pixel is fog colour.
inline std::string FragmentSource(const char* body) {
    return std::string(kHeader) + kFragmentLighting + body;
}

// The static school: light baked into the lightmap, read per pixel. The
// program comes in two builds, with and without lamps switched off, so the
// usual frame pays for no branch: the software renderer runs both sides of
// one.
inline constexpr const char* kStaticVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aUv;      // xy along the face, z material layer
layout(location = 3) in vec3 aColor;
layout(location = 4) in vec2 aLightUv; // where the face's light lies in the lightmap
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vUv;
out vec3 vColor;
out vec2 vLightUv;
out vec3 vLight;
void main() {
    vWorld = aPos;
    vNormal = aNormal;
    vUv = aUv;
    vColor = aColor;
    vLightUv = aLightUv;
    vLight = vec3(uAmbient) + Unbaked(aPos, aNormal);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

inline constexpr const char* kStaticFragment = R"(
uniform sampler2DArray uMaterials;
uniform sampler2D uLightmap;  // rgb light / 2, a the main lamp's share
uniform sampler2D uLampmap;   // the main lamp's index / 255
in vec3 vWorld;
in vec3 vNormal;
in vec3 vUv;
in vec3 vColor;
in vec2 vLightUv;
in vec3 vLight;
out vec4 fragColor;
#ifdef LAMPS_OFF
// With a lamp off, each of the four texels around the point loses that
// lamp's share before they are blended, so the dark spreads as smoothly as
// the light did.
vec3 BakedLight(vec2 uv) {
    ivec2 size = textureSize(uLightmap, 0);
    vec2 f = uv * vec2(size) - 0.5;
    ivec2 base = ivec2(floor(f));
    vec2 t = f - vec2(base);
    vec3 sum = vec3(0.0);
    for (int k = 0; k < 4; ++k) {
        ivec2 step = ivec2(k & 1, k >> 1);
        ivec2 c = clamp(base + step, ivec2(0), size - 1);
        vec4 texel = texelFetch(uLightmap, c, 0);
        vec2 w = mix(1.0 - t, t, vec2(step));
        sum += w.x * w.y * texel.rgb * Kept(texelFetch(uLampmap, c, 0).r * 255.0, texel.a);
    }
    return sum;
}
#else
vec3 BakedLight(vec2 uv) {
    return texture(uLightmap, uv).rgb;
}
#endif
void main() {
    vec3 light = vLight + BakedLight(vLightUv) * 2.0 * (0.85 + 0.15 * vNormal.y);
    vec3 albedo = texture(uMaterials, vUv).rgb * vColor;
    fragColor = vec4(Finish(albedo, light, vWorld, vNormal), 1.0);
}
)";

// The volume piece is not needed here: vLight carries just the ambient and unbaked light, and the
// fragment stage adds the baked part. The light rules must still come before the body, which calls
// Unbaked and reads uAmbient. Both fragment builds can be linked with this one source.
inline std::string StaticVertexSource() {
    return std::string(kHeader) + kLightRules + kStaticVertex;
}
// The define has to sit after the version line and before the body, whose #ifdef picks one of the
// two BakedLight functions. Without it Kept is never called, so uOffCount and uOffLamps have no
// effect in that build; a frame with a lamp off needs the other one.
inline std::string StaticFragmentSource(bool lampsOff) {
    return std::string(kHeader) + (lampsOff ? "#define LAMPS_OFF\n" : "") + kLightRules + kFragmentLighting +
           kStaticFragment;
}

// Boxes that move: instances of one cube, lit from the volume.
inline constexpr const char* kBoxVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aMaterial; // x layer, y emissive, zw repeats per world unit (0: stretched)
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vUv;
out vec4 vColor;
out vec3 vLight;
flat out float vEmissive;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vec3 n = normalize(mat3(model) * aNormal);
    vNormal = n;
    vec2 uv;
    if (aMaterial.z == 0.0) {
        vec3 l = aPos + 0.5;
        uv = abs(aNormal.y) > 0.5 ? l.xz : (abs(aNormal.x) > 0.5 ? l.zy : l.xy);
    } else {
        vec3 w = world.xyz;
        uv = (abs(n.y) > 0.5 ? w.xz : (abs(n.x) > 0.5 ? w.zy : w.xy)) * aMaterial.zw;
    }
    vUv = vec3(uv, aMaterial.x);
    vColor = aColor;
    vEmissive = aMaterial.y;
    vLight = vEmissive > 0.0 ? vec3(1.0) : VolumeLight(world.xyz, n);
    gl_Position = uViewProj * world;
}
)";

// The emissive value blends from the lit colour to the bare one: 0 takes torch and fog in full, 1
// shows the albedo untouched by either, 0.5 is halfway. The vertex stage gives a box with any
// emissive above 0 full white light in place of the volume's.
inline constexpr const char* kBoxFragment = R"(
uniform sampler2DArray uMaterials;
in vec3 vWorld;
in vec3 vNormal;
in vec3 vUv;
in vec4 vColor;
in vec3 vLight;
flat in float vEmissive;
out vec4 fragColor;
void main() {
    vec3 albedo = texture(uMaterials, vUv).rgb * vColor.rgb;
    vec3 lit = Finish(albedo, vLight, vWorld, normalize(vNormal));
    fragColor = vec4(mix(lit, albedo, vEmissive), 1.0);
}
)";

// The camera's right vector is flattened before use, so a sprite turns about the vertical axis
// only and stays upright when the view tilts. With a width of 2, the corners lie 1 unit either
// side of the bottom centre. The v coordinate is swapped on purpose: corner y = 0 takes v1 and y =
// 1 takes v0, so the rect's v0 edge ends up on top.
inline constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec2 aCorner;   // x in [-0.5, 0.5], y in [0, 1]
layout(location = 1) in vec4 aCenter;   // xyz bottom centre, w width
layout(location = 2) in vec4 aRect;     // atlas rect: u0 v0 u1 v1
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aHeight;
uniform mat4 uViewProj;
uniform vec3 uCameraRight;
uniform vec3 uViewer;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
out vec3 vLight;
void main() {
    vec3 right = normalize(vec3(uCameraRight.x, 0.0, uCameraRight.z));
    vec3 world = aCenter.xyz + right * aCorner.x * aCenter.w + vec3(0.0, aCorner.y * aHeight, 0.0);
    vWorld = world;
    vUv = vec2(mix(aRect.x, aRect.z, aCorner.x + 0.5), mix(aRect.w, aRect.y, aCorner.y));
    vColor = aColor;
    // Sprites face the camera: light them as if they did.
    vLight = VolumeLight(world, normalize(uViewer - world));
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Pixels are either kept opaque or discarded, and a discarded one writes neither colour nor depth.
// The test comes after the tint, so the tint's alpha counts too: at 0.8, texels need 0.625 or more
// to stay, and below 0.5 the whole sprite vanishes. The factor 1.3 brightens the picture before
// light and fog.
inline constexpr const char* kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
in vec3 vLight;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uAtlas, vUv) * vColor;
    if (texel.a < 0.5) discard;
    fragColor = vec4(Finish(texel.rgb * 1.3, vLight, vWorld, normalize(uCameraPos - vWorld)), 1.0);
}
)";

// The size is applied in the shape's own space, before the placement turns and moves it. Dividing
// the normal by the size keeps it square to the stretched surface: with a size of (1, 4, 1), a
// normal of (0.71, 0.71, 0) becomes (0.71, 0.18, 0) before it is normalised, leaning sideways as a
// tall shape's side does. No component of the size may be 0, or the division breaks the normal.
inline constexpr const char* kFigureVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aPlace0;
layout(location = 3) in vec4 aPlace1;
layout(location = 4) in vec4 aPlace2;
layout(location = 5) in vec4 aPlace3;
layout(location = 6) in vec4 aSize;  // xyz size, w 1 for parts that glow
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vLight;
out float vGlow;
void main() {
    mat4 place = mat4(aPlace0, aPlace1, aPlace2, aPlace3);
    vec4 world = place * vec4(aPos * aSize.xyz, 1.0);
    vWorld = world.xyz;
    // The placement has no scale; the size stretches the shape, so its
    // normals bend the other way.
    vec3 n = normalize(mat3(place) * normalize(aNormal / aSize.xyz));
    vNormal = n;
    vColor = aColor;
    vGlow = aSize.w;
    vLight = VolumeLight(world.xyz, n);
    gl_Position = uViewProj * world;
}
)";

// Figures have no texture, just the part's colour. The normal is normalised again because blending
// between vertices shortens it, which would weaken the torch. A glow of 1 bypasses light, torch
// and fog.
inline constexpr const char* kFigureFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vLight;
in float vGlow;
out vec4 fragColor;
void main() {
    vec3 lit = Finish(vColor.rgb, vLight, vWorld, normalize(vNormal));
    fragColor = vec4(mix(lit, vColor.rgb, vGlow), 1.0);
}
)";

}  // namespace app::shaders
