#pragma once

#include <array>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace kb::ui {

// Each combination is a shader of its own, so that no pixel pays for what it does not use.
namespace feature {
inline constexpr unsigned kTextured = 1 << 0;
inline constexpr unsigned kShaped = 1 << 1;
inline constexpr unsigned kBarFilled = 1 << 2;  // Both fills need kShaped.
inline constexpr unsigned kCircleFilled = 1 << 3;
inline constexpr unsigned kShining = 1 << 4;
inline constexpr unsigned kLettered = 1 << 5;
}  // namespace feature

struct Brush {
    unsigned features = 0;
    unsigned texture = 0;
    bool tiled = false;

    bool operator==(const Brush&) const = default;
};

// Seven vec4 attributes. Lengths are in the element's own units.
struct Vertex {
    Vec4 clip;
    Vec2 local;
    Vec2 uv;
    Color color;
    Color outlineColor;
    struct {
        Vec2 halfSize;
        float radius = 0;
        float outlineWidth = 0;
    } shape;
    struct {
        float sharpness = 0;  // The slope of the coverage at an edge.
        float level = 0;      // A letter's edge in its distance field.
        float softened = 0;
        float fillAmount = 0;
    } edge;
    struct {
        float position = 0;
        float halfWidth = 0;
        float brightness = 0;
        float padding = 0;
    } shine;
};

// Corners in order around it.
using Quad = std::array<Vertex, 4>;

// Gathers quads into few batches: one joins an earlier batch of its brush if nothing added since lies in its way.
class DrawList {
public:
    struct Box {
        Vec2 low;
        Vec2 high;

        bool Overlaps(const Box& other) const;
    };

    struct Batch {
        Brush brush;
        std::vector<Vertex> triangles;
        std::vector<Box> boxes;
    };

    // Quads that are added together stay in their order. What lies off the screen is dropped.
    void Add(const Brush& brush, const std::vector<Quad>& quads);
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    Batch& BatchFor(const Brush& brush, const Box& box);

    std::vector<Batch> batches_;
};

}  // namespace kb::ui
