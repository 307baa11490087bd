// The shapes of MeshBuilder that are made of rings.
#include <algorithm>
#include <cmath>

#include "art/mesh/MeshBuilder.h"
#include "art/mesh/Surface.h"

namespace kb::art {
namespace {

// About 45.6 degrees, so a 45 degree chamfer in a lathe profile is still shaded smoothly.
constexpr float kCosineOfCrease = 0.7f;
constexpr float kNarrowestBevelInPixels = 0.5f;

// A point of a profile, as (radius, y).
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

// Exact at the quarter turns, so that poles close.
Vec2 Direction(float degrees) {
    // In floats the cosine of 90 degrees isn't quite zero, which would leave a tiny ring at the
    // pole instead of a single point.
    const Vec2 direction{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
    return {std::abs(direction.x) < 1e-6f ? 0 : direction.x, std::abs(direction.y) < 1e-6f ? 0 : direction.y};
}

// The right-hand side of the direction. A profile that climbs faces away from the axis, and one
// that runs inwards faces up.
Vec2 Outwards(Vec2 along) {
    return Normalized(Vec2{along.y, -along.x});
}

Vec3 Around(Vec2 profile, Vec2 direction) {
    return {profile.x * direction.x, profile.y, profile.x * direction.y};
}

// Includes both ends, so it yields segments + 1 points. `segments` must be at least 1, which
// Surface::Segments guarantees.
Profile Arc(Vec2 centre, float radius, float from, float to, int segments) {
    Profile arc;
    for (int i = 0; i <= segments; ++i) {
        const Vec2 normal = Direction(from + (to - from) * i / segments);
        arc.push_back({centre + normal * radius, normal});
    }
    return arc;
}

// Turns a profile about the y axis. All rings have the same number of points, chosen for the
// widest one, because JoinRings pairs them by index. The profile must run from bottom to top along
// its outer side to face outwards.
void Revolve(Surface& surface, const Profile& profile) {
    float widest = 0;
    for (const ProfilePoint& point : profile) widest = std::max(widest, point.position.x);
    const Outline circle = Circle(1, surface.Segments(widest));
    const int first = surface.NextIndex();
    for (const ProfilePoint& point : profile) {
        for (const Vec2& around : circle)
            surface.AddPoint(Around(point.position, around), Around(point.normal, around));
    }
    surface.JoinRings(first, static_cast<int>(circle.size()));
}

// Rounds a corner off, from `reach.x` before it to `reach.y` after it.
void AddCorner(Profile& profile, Vec2 before, Vec2 corner, Vec2 after, Vec2 reach, int segments) {
    const Vec2 in = Normalized(corner - before), out = Normalized(after - corner);
    const Vec2 start = corner - in * reach.x, end = corner + out * reach.y;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        // A quadratic curve that is pulled towards the corner, with the normal turning from one
        // side's to the other's. With both reaches 0 the points all fall on the corner and only
        // the normals differ, which shades it as a hard edge.
        profile.push_back({Lerp(Lerp(start, corner, t), Lerp(corner, end, t), t), Outwards(Lerp(in, out, t))});
    }
}

// One run of a tube, without sharp bends.
void AddTube(Surface& surface, const std::vector<Vec3>& points, float radius) {
    const Outline circle = Circle(1, surface.Segments(radius));
    const int capSegments = std::max(2, surface.Segments(radius, 90));
    const int first = surface.NextIndex(), last = static_cast<int>(points.size()) - 1;
    Vec3 across = kZero;
    for (int i = 0; i <= last; ++i) {
        // The sum points midway between the two pieces that meet here. At an end one difference is
        // zero and adds nothing.
        const Vec3 along = Normalized(Normalized(points[std::min(i + 1, last)] - points[i]) +
                                      Normalized(points[i] - points[std::max(i - 1, 0)]));
        // Starts from an axis that can't be nearly parallel to the tube, since the next line would
        // leave almost nothing of such a one.
        if (i == 0) across = std::abs(along.x) < 0.9f ? kRight : kUp;
        // Carries the previous ring's direction over, less its part along the tube. Choosing a new
        // one for each ring could twist the surface between them.
        across = Normalized(across - along * Dot(across, along));
        const glm::mat3 frame(across, along, Cross(across, along));
        // The first point gets the rings of a half sphere up to its equator, the last gets those
        // from its equator on, and points between get one ring. With 2 cap segments, three points
        // make 3 + 1 + 3 rings.
        for (int step = i == 0 ? -capSegments : 0; step <= (i == last ? capSegments : 0); ++step) {
            const Vec2 latitude = Direction(90.0f * step / capSegments);
            for (const Vec2& around : circle) {
                const Vec3 normal = frame * Around(latitude, around);
                surface.AddPoint(points[i] + normal * radius, normal);
            }
        }
    }
    surface.JoinRings(first, static_cast<int>(circle.size()));
}

}  // namespace

void MeshBuilder::Box(Vec3 size, float bevel, Paint paint, const Pose& pose) const {
    Surface surface = Begin(paint, pose);
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    // Too small to see. At 0 each corner's points coincide and AddTriangle drops what lies between
    // them, leaving hard edges.
    if (surface.Pixels(bevel) < kNarrowestBevelInPixels) bevel = 0;
    // The eighths of a sphere, pulled apart to the corners.
    const Vec3 core = size / 2.0f - bevel;
    const int segments = surface.Segments(bevel, 90), perCorner = segments + 1, first = surface.NextIndex();
    for (int row = 0; row < 2 * perCorner; ++row) {
        const int half = row / perCorner;
        // Subtracting `half` repeats the equator, once for the lower corners and once for the
        // upper ones, and the upright sides stretch between the two. Two segments give latitudes
        // -90, -45, 0, 0, 45 and 90. The columns repeat each quarter turn in the same way.
        const Vec2 latitude = Direction(90.0f * (row - half) / segments - 90);
        for (int column = 0; column < 4 * perCorner; ++column) {
            const int quarter = column / perCorner;
            // The quarters go round from +x towards +z, so their signs for (x, z) are (1, 1), (-1,
            // 1), (-1, -1) and (1, -1).
            const Vec3 corner{quarter % 3 == 0 ? 1 : -1, half ? 1 : -1, quarter < 2 ? 1 : -1};
            const Vec3 normal = Around(latitude, Direction(90.0f * (column - quarter) / segments));
            surface.AddPoint(corner * core + normal * bevel, normal);
        }
    }
    surface.JoinRings(first, 4 * perCorner);
    const int top = surface.NextIndex() - 4 * perCorner;
    // The first and last rings have shrunk to one position per corner, `perCorner` indices apart.
    // Two triangles close each of these rectangles, in opposite orders so that one faces down and
    // the other up.
    for (const int corner : {1, 2}) {
        surface.AddTriangle(first, first + corner * perCorner, first + (corner + 1) * perCorner);
        surface.AddTriangle(top, top + (corner + 1) * perCorner, top + corner * perCorner);
    }
}

void MeshBuilder::Sphere(float radius, Paint paint, const Pose& pose) const {
    Ellipsoid(Vec3(radius), paint, pose);
}

void MeshBuilder::Ellipsoid(Vec3 radii, Paint paint, const Pose& pose) const {
    // The radii go into the scale of a unit sphere. Surface includes that scale in its pixel size,
    // so Segments(1) still suits the real size.
    Surface surface = Begin(paint, {pose.position, pose.euler, pose.scale * radii});
    Revolve(surface, Arc({0, 0}, 1, -90, 90, surface.Segments(1, 180)));
}

void MeshBuilder::Cap(Vec3 radii, Vec3 direction, float spread, Paint paint, const Pose& pose) const {
    // The quarter turn takes the pole from y to z, and the look rotation takes it on to
    // `direction`. This happens inside the scale by `radii`, so the cap follows an ellipsoid of
    // the same radii.
    const Vec3 euler = ToEuler(LookRotation(direction) * FromEuler({90, 0, 0}));
    Surface surface = At({pose.position, pose.euler, pose.scale * radii}).Finer(2).Begin(paint, {.euler = euler});
    Profile profile = Arc({0, 0}, 1, 90 - spread, 90, surface.Segments(1, spread));
    const ProfilePoint rim = profile.front();
    // Lifts the shell off the unit sphere, by 1.06 at the pole and 1.01 at the rim. Halfway out to
    // the rim's radius the factor is 1.0475.
    for (ProfilePoint& point : profile)
        point.position *= Lerp(1.06f, 1.01f, std::pow(point.normal.x / rim.normal.x, 2.0f));
    // Adds the shell's edge, from just under the sphere at 0.94 up to the lifted rim. The rim
    // point is repeated with the edge's own normal to keep that fold sharp.
    profile.insert(profile.begin(),
                   {{rim.position * 0.94f, Outwards(rim.normal)}, {profile[0].position, Outwards(rim.normal)}});
    Revolve(surface, profile);
}

void MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, Paint paint) const {
    Chain({from, to}, radius, paint);
}

