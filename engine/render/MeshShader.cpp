/*
 * Generates and compiles one GLSL program for each ShaderVariant, with the variant's fields turned
 * into preprocessor constants. The vertex stage finds its placement in a texture from the batch,
 * instance and part numbers, then moves the vertex into the world. Depth-only programs stop there
 * and project it for the sun. The others light the surface per pixel if gloss or lamps need it, or
 * else work out finished colours per vertex and let the fragment stage blend them by shadow.
 */
#include "engine/render/MeshShader.h"

#include <fmt/core.h>

#include <string>

#include "engine/render/Lighting.h"

namespace kb::render {
namespace {

// Both stages get this text. The uniform block must match the C++ Lighting byte for byte, since
// that struct is uploaded whole; each vec3 is followed by a scalar that fills its 16 bytes.
// Sunlight reaches a little past the horizon: a surface edge-on to the sun still gets 0.15 / 1.15,
// about 0.13. Develop leaves light below toneKnee as it is and bends the rest towards toneKnee +
// 0.2, meeting the straight part at the same slope: with a knee of 0.8, a light of 1.0 becomes
// about 0.93. Gamma comes last.
constexpr const char* kShared = R"(
precision highp int;

// Without gloss or lamps a surface has just two colours, sunlit and shaded, which its vertices can work out.
#define PER_PIXEL (GLOSS == 1 || LAMPS == 1)

layout(std140) uniform Lighting {
    mat4 viewProjection;
    mat4 sunProjection;
    vec4 eye;
    vec3 towardSun;
    float shadowLift;
    vec3 sun;
    float shadowBlur;
    vec3 sky;
    float toneKnee;
    vec3 ground;
    int lampCount;
    vec4 lampPlaces[MOST_LAMPS];
    vec4 lampColors[MOST_LAMPS];
};

float Sunlight(vec3 normal) {
    return clamp((dot(normal, towardSun) + 0.15) / 1.15, 0.0, 1.0);
}

// The less sun there is, the more the colour is multiplied by its own hue: shade stays saturated.
vec3 Diffuse(vec3 albedo, vec3 normal, float sunlight) {
    vec3 hue = albedo * (1.0 / max(max(albedo.r, albedo.g), max(albedo.b, 0.001)));
    vec3 ambient = mix(ground, sky, normal.y * 0.5 + 0.5) * mix(vec3(1.0), hue, 0.4 * (1.0 - sunlight));
    return albedo * (ambient + sun * sunlight);
}

vec3 Develop(vec3 light, vec3 albedo, float glow) {
    light = mix(light, albedo * 1.15, glow);
    light = min(light, toneKnee) + 0.2 - 0.2 * exp(min(toneKnee - light, 0.0) * 5.0);
    return pow(max(light, 1e-6), vec3(1.0 / 2.2));
}
)";

// The vertex stage writes what the fragment stage reads, so one text declares both sides and they
// cannot drift apart. Without per-pixel lighting the colours are already developed here, and a
// variant without shadows needs only the sunlit one.
constexpr const char* kVaryings = R"(
#if DEPTH_ONLY == 0
#if SHADOW_TAPS > 0
VARYING vec3 vShadowPoint;
#endif
#if PER_PIXEL
VARYING vec4 vAlbedo;
VARYING vec4 vNormalGloss;
VARYING vec4 vPositionGlow;
#else
VARYING vec4 vSunlit;
#if SHADOW_TAPS > 0
VARYING vec3 vShaded;
#endif
#endif
#endif
)";

// With a first placement of 250 and 3 parts, part 1 of instance 2 reads placement 250 + 2 * 3 + 1
// = 257. At 7 row bits that is row 2, column 1, whose four texels start at x = 4. The first three
// texels are the rows of the matrix. The fourth is the tint, whose w packs two values: its whole
// part is glow in 255ths and its fraction is half the alpha, so 51.5 means a glow of 0.2 and an
// alpha of 1. A negative determinant means a mirrored placement, which would turn the normal
// inwards, hence the sign.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aTraits;  // Gloss, glow, tint, part.
uniform highp sampler2D uPlacements;
uniform ivec2 uBatch;  // The first placement, and how many each instance has.

void main() {
    int index = uBatch.x + gl_InstanceID * uBatch.y + int(aTraits.w * 255.0 + 0.5);
    ivec2 texel = ivec2((index & ((1 << ROW_BITS) - 1)) * 4, index >> ROW_BITS);
    vec4 x = texelFetch(uPlacements, texel, 0);
    vec4 y = texelFetch(uPlacements, texel + ivec2(1, 0), 0);
    vec4 z = texelFetch(uPlacements, texel + ivec2(2, 0), 0);
    vec3 position = vec4(aPosition, 1.0) * mat3x4(x, y, z);
#if DEPTH_ONLY == 1
    gl_Position = sunProjection * vec4(position, 1.0);
#else
    gl_Position = viewProjection * vec4(position, 1.0);

    // The cofactors turn a normal as the inverse transpose does, but survive a scale of zero.
    mat3 cofactors = mat3(cross(y.xyz, z.xyz), cross(z.xyz, x.xyz), cross(x.xyz, y.xyz));
    vec3 normal = aNormal * cofactors;
    normal *= inversesqrt(max(dot(normal, normal), 1e-30)) * (dot(x.xyz, cofactors[0]) < 0.0 ? -1.0 : 1.0);

    vec4 paint = texelFetch(uPlacements, texel + ivec2(3, 0), 0);
    vec3 albedo = aColor.rgb * mix(vec3(1.0), paint.rgb, aTraits.z);
    float alpha = aColor.a * fract(paint.w) * 2.0;
    float glow = min(aTraits.y + floor(paint.w) / 255.0, 1.0);

#if SHADOW_TAPS > 0
    vShadowPoint = (sunProjection * vec4(position + normal * shadowLift, 1.0)).xyz * 0.5 + 0.5;
#endif
#if PER_PIXEL
    vAlbedo = vec4(albedo, alpha);
    vNormalGloss = vec4(normal, aTraits.x);
    vPositionGlow = vec4(position, glow);
#else
    vSunlit = vec4(Develop(Diffuse(albedo, normal, Sunlight(normal)), albedo, glow), alpha);
#if SHADOW_TAPS > 0
    vShaded = Develop(Diffuse(albedo, normal, 0.0), albedo, glow);
#endif
#endif
#endif
}
)";

