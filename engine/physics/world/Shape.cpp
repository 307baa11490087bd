/*
 * Turns a collider's geometry into a Bullet shape and answers casts, closest points and inertia
 * from it. FollowCollider compares the collider with what was last taken over, rebuilds the form
 * if the geometry differs, then places it; Carry moves it within a step, and AcceptTransform later
 * takes in the transform without marking a change. Rebuild must come before Place, whose pose and
 * bounds depend on the new form and centre. A mesh may have no form, so check IsEmpty() before a
 * cast or UnitInertia.
 */
#include "engine/physics/world/Shape.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>

namespace kb::physics {
namespace {

using Kind = Geometry::Kind;

constexpr float kHullMargin = 0.005f;

// The stretch of the ray that lies in the box, as two distances.
std::optional<Vec2> Crossing(const Ray& ray, float length, const Bounds& box) {
    // Each axis narrows the span to where the ray is between that axis's two faces. From x = -5
    // along +x with length 10, a box from -1 to 1 gives 4 to 6. An origin inside the box leaves
    // the start at 0.
    Vec2 span{0, length};
    for (int axis = 0; axis < 3; ++axis) {
        const float toLow = box.low[axis] - ray.origin[axis], toHigh = box.high[axis] - ray.origin[axis];
        const float pace = ray.direction[axis];
        if (pace == 0) {
            // A ray parallel to these faces is between them all the way or not at all, and there
            // is no pace to divide by.
            if (toLow > 0 || toHigh < 0) return {};
            continue;
        }
        span.x = std::max(span.x, std::min(toLow / pace, toHigh / pace));
        span.y = std::min(span.y, std::max(toLow / pace, toHigh / pace));
        if (span.x >= span.y) return {};
    }
    return span;
}

// Where a ray enters a box of the given half extent about the origin, along the box's own axes; none for a ray that
// starts inside it.
std::optional<std::pair<float, Vec3>> EntryIntoBox(const Ray& ray, float length, Vec3 half) {
    float entry = 0, exit = length;
    Vec3 normal = kZero;
    for (int axis = 0; axis < 3; ++axis) {
        const float pace = ray.direction[axis], start = ray.origin[axis];
        if (pace == 0) {
            if (start < -half[axis] || start > half[axis]) return {};
            continue;
        }
        float near = (-half[axis] - start) / pace, far = (half[axis] - start) / pace;
        float side = -1;
        if (near > far) {
            std::swap(near, far);
            side = 1;
        }
        // The last face crossed on the way in is the one hit, so the normal is overwritten. With
        // half 1, a start at x = -3 and direction +x, near is 2 and the normal is -x.
        if (near > entry) {
            entry = near;
            normal = kZero;
            normal[axis] = side;
        }
        exit = std::min(exit, far);
        if (entry > exit) return {};
    }
    // No face was crossed on the way in, so the ray begins inside the box or on its surface.
    if (normal == kZero) return {};
    return std::pair{entry, normal};
}

}  // namespace

// What is made of a mesh once, whatever the scale.
struct Shape::MeshData {
    MeshData(const Mesh& mesh, Kind kind) { kind == Kind::Hull ? FindCorners(mesh) : SortTriangles(mesh); }

    void FindCorners(const Mesh& mesh) {
        btConvexHullShape cloud;
        // Supporting vertices include the margin, so any margin here would push the corners out
        // from the mesh.
        cloud.setMargin(0);
        for (const Vertex& vertex : mesh.vertices) cloud.addPoint(ToBullet(vertex.position), false);
        btShapeHull hull(&cloud);
        hull.buildHull(0, /*highres=*/1);
        for (int i = 0; i < hull.numVertices(); ++i) corners.push_back(FromBullet(hull.getVertexPointer()[i]));
    }

    void SortTriangles(const Mesh& mesh) {
        const auto corner = [&](std::size_t i) { return ToBullet(mesh.vertices[mesh.indices[i]].position); };
        // A tail of one or two indices is dropped: 7 indices give two triangles.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        }
        tree = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    }