// Splits the path into runs at its sharp bends and draws a tube for each run. An empty path draws
// nothing, and one whose points all coincide becomes a sphere.
void MeshBuilder::Chain(const std::vector<Vec3>& points, float radius, Paint paint) const {
    Surface surface = Begin(paint, {});
    std::vector<Vec3> run;
    for (const Vec3& point : points) {
        // A repeated point would give neither the angle test nor the tube a direction.
        if (!run.empty() && Normalized(point - run.back()) == kZero) continue;
        // A tube would pinch at a sharp bend; two round ends make an elbow.
        if (run.size() > 1 && AngleBetween(run.back() - run[run.size() - 2], point - run.back()) > 50) {
            AddTube(surface, run, radius);
            // Keeps the bend's point as the start of the next run, so both tubes have a round end
            // there.
            run.erase(run.begin(), run.end() - 1);
        }
        run.push_back(point);
    }
    if (run.size() > 1) AddTube(surface, run, radius);
    if (run.size() == 1) Sphere(radius, paint, {run[0]});
}

void MeshBuilder::Cone(float bottomRadius, float topRadius, float height, float bevel, Paint paint,
                       const Pose& pose) const {
    Surface surface = Begin(paint, pose);
    if (surface.Pixels(bevel) < kNarrowestBevelInPixels) bevel = 0;
    const Vec2 bottom{bottomRadius, -height / 2}, top{topRadius, height / 2};
    // Each rounding gets less than half the side, so they never meet: a side of length 1 with
    // bevel 0.6 gives 0.48 to each and leaves 0.04 straight.
    const float alongSide = std::min(bevel, Length(top - bottom) * 0.48f);
    const int segments = surface.Segments(bevel, 90);
    Profile profile{{{0, bottom.y}, {0, -1}}};
    // The -1 only sets an outward direction. The axis itself would give none at a radius of 0.
    AddCorner(profile, {-1, bottom.y}, bottom, top, {std::min(bevel, bottomRadius), alongSide}, segments);
    AddCorner(profile, bottom, top, {-1, top.y}, {alongSide, std::min(bevel, topRadius)}, segments);
    profile.push_back({{0, top.y}, {0, 1}});
    Revolve(surface, profile);
}

