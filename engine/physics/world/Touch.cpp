/*
 * Runs Bullet's narrow phase on one pair of collidables, without a Bullet world. One dispatcher
 * serves every Touch, while each keeps its own algorithm and manifold, so contact points build up
 * over successive looks. The order is FindPoints, then the solver, then KeepImpulses with the same
 * points; Forget drops the lot when a shape is replaced.
 */
#include "engine/physics/world/Touch.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>

namespace kb::physics {
namespace {

struct Algorithms {
    Algorithms() {
        configuration.setConvexConvexMultipointIterations();
        dispatcher.setDispatcherFlags(0);  // The same reach for shapes of every size.
        // The general algorithm tilts the normals of a long wall, and a ball would bounce off askew.
        boxSphere.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
    }

    // Must stay ahead of the dispatcher, which is built from it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
};

btCollisionDispatcher& Dispatcher() {
    static Algorithms algorithms;
    return algorithms.dispatcher;
}

btManifoldPoint Swapped(btManifoldPoint point) {
    std::swap(point.m_positionWorldOnA, point.m_positionWorldOnB);
    point.m_normalWorldOnB = -point.m_normalWorldOnB;
    return point;
}

}  // namespace

void Touch::Release::operator()(btCollisionAlgorithm* algorithm) const {
    // The memory came from the dispatcher, so the destructor is called by hand and the memory
    // handed back, not deleted.
    algorithm->~btCollisionAlgorithm();
    Dispatcher().freeCollisionAlgorithm(algorithm);
}

void Touch::Look() {
    const btCollisionObjectWrapper a(nullptr, a_.getCollisionShape(), &a_, a_.getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper b(nullptr, b_.getCollisionShape(), &b_, b_.getWorldTransform(), -1, -1);
    if (!algorithm_) algorithm_.reset(Dispatcher().findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS));
    btManifoldResult result(&a, &b);
    algorithm_->processCollision(&a, &b, btDispatcherInfo(), &result);
    // The manifold belongs to the algorithm, so one lookup lasts until Forget. It comes after the
    // run because some algorithms make their manifold only then.
    if (manifold_) return;
    btManifoldArray manifolds;
    algorithm_->getAllContactManifolds(manifolds);
    if (manifolds.size() > 0) manifold_ = manifolds[0];
}

void Touch::FindPoints(std::vector<btManifoldPoint>& points) {
    Look();
    points.clear();
    for (int i = 0; manifold_ && i < manifold_->getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold_->getContactPoint(i);
        // An algorithm may take the two in the opposite order, and then its points are turned
        // round to keep the normals from b to a.
        points.push_back(manifold_->getBody0() == &a_ ? point : Swapped(point));
    }
}

void Touch::KeepImpulses(const std::vector<btManifoldPoint>& points) {
    for (int i = 0; manifold_ && i < manifold_->getNumContacts(); ++i) {
        // Matched by index, so points must be the list from the latest FindPoints, in the same
        // order.
        manifold_->getContactPoint(i).m_appliedImpulse = points[i].m_appliedImpulse;
    }
}

bool Touch::Overlaps() {
    // Remembered points could report an overlap that has passed, so this look starts afresh.
    if (manifold_) manifold_->clearManifold();
    Look();
    for (int i = 0; manifold_ && i < manifold_->getNumContacts(); ++i) {
        if (manifold_->getContactPoint(i).getDistance() <= 0) return true;
    }
    return false;
}

void Touch::Forget() {
    algorithm_.reset();
    manifold_ = nullptr;
}

bool Overlaps(const Shape& shape, Vec3 centre, float radius) {
    if (!shape.WorldBounds().Meets({centre - radius, centre + radius})) return false;
    // A radius of 0 still gets a ball of 0.0001 to test with.
    btSphereShape ball(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(ToBullet(centre, kNoRotation));
    return Touch(probe, shape.Collidable()).Overlaps();
}

}  // namespace kb::physics
