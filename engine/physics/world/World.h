#pragma once

#include <map>
#include <vector>

#include "engine/physics/world/Filter.h"
#include "engine/physics/world/Solver.h"

namespace kb::physics {

// Everything that is switched on. Bullet finds the contact points and solves them; which pairs there are, and in
// what order, is decided here, so that a match depends on nothing but the order in which its colliders came.
class World {
public:
    static World& Current();

    void Add(Shape& shape);
    void Add(Body& body) { bodies_.push_back(&body); }
    void Add(Joint& joint) { joints_.push_back(&joint); }
    void Remove(Shape& shape);
    void Remove(Body& body);
    void Remove(Joint& joint);
    // Forgets the pairs and the filter. What outlives a scene stays.
    void Reset();

    // Calls no game code.
    std::vector<ContactEvent> Step(float seconds);

    const std::vector<Shape*>& Shapes() const { return shapes_; }
    const std::vector<Body*>& Bodies() const { return bodies_; }

    Filter filter;

private:
    void FollowGame(float seconds);
    void AssignShapes();
    bool MayMeet(const Shape& a, const Shape& b) const;
    void FindPairs(float seconds);
    void Substep(float seconds);
    void Wake(const std::vector<Pair*>& touching);
    void WriteTransforms(float seconds);
    std::vector<ContactEvent> TakeEvents();
    template <class Condition>
    void DropPairs(const Condition& condition);

    std::vector<Shape*> shapes_;
    std::vector<Body*> bodies_;
    std::vector<Joint*> joints_;
    std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> pairs_;
    std::uint64_t nextId_ = 0;
    Solver solver_;
};

}  // namespace kb::physics
