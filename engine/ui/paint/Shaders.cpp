/*
 * Holds the one shader source that the canvas's programs are built from, and picks the program for
 * a draw. A bit set of features becomes a block of #define lines, which decide the parts of the
 * fragment shader that are compiled in. Use builds a combination when it first meets it, keeps it
 * in programs_ and makes it current.
 */
#include "engine/ui/paint/Shaders.h"

#include <string>

#include "engine/ui/paint/DrawList.h"

namespace kb::ui {
namespace {

// The attributes are the rows of Vertex.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 aClip;
layout(location = 1) in vec4 aPoint;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aEdge;
layout(location = 6) in vec4 aShine;
out vec2 local, uv;
out vec4 tint;
flat out vec4 outlineColor, shape, edge, shine;

void main() {
    gl_Position = aClip;
    local = aPoint.xy;
    uv = aPoint.zw;
    tint = aColor;
    outlineColor = vec4(aOutlineColor.rgb * aOutlineColor.a, aOutlineColor.a);
    shape = aShape;
    edge = aEdge;
    shine = aShine;
})";

// Distances are negative inside a shape. Coverage turns one into 0 to 1, with 0.5 right on the
// edge; at an edge.x of 2 it reaches 0 a quarter unit outside. A filled bar is the overlap of the
// shape and a copy moved left: with a half-width of 40 and an edge.w of 0.25 the copy moves by 60,
// so 20 of the 80 remain. The tint is premultiplied first, since the later steps blend
// premultiplied colours.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 local, uv;
in vec4 tint;
flat in vec4 outlineColor, shape, edge, shine;
out vec4 color;

float DistanceOutside(vec2 point) {
    vec2 corner = abs(point) - shape.xy + shape.z;
    return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - shape.z;
}

float Coverage(float outside) {
    float ramp = clamp(0.5 - outside * edge.x, 0.0, 1.0);
    return mix(ramp, ramp * ramp * (3.0 - 2.0 * ramp), edge.z);
}

void main() {
    color = clamp(tint, 0.0, 1.0);
    color.rgb *= color.a;
#ifdef LETTERED
    color *= Coverage(edge.y - textureLod(picture, uv, 0.0).r);
#endif
#ifdef TEXTURED
    color *= texture(picture, uv, -0.3);
#endif
#ifdef SHAPED
    float outside = DistanceOutside(local);
  #ifdef BAR_FILLED
    outside = max(outside, DistanceOutside(local + vec2(2.0 * shape.x * (1.0 - edge.w), 0.0)));
  #endif
    float inner = Coverage(outside + shape.w);
    color = color * inner + outlineColor * (Coverage(outside) - inner);
  #ifdef CIRCLE_FILLED
    float fromTop = 3.14159265 + atan(-local.x, -local.y);
    color *= Coverage((fromTop - edge.w * 6.2831853) * length(local));
  #endif
#endif
#ifdef SHINING
    float band = 1.0 - smoothstep(0.4, 1.0, abs(local.x - 0.5 * local.y - shine.x) / shine.y);
    color.rgb = mix(color.rgb, color.aaa, band * shine.z);
#endif
})";

// BAR_FILLED and CIRCLE_FILLED stand inside the SHAPED block, so their bits do nothing unless
// kShaped is set too.
std::string DefinesFor(unsigned features) {
    std::string defines;
    if (features & feature::kTextured) defines += "#define TEXTURED\n";
    if (features & feature::kShaped) defines += "#define SHAPED\n";
    if (features & feature::kBarFilled) defines += "#define BAR_FILLED\n";
    if (features & feature::kCircleFilled) defines += "#define CIRCLE_FILLED\n";
    if (features & feature::kShining) defines += "#define SHINING\n";
    if (features & feature::kLettered) defines += "#define LETTERED\n";
    return defines;
}

}  // namespace

void Shaders::Use(unsigned features) {
    // Looked up first, because try_emplace alone would build the define string at every call, even
    // for a known program.
    if (!programs_.contains(features)) {
        programs_.try_emplace(features, kVertexShader, kFragmentShader, DefinesFor(features));
    }
    programs_.at(features).Use();
}

}  // namespace kb::ui