// The square root spreads the shadow taps evenly over the disc's area; without it they would crowd
// the middle. In Shine, an eye.w of 1 makes eye a point to look from, and 0 makes it one direction
// for the whole scene. A lamp's w is its reach: fade falls to exactly zero there, so light ends
// without an edge. Lamps are not tested for shadow; only sun and highlight are multiplied by
// Sunshine.
constexpr const char* kFragment = R"(
#if DEPTH_ONLY == 1
void main() {}
#else
uniform highp sampler2DShadow uShadows;
out vec4 fragment;

// From 0 in shadow to 1 in the sun. The taps lie on a sunflower spiral, and the hardware smooths each one.
float Sunshine() {
#if SHADOW_TAPS == 0
    return 1.0;
#else
    float sum = 0.0;
    for (int i = 0; i < SHADOW_TAPS; ++i) {
        float turn = float(i) * 2.39996;
        vec2 offset = vec2(cos(turn), sin(turn)) * sqrt((float(i) + 0.5) / float(SHADOW_TAPS));
        sum += texture(uShadows, vShadowPoint + vec3(offset * shadowBlur, 0.0));
    }
    return sum / float(SHADOW_TAPS);
#endif
}

vec3 Shine(vec3 position, vec3 normal, float sunshine) {
    vec3 view = normalize(eye.xyz - position * eye.w);
    float highlight = pow(max(dot(normal, normalize(towardSun + view)), 1e-3), 40.0);
    float edge = 1.0 - max(dot(normal, view), 0.0);
    return 0.22 * sunshine * highlight * vec3(1.0, 0.95, 0.85) +
           0.30 * edge * edge * edge * (0.6 + 0.4 * normal.y) * vec3(0.8, 0.9, 1.0);
}

vec3 Lamplight(vec3 position, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < lampCount; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - position;
        float squared = dot(toLamp, toLamp) + 1e-4;
        float fade = max(1.0 - squared / (lampPlaces[i].w * lampPlaces[i].w), 0.0);
        float facing = max(dot(normal, toLamp) * inversesqrt(squared) * 0.7 + 0.3, 0.0);
        sum += lampColors[i].rgb * (facing * fade / (1.0 + squared));
    }
    return sum;
}

void main() {
#if PER_PIXEL
    vec3 normal = normalize(vNormalGloss.xyz);
    float sunshine = Sunshine();
    vec3 light = Diffuse(vAlbedo.rgb, normal, Sunlight(normal) * sunshine);
#if GLOSS == 1
    light += vNormalGloss.w * Shine(vPositionGlow.xyz, normal, sunshine);
#endif
#if LAMPS == 1
    light += vAlbedo.rgb * Lamplight(vPositionGlow.xyz, normal);
#endif
    fragment = vec4(Develop(light, vAlbedo.rgb, vPositionGlow.w), vAlbedo.a);
#elif SHADOW_TAPS > 0
    fragment = vec4(mix(vShaded, vSunlit.rgb, Sunshine()), vSunlit.a);
#else
    fragment = vSunlit;
#endif
}
#endif
)";

// The :d matters for the flags: a bool would otherwise print as true or false, which the shaders'
// comparisons with 0 and 1 cannot use.
std::string Defines(ShaderVariant variant) {
    return fmt::format(
        "#define DEPTH_ONLY {:d}\n#define GLOSS {:d}\n#define LAMPS {:d}\n#define SHADOW_TAPS {}\n"
        "#define MOST_LAMPS {}\n#define ROW_BITS {}\n",
        variant.depthOnly, variant.gloss, variant.lamps, variant.shadowTaps, Lighting::kMostLamps,
        MeshShader::kRowBits);
}

std::string Stage(const char* varyingKeyword, const char* body) {
    return fmt::format("#define VARYING {}\n{}{}{}", varyingKeyword, kShared, kVaryings, body);
}

}  // namespace

MeshShader::MeshShader(ShaderVariant variant)
    : program_(Stage("out", kVertex), Stage("in", kFragment), Defines(variant)), batch_(program_.Uniform("uBatch")) {
    // glUniform1i writes to the current program, so this comes first. Sampler units and the block
    // binding stay with the program, so setting them once is enough.
    program_.Use();
    glUniformBlockBinding(program_.Name(), glGetUniformBlockIndex(program_.Name(), "Lighting"), kLightingBinding);
    glUniform1i(program_.Uniform("uPlacements"), kPlacementUnit);
    glUniform1i(program_.Uniform("uShadows"), kShadowUnit);
}

// Batches that share a variant share its program, so uBatch has to be set again for each draw.
void MeshShader::Use(int firstPlacement, int partCount) const {
    program_.Use();
    glUniform2i(batch_, firstPlacement, partCount);
}

}  // namespace kb::render