    std::vector<Vec3> corners;
    // The tree keeps a pointer to these, so they are declared before it and destroyed after it.
    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

Shape::Shape(Collider& owner) : collider(owner) {}
Shape::~Shape() = default;

void Shape::FollowCollider() {
    const Geometry geometry = collider.ScaledGeometry();
    const Transform& transform = collider.transform();
    const Placement placement{transform.Position(), transform.Rotation()};
    // Compared with seen_, not placement_, so that a pose given by Carry is not mistaken for a
    // change by the game.
    if (geometry == geometry_ && placement == seen_) return;
    if (geometry != geometry_) Rebuild(geometry);
    Place(seen_ = placement);
    changed = true;
}

// Keeps the shape rigid with its body: the offset from the body turns with it. After a quarter
// turn about z, an offset of (1, 0, 0) becomes (0, 1, 0). seen_ stays as it was until
// AcceptTransform.
void Shape::Carry(const Placement& from, const Placement& to) {
    const Quat turn = to.rotation * glm::conjugate(from.rotation);
    Place({to.position + turn * (placement_.position - from.position), turn * placement_.rotation});
}

void Shape::AcceptTransform() {
    seen_ = {collider.transform().Position(), collider.transform().Rotation()};
    // Skipping an equal pose leaves poseCount alone, so pairs have no cause to look again.
    if (seen_ != placement_) Place(seen_);
}

// Bullet's own scaling never recovers from a zero, so each new size gets a new shape.
void Shape::Rebuild(const Geometry& geometry) {
    // Dropped first, because a scaled mesh form points to the tree in meshData_, which may be
    // replaced next.
    form_.reset();
    if (geometry.mesh != geometry_.mesh || geometry.kind != geometry_.kind) {
        const bool hasTriangles = geometry.mesh && geometry.mesh->TriangleCount() > 0;
        meshData_ = hasTriangles ? std::make_unique<MeshData>(*geometry.mesh, geometry.kind) : nullptr;
    }
    geometry_ = geometry;
    form_ = MakeForm();
    ++formCount;
    if (!form_) return;
    collidable_.setCollisionShape(form_.get());
    btVector3 low, high;
    form_->getAabb(btTransform::getIdentity(), low, high);
    localBounds_ = {FromBullet(low), FromBullet(high)};
}

std::unique_ptr<btCollisionShape> Shape::MakeForm() const {
    const Vec3 size = geometry_.size;
    switch (geometry_.kind) {
        case Kind::Box: return std::make_unique<btBoxShape>(ToBullet(size));
        case Kind::Sphere: return std::make_unique<btSphereShape>(size.x);
        // Bullet wants the distance between the centres of the end caps. Radius 0.5 and half
        // height 1 give 1, so 2 in all; a half height below the radius gives 0, a plain ball.
        case Kind::Capsule: return std::make_unique<btCapsuleShape>(size.x, 2 * std::max(size.y - size.x, 0.0f));
        case Kind::Cylinder: return std::make_unique<btCylinderShape>(ToBullet(size));
        case Kind::Hull:
        case Kind::Triangles: break;
    }
    if (!meshData_) return nullptr;
    if (meshData_->tree) return std::make_unique<btScaledBvhTriangleMeshShape>(meshData_->tree.get(), ToBullet(size));
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kHullMargin);
    for (Vec3 corner : meshData_->corners) hull->addPoint(ToBullet(corner * size), false);
    hull->recalcLocalAabb();
    return hull;
}

void Shape::Place(const Placement& placement) {
    placement_ = placement;
    ++poseCount;
    if (!form_) return;
    const Vec3 centre = placement.position + placement.rotation * geometry_.centre;
    collidable_.setWorldTransform(ToBullet(centre, placement.rotation));
    btVector3 low, high;
    form_->getAabb(collidable_.getWorldTransform(), low, high);
    bounds_ = {FromBullet(low), FromBullet(high)};
}

// A mesh need not be centred on its origin: local bounds from 0 to 2 along x put the middle at 1,
// plus the geometry's own centre.
Placement Shape::Middle() const {
    const Vec3 local = geometry_.centre + (localBounds_.low + localBounds_.high) / 2.0f;
    return {placement_.position + placement_.rotation * local, placement_.rotation};
}

Vec3 Shape::UnitInertia() const {
    btVector3 inertia;
    if (IsConvex()) {
        form_->calculateLocalInertia(1, inertia);
    } else {
        // A box of the same extent stands in for a triangle mesh. A half extent of 1 on each axis
        // gives (4 + 4) / 12, about 0.67 about each.
        btBoxShape(ToBullet(HalfExtent())).calculateLocalInertia(1, inertia);
    }
    return FromBullet(inertia);
}

std::optional<Hit> Shape::Cast(const Ray& ray, float radius, float length) {
    // Bullet's convex ray test misses long boxes now and then, so a box is met exactly.
    if (radius <= 0 && geometry_.kind == Kind::Box) return CastAtBox(ray, length);
    // Bullet answers with a fraction of the way, which is only precise if the way is short.
    const std::optional<Vec2> span = Crossing(ray, length, bounds_.Grown(radius + 0.1f));
    if (!span) return {};
    const btTransform from = ToBullet(ray.PointAt(span->x), kNoRotation);
    const btTransform to = ToBullet(ray.PointAt(span->y), kNoRotation);
    const btTransform& pose = collidable_.getWorldTransform();
    const auto hitOf = [&](const auto& result) -> std::optional<Hit> {
        if (!result.hasHit()) return {};
        // The fraction runs over the shortened way: 0.5 of a span from 4 to 6 is a distance of 5
        // from the ray's origin.
        return Hit{.point = FromBullet(result.m_hitPointWorld),
                   .normal = Normalized(FromBullet(result.m_hitNormalWorld)),
                   .distance = Lerp(span->x, span->y, result.m_closestHitFraction),
                   .collider = collider};
    };

    if (radius <= 0) {
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionWorld::rayTestSingle(from, to, &collidable_, form_.get(), pose, result);
        return hitOf(result);
    }
    const btSphereShape ball(radius);
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&ball, from, to, &collidable_, form_.get(), pose, result, 0);
    return hitOf(result);
}