void MeshBuilder::Cylinder(float radius, float height, Paint paint, const Pose& pose) const {
    Cone(radius, radius, height, std::min(radius, height) * 0.3f, paint, pose);
}

void MeshBuilder::Torus(float radius, float thickness, Paint paint, const Pose& pose, float arc) const {
    Surface surface = Begin(paint, pose);
    // A closed ring is a circular profile turned about the axis. A partial one needs the round
    // ends of a tube.
    if (arc >= 360) return Revolve(surface, Arc({radius, 0}, thickness, 0, 360, surface.Segments(thickness)));
    std::vector<Vec3> points;
    // The outer rim sets the number of pieces, as its corners show most.
    for (const ProfilePoint& point : Arc({0, 0}, radius, 0, arc, surface.Segments(radius + thickness, arc))) {
        points.push_back({point.position.x, 0, point.position.y});
    }
    AddTube(surface, points, thickness);
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, Paint paint, const Pose& pose) const {
    Profile shaded;
    for (size_t i = 0; i < profile.size(); ++i) {
        // At the first and last points one of the two differences is zero, so the normal comes
        // from the other side alone.
        const Vec2 in = Outwards(profile[i] - profile[i > 0 ? i - 1 : i]);
        const Vec2 out = Outwards(profile[std::min(i + 1, profile.size() - 1)] - profile[i]);
        const bool isCrease = in != Vec2(0) && out != Vec2(0) && glm::dot(in, out) < kCosineOfCrease;
        // A crease is written twice at one position, each time with the normal of its own side.
        if (isCrease) shaded.push_back({profile[i], in});
        shaded.push_back({profile[i], isCrease ? out : Normalized(in + out)});
    }
    Surface surface = Begin(paint, pose);
    Revolve(surface, shaded);
}

