#pragma once
// Shaders of the 3D pass: instanced boxes with procedural school materials,
// point lights, the player's torch and distance fog; camera-facing sprites.
namespace app::shaders {

inline constexpr const char* kFragmentHeader = "#version 330 core\n";

inline constexpr const char* kBoxVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aMaterial; // x material id, yzw box size in world units
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
out vec4 vColor;
flat out int vMaterial;
out vec3 vSize;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(mat3(model) * aNormal);
    vLocal = aPos;
    vColor = aColor;
    vMaterial = int(aMaterial.x + 0.5);
    vSize = aMaterial.yzw;
    gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kLighting = R"(
uniform vec3 uCameraPos;
uniform vec3 uCameraForward;
uniform int uLightCount;
uniform vec4 uLightPos[8];   // xyz position, w range
uniform vec4 uLightColor[8]; // rgb colour * intensity
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uAmbient;
vec3 Shade(vec3 albedo, vec3 world, vec3 n) {
    vec3 light = vec3(uAmbient);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 d = uLightPos[i].xyz - world;
        float dist = length(d);
        float range = uLightPos[i].w;
        float fall = clamp(1.0 - dist / range, 0.0, 1.0);
        light += uLightColor[i].rgb * fall * fall * (0.35 + 0.65 * max(dot(n, d / max(dist, 1e-4)), 0.0));
    }
    // The player's torch: a soft cone along the view.
    vec3 toPoint = world - uCameraPos;
    float td = length(toPoint);
    vec3 tdir = toPoint / max(td, 1e-4);
    float cone = smoothstep(0.80, 0.97, dot(tdir, uCameraForward));
    float torch = cone * clamp(1.0 - td / 22.0, 0.0, 1.0);
    light += vec3(0.85, 0.8, 0.65) * torch * (0.3 + 0.7 * max(dot(n, -tdir), 0.0));
    vec3 lit = albedo * light;
    float fog = 1.0 - exp(-pow(uFogDensity * td, 2.0));
    return mix(lit, uFogColor, clamp(fog, 0.0, 1.0));
}
)";

inline constexpr const char* kBoxFragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
in vec4 vColor;
flat in int vMaterial;
in vec3 vSize;
out vec4 fragColor;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Grid(vec2 p, float width) {
    vec2 f = abs(fract(p) - 0.5);
    return step(0.5 - width, max(f.x, f.y));
}
void main() {
    vec3 n = normalize(vNormal);
    vec3 albedo = vColor.rgb;
    // Coordinates along the face, in world units, for the patterns.
    vec2 uv = abs(n.y) > 0.5 ? vWorld.xz : (abs(n.x) > 0.5 ? vWorld.zy : vWorld.xy);
    float emissive = 0.0;
    if (vMaterial == 0) { // wall: painted plaster with a darker dado and a rail
        float h = vWorld.y;
        if (h < 1.1) albedo *= 0.62;
        if (abs(h - 1.15) < 0.05) albedo *= 0.45;
        albedo *= 0.95 + 0.05 * Hash(floor(uv * 3.0));
    } else if (vMaterial == 1) { // floor: worn linoleum tiles
        vec2 cell = floor(uv);
        float checker = mod(cell.x + cell.y, 2.0);
        albedo *= mix(0.78, 1.0, checker) * (0.9 + 0.1 * Hash(cell));
        albedo *= 1.0 - 0.35 * Grid(uv, 0.02);
    } else if (vMaterial == 2) { // ceiling: acoustic panels
        albedo *= 1.0 - 0.4 * Grid(uv * 0.5, 0.015);
    } else if (vMaterial == 3) { // door: wood with a window
        float grain = 0.85 + 0.15 * sin(uv.y * 40.0 + sin(uv.x * 3.0) * 2.0);
        albedo *= grain;
        vec3 l = vLocal;
        if (abs(l.x) < 0.25 && l.y > 0.1 && l.y < 0.35) albedo = vec3(0.12, 0.16, 0.2);
    } else if (vMaterial == 4) { // wood furniture
        albedo *= 0.85 + 0.15 * sin(uv.x * 25.0 + sin(uv.y * 4.0));
    } else if (vMaterial == 5) { // metal lockers
        albedo *= 0.75 + 0.25 * step(0.06, abs(fract(uv.x * 1.6) - 0.5));
    } else if (vMaterial == 6) { // paper
        albedo *= 1.0 - 0.25 * step(0.9, fract(uv.y * 14.0));
    } else if (vMaterial == 7) { // light panel
        emissive = 1.0;
    } else if (vMaterial == 8) { // exit sign / glowing
        emissive = 0.9;
    }
    vec3 colour = emissive > 0.0 ? mix(Shade(albedo, vWorld, n), albedo, emissive) : Shade(albedo, vWorld, n);
    fragColor = vec4(colour, 1.0);
}
)";

inline constexpr const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;   // x in [-0.5, 0.5], y in [0, 1]
layout(location = 1) in vec4 aCenter;   // xyz bottom centre, w width
layout(location = 2) in vec4 aRect;     // atlas rect: u0 v0 u1 v1
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aHeight;
uniform mat4 uViewProj;
uniform vec3 uCameraRight;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec3 right = normalize(vec3(uCameraRight.x, 0.0, uCameraRight.z));
    vec3 world = aCenter.xyz + right * aCorner.x * aCenter.w + vec3(0.0, aCorner.y * aHeight, 0.0);
    vWorld = world;
    vUv = vec2(mix(aRect.x, aRect.z, aCorner.x + 0.5), mix(aRect.w, aRect.y, aCorner.y));
    vColor = aColor;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

inline constexpr const char* kSpriteFragmentBody = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uAtlas, vUv) * vColor;
    if (texel.a < 0.5) discard;
    // Sprites face the camera: light them as if they did.
    vec3 n = normalize(uCameraPos - vWorld);
    fragColor = vec4(Shade(texel.rgb * 1.3, vWorld, n), 1.0);
}
)";

inline constexpr const char* kFigureVertex = R"(#version 330 core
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
out float vGlow;
void main() {
    mat4 place = mat4(aPlace0, aPlace1, aPlace2, aPlace3);
    vec4 world = place * vec4(aPos * aSize.xyz, 1.0);
    vWorld = world.xyz;
    // The placement has no scale; the size stretches the shape, so its
    // normals bend the other way.
    vNormal = mat3(place) * normalize(aNormal / aSize.xyz);
    vColor = aColor;
    vGlow = aSize.w;
    gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kFigureFragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in float vGlow;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 lit = Shade(vColor.rgb, vWorld, n);
    fragColor = vec4(mix(lit, vColor.rgb, vGlow), 1.0);
}
)";

}  // namespace app::shaders
