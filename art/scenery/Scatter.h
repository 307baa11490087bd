#pragma once

#include <functional>
#include <vector>

#include "art/mesh/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"

namespace kb::art {

struct ScatterArea {
    Vec2 clear{22, 13};  // Half the width and depth, around the origin, of what stays empty.
    float y = 0;
    float unit = 1;  // Scales the pieces and all their distances, for a game that is not about 40 by 22.
    std::uint64_t seed = 1;
};

// A band around the clear middle, and what is to stand in it.
struct ScatterBand {
    int count = 20;    // Fewer are placed if there is no room.
    float radius = 1;  // Of the ground that a piece covers at a scale of 1.
    Spread scale{0.85f, 1.25f};
    // From the clear middle. The usual view sees 16 out at 21:9; a low camera needs some large pieces up to 60.
    Spread distance{0, 16};
    float turn = 180;  // The most that a piece is turned either way.
};

// Fills the screen around a playfield with pieces that never overlap. Place the largest first.
// Those further out are coarser, and beyond 10 they cast no shadow.
//
//     const MeshBuilder mesh(12);  // Enough for a whole setting; the default detail costs about twice as much.
//     Scatter scatter(mesh, {.clear = {22, 13}});
//     scatter.Place({.count = 30, .radius = 1.8f}, [](const MeshBuilder& at, Generator&) { AddPine(at); });
class Scatter {
public:
    using Piece = std::function<void(const MeshBuilder& at, Generator& random)>;

    Scatter(MeshBuilder mesh, const ScatterArea& area);

    // Keeps later pieces off something placed by hand, or off a pond or a road.
    void Avoid(Vec2 centre, float radius);
    void Avoid(Outline outline);
    // Keeps later pieces on a shape, such as a lake for floes. An empty one frees them again.
    void KeepWithin(Outline outline);

    void Place(const ScatterBand& band, const Piece& piece);

private:
    struct Plot {
        Vec2 centre;
        float radius;
    };

    float DistanceOut(Vec2 point) const;
    bool IsFree(const Plot& plot) const;
    MeshBuilder DetailAt(float distance) const;

    MeshBuilder mesh_;
    ScatterArea area_;
    Generator random_;
    std::vector<Plot> taken_;
    std::vector<Outline> avoided_;
    Outline within_;
};

}  // namespace kb::art