std::optional<Hit> Shape::CastAtBox(const Ray& ray, float length) const {
    const Quat rotation = placement_.rotation, unturn = glm::conjugate(rotation);
    const Vec3 centre = placement_.position + rotation * geometry_.centre;
    // Turning keeps lengths, so a distance found along the box's own axes holds in the world too.
    const Ray local{unturn * (ray.origin - centre), unturn * ray.direction};
    const std::optional<std::pair<float, Vec3>> entry = EntryIntoBox(local, length, geometry_.size);
    if (!entry) return {};
    return Hit{.point = ray.PointAt(entry->first),
               .normal = rotation * entry->second,
               .distance = entry->first,
               .collider = collider};
}

// A triangle mesh answers only with the nearest point of its bounding box, and a shape without a
// form with its position. A point inside a convex shape is its own closest point.
Vec3 Shape::ClosestPoint(Vec3 point) const {
    if (IsEmpty()) return placement_.position;
    if (!IsConvex()) return glm::clamp(point, bounds_.low, bounds_.high);
    const std::optional<Gap> gap =
        GapBetween(btSphereShape(0), ToBullet(point, kNoRotation), Convex(), collidable_.getWorldTransform());
    return gap && gap->distance > 0 ? gap->point : point;
}

std::optional<Gap> GapBetween(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                              const btTransform& poseB) {
    btVoronoiSimplexSolver simplex;
    // Takes over where the shapes overlap, so the distance can come out negative.
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    btPointCollector result;
    btGjkPairDetector(&a, &b, &simplex, &depth).getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult) return {};
    return Gap{FromBullet(result.m_pointInWorld), FromBullet(result.m_normalOnBInWorld), result.m_distance};
}

}  // namespace kb::physics