void MeshBuilder::Drape(float hemRadius, float topRadius, float height, Paint paint, const Pose& pose) const {
    Surface surface = Begin(paint, pose);
    // Rounds to a multiple of three so that the notches, at every third point, stay evenly spaced
    // where the circle closes: 16 segments become 24 points.
    const Outline circle = Circle(1, (surface.Segments(hemRadius) + 1) / 2 * 3);
    const Vec2 hem{hemRadius, 0}, top{topRadius, height}, slope = top - hem, out = Outwards(slope);
    // Tucks an extra ring below the hem and in towards the axis, which gives the cloth a
    // turned-under edge.
    const Profile profile{{hem - slope * 0.12f - out * (0.2f * height), Normalized(out - Normalized(slope) * 1.5f)},
                          {hem, out},
                          {top, Normalized(out + Vec2{0, 0.5f})}};
    const int first = surface.NextIndex();
    for (const ProfilePoint& point : profile) {
        for (size_t i = 0; i < circle.size(); ++i) {
            // Lifts the tucked ring and the hem together, so the edge keeps its depth in the
            // notches. The top ring stays level.
            const bool isNotch = i % 3 == 0 && &point != &profile.back();
            const Vec2 position = point.position + slope * (isNotch ? 0.17f : 0.0f);
            surface.AddPoint(Around(position, circle[i]), Around(point.normal, circle[i]));
        }
    }
    surface.JoinRings(first, static_cast<int>(circle.size()));
}

void MeshBuilder::Ring(float innerRadius, float outerRadius, Paint paint, const Pose& pose) const {
    // Running from the outer radius to the inner one makes the flat ring face up.
    WithoutShadow().Lathe({{outerRadius, 0}, {innerRadius, 0}}, paint, pose);
}

void MeshBuilder::Disc(float radius, Paint paint, const Pose& pose) const {
    Ring(0, radius, paint, pose);
}

void MeshBuilder::Halo(float radius, Paint centre, Paint rim, const Pose& pose) const {
    Surface surface = WithoutShadow().Begin(rim, pose);
    const Outline circle = Circle(radius, surface.Segments(radius));
    const int first = surface.NextIndex(), count = static_cast<int>(circle.size());
    for (const Vec2& point : circle) surface.AddPoint({point.x, 0, point.y}, kUp);
    // Affects only points added from here on. The rim keeps its own paint, and the triangles blend
    // from the middle to it.
    surface.SetPaint(centre);
    const int middle = surface.AddPoint(kZero, kUp);
    for (int i = 0; i < count; ++i) surface.AddTriangle(first + i, middle, first + (i + 1) % count);
}

}  // namespace kb::art
