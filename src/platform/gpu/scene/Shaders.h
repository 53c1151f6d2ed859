/*
 * Holds the shader sources for meshes, for their depth pass and for plain copies. The lit shader
 * adds ambient and diffuse light, caps the sum at 1 and raises it to 1/2.2 before it scales the
 * surface colour, so light of 0.5 gives a factor of about 0.73. A highlight comes on top, and
 * shadow weakens it and the diffuse part but not the ambient one. The result is multiplied by
 * alpha at the end, as the renderer's blending expects.
 */
#pragma once

namespace zoltary::shaders {

// The locations follow the order of the streams in SceneRecorder::meshCall, and the outputs have
// to keep the names that LIT_FRAGMENT reads. Turning normals with toWorld itself is right only
// while that matrix holds nothing but rotation and translation; uneven scaling would tilt them off
// the surface.
inline constexpr char MESH_VERTEX[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 toWorld;
uniform mat4 worldToClip;
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 texturePosition;
void main() {
    vec4 world = toWorld * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = mat3(toWorld) * normal;
    texturePosition = uv;
    gl_Position = worldToClip * world;
})";

// Depth is written without any help from the fragment shader, so an empty one is enough.
inline constexpr char DEPTH_FRAGMENT[] = "void main() {}";

/// Preceded by the definitions of TEXTURE and of SHADOW_MAP with SHADOW_SAMPLES, for a material that has
/// them.
inline constexpr char LIT_FRAGMENT[] = R"(
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 texturePosition;
uniform vec3 eye;
uniform vec3 toLight;
uniform vec3 color;
uniform float alpha;
uniform float ambient;
uniform float diffuse;
uniform float specular;
out vec4 fragment;

#ifdef TEXTURE
uniform sampler2D TEXTURE;
// Nine taps across the pixel keep a texture smooth that is shown at a fraction of its size.
vec3 surfaceColor() {
    vec2 across = dFdx(texturePosition) / 3.0;
    vec2 down = dFdy(texturePosition) / 3.0;
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 9; ++i)
        sum += texture(TEXTURE, texturePosition + float(i % 3 - 1) * across + float(i / 3 - 1) * down).rgb;
    return sum / 9.0;
}
#else
vec3 surfaceColor() { return color; }
#endif

#ifdef SHADOW_MAP
uniform sampler2D SHADOW_MAP;
uniform mat4 worldToLight;
uniform float shadowRange;
uniform float shadowBias;
uniform float shadowStrength;
// The samples lie on a sunflower spiral, which covers a disc evenly with any number of them.
float lightShare() {
    const float GOLDEN_ANGLE = 2.39996;
    vec3 place = (worldToLight * vec4(worldPosition, 1.0)).xyz * 0.5 + 0.5;
    float depth = min(place.z, 1.0) - shadowBias;
    float hidden = 0.0;
    for (int i = 0; i < SHADOW_SAMPLES; ++i) {
        float angle = float(i) * GOLDEN_ANGLE;
        vec2 offset = vec2(cos(angle), sin(angle)) * sqrt((float(i) + 0.5) / float(SHADOW_SAMPLES));
        hidden += float(textureLod(SHADOW_MAP, place.xy + offset * shadowRange, 0.0).r < depth);
    }
    return 1.0 - shadowStrength * hidden / float(SHADOW_SAMPLES);
}
#else
float lightShare() { return 1.0; }
#endif

void main() {
    const float GLOSS = 50.0;
    const float GAMMA = 2.2;
    vec3 normal = normalize(worldNormal);
    vec3 halfway = normalize(toLight + normalize(eye - worldPosition));
    float share = lightShare();
    float light = min(ambient + share * diffuse * max(dot(normal, toLight), 0.0), 1.0);
    float highlight = share * specular * pow(max(dot(normal, halfway), 0.0), GLOSS);
    // Light adds up linearly, while colours are stored for a screen's gamma.
    fragment = vec4(min(surfaceColor() * pow(light, 1.0 / GAMMA) + highlight, 1.0), 1.0) * alpha;
})";

// Takes positions directly in clip space, where -1 to 1 spans the target, so it needs no matrix.
inline constexpr char COPY_VERTEX[] = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
out vec2 texturePosition;
void main() {
    texturePosition = uv;
    gl_Position = vec4(position, 0.0, 1.0);
})";

// The sampler's name is the one that GlRenderer::draw gives to unit 0. Texels pass through
// unchanged, so they must already be multiplied by their alpha to blend correctly.
inline constexpr char COPY_FRAGMENT[] = R"(
in vec2 texturePosition;
uniform sampler2D texture0;
out vec4 fragment;
void main() { fragment = texture(texture0, texturePosition); })";

} // namespace zoltary::shaders
