/*
 * Strews pieces around a clear rectangle by trial: Place draws a random spot, drops it unless it
 * fits the band and is free, and otherwise hands the piece a builder moved there. Accepted plots
 * also block later calls, so obstacles have to be registered before Place, and earlier bands get
 * the first choice of room. One generator serves all draws, so a change to one band shifts those
 * after it.
 */
#include "art/scenery/Scatter.h"

#include <algorithm>

#include "art/scenery/Layout.h"

namespace kb::art {
namespace {

constexpr int kTriesPerPiece = 40;
constexpr float kFurthestShadow = 10;
constexpr float kDistanceOfHalfDetail = 10;

}  // namespace

Scatter::Scatter(MeshBuilder mesh, const ScatterArea& area) : mesh_(std::move(mesh)), area_(area), random_(area.seed) {}

void Scatter::Avoid(Vec2 centre, float radius) {
    taken_.push_back({centre, radius});
}

void Scatter::Avoid(Outline outline) {
    avoided_.push_back(std::move(outline));
}

void Scatter::KeepWithin(Outline outline) {
    within_ = std::move(outline);
}

void Scatter::Place(const ScatterBand& band, const Piece& piece) {
    const Vec2 extent = area_.clear + band.distance.high * area_.unit;
    // Gives up after 40 tries a piece, so a crowded band ends up with fewer pieces instead of
    // looping for ever.
    for (int placed = 0, tries = 0; placed < band.count && tries < band.count * kTriesPerPiece; ++tries) {
        const Vec2 centre{random_.Float(-extent.x, extent.x), random_.Float(-extent.y, extent.y)};
        const float scale = random_.Float(band.scale.low, band.scale.high) * area_.unit;
        const Plot plot{centre, band.radius * scale};
        const float distance = DistanceOut(centre) / area_.unit;
        if (distance < band.distance.low || distance > band.distance.high || !IsFree(plot)) continue;

        const float heading = random_.Float(-band.turn, band.turn);
        piece(DetailAt(distance).At(Spot(OnGround(centre, area_.y), scale, heading)), random_);
        taken_.push_back(plot);
        ++placed;
    }
}

float Scatter::DistanceOut(Vec2 point) const {
    // With a clear area of (10, 5), the point (13, 9) is (3, 4) beyond it, a distance of 5. Inside
    // the area the result is 0.
    return Length(glm::max(glm::abs(point) - area_.clear, Vec2(0)));
}

bool Scatter::IsFree(const Plot& plot) const {
    const auto touchesPlot = [&](const Plot& other) {
        return Length(other.centre - plot.centre) < other.radius + plot.radius;
    };
    const auto touchesOutline = [&](const Outline& outline) {
        return DistanceOutside(outline, plot.centre) < plot.radius;
    };
    // An empty within_ means no limit and is tested first, as DistanceOutside would put the point
    // far outside it.
    return DistanceOut(plot.centre) >= plot.radius && std::none_of(taken_.begin(), taken_.end(), touchesPlot) &&
           std::none_of(avoided_.begin(), avoided_.end(), touchesOutline) &&
           (within_.empty() || DistanceOutside(within_, plot.centre) <= -plot.radius);
}

MeshBuilder Scatter::DetailAt(float distance) const {
    // A distance of 10 halves the detail, and 20 leaves 1 / (1 + 4), a fifth.
    const float far = distance / kDistanceOfHalfDetail;
    const MeshBuilder coarser = mesh_.WithDetail(mesh_.Detail() / (1 + far * far));
    return distance > kFurthestShadow ? coarser.WithoutShadow() : coarser;
}

}  // namespace kb::art
