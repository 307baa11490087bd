/*
 * Steps the registered shapes, bodies and joints through one frame. Step takes in the game's
 * state, cuts the time into equal substeps, and in each one finds contact points, settles who is
 * awake, solves and moves the bodies; then it writes transforms back and collects events. The
 * pairs persist between steps and are ordered by shape ids, hence by registration. Everything is
 * held by bare pointer, so whatever was added must be removed before it is destroyed.
 */
#include "engine/physics/world/World.h"

#include <algorithm>
#include <unordered_map>

#include "engine/physics/world/Seams.h"

namespace kb::physics {
namespace {

bool IsDynamic(const Body* body) {
    return body && body->IsDynamic();
}

bool IsMoving(const Body* body) {
    return IsDynamic(body) && body->awake;
}

// Wakes the one if the other is awake.
bool Rouse(Body* a, Body* b) {
    if (!a || !b || a->awake == b->awake) return false;
    Body& resting = a->awake ? *b : *a;
    // Only a dynamic body can be roused. Each true result therefore means one body fewer asleep,
    // which is why the loop in Wake ends.
    resting.awake = resting.IsDynamic();
    return resting.awake;
}

// An object without a parent has depth 0, its child 1, its grandchild 2.
int DepthOf(const Object& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

}  // namespace

World& World::Current() {
    static World world;
    return world;
}

// Without an exit event. Whatever rested on the other side wakes.
template <class Condition>
void World::DropPairs(const Condition& condition) {
    std::erase_if(pairs_, [&](const auto& entry) {
        const Pair& pair = entry.second;
        if (!condition(pair)) return false;
        if (!pair.points.empty()) pair.DisturbBodies();
        return true;
    });
}

void World::Add(Shape& shape) {
    // Ids are not reused: a shape that is added again sorts after those already there.
    shape.id = nextId_++;
    shape.changed = true;
    shapes_.push_back(&shape);
}

void World::Remove(Shape& shape) {
    // Pairs refer to the shape itself, so none may outlast its registration.
    DropPairs([&](const Pair& pair) { return &pair.a == &shape || &pair.b == &shape; });
    std::erase(shapes_, &shape);
    shape.body = nullptr;
}

void World::Remove(Body& body) {
    // The shapes stay registered without a body until AssignShapes looks for another one above
    // them.
    for (Shape* shape : shapes_) {
        if (shape->body != &body) continue;
        shape->body = nullptr;
        shape->changed = true;
    }
    std::erase(bodies_, &body);
    body.SwitchOff();
}

void World::Remove(Joint& joint) {
    joint.DisturbBodies();
    std::erase(joints_, &joint);
}

void World::Reset() {
    DropPairs([](const Pair&) { return true; });
    filter = {};
}

std::vector<ContactEvent> World::Step(float seconds) {
    FollowGame(seconds);
    int substeps = 1;
    // The most demanding body sets the count for all: needs of 1, 3 and 2 cut 0.03 seconds into
    // three substeps of 0.01.
    for (const Body* body : bodies_) substeps = std::max(substeps, body->SubstepsNeeded(seconds));
    const float each = seconds / static_cast<float>(substeps);

    // Substep looks for pairs only at its end, so the first one needs them found beforehand.
    FindPairs(each);
    for (int i = 0; i < substeps; ++i) Substep(each);
    WriteTransforms(seconds);
    return TakeEvents();
}

void World::FollowGame(float seconds) {
    AssignShapes();
    for (Body* body : bodies_) body->Prepare(seconds);
    for (Joint* joint : joints_) joint->FollowOwner(solver_.Ground());
    // This comes last because MayMeet compares the bodies that AssignShapes has just set. A pair
    // whose trigger state has flipped goes too, and FindPairs starts it afresh.
    DropPairs([&](const Pair& pair) {
        return pair.a.IsEmpty() || pair.b.IsEmpty() || !MayMeet(pair.a, pair.b) ||
               pair.isTrigger != (pair.a.isTrigger || pair.b.isTrigger);
    });
}

void World::AssignShapes() {
    std::unordered_map<const Object*, Body*> bodyOn(bodies_.size());
    for (Body* body : bodies_) {
        body->shapes.clear();
        bodyOn.emplace(&body->owner.object(), body);
    }
    for (Shape* shape : shapes_) {
        Body* body = nullptr;
        // The search starts at the collider's own object and climbs, so the nearest body wins.
        for (Ref<Object> above = shape->collider.object(); above && !body; above = above->Parent()) {
            if (const auto found = bodyOn.find(above.Get()); found != bodyOn.end()) body = found->second;
        }
        shape->FollowCollider();
        // Compares with the values of the last step, so it must precede the two assignments below.
        // A change noted earlier is kept; WriteTransforms clears it.
        shape->changed |= shape->body != body || shape->isTrigger != shape->collider.isTrigger;
        shape->body = body;
        shape->isTrigger = shape->collider.isTrigger;
        if (body && !shape->IsEmpty()) body->shapes.push_back(shape);
    }
}

bool World::MayMeet(const Shape& a, const Shape& b) const {
    // Also true of two shapes without a body, so fixed shapes never pair up, not even with a
    // trigger among them.
    if (a.body == b.body) return false;
    if (!a.isTrigger && !b.isTrigger) {
        // Solid shapes need a dynamic body on one side and no joint between them; triggers are
        // exempt from both rules.
        if (!IsDynamic(a.body) && !IsDynamic(b.body)) return false;
        for (const Joint* joint : joints_) {
            if (joint->Links(a.body, b.body)) return false;
        }
    }
    return !filter.Ignores(a.collider, b.collider);
}

// Sweeps along x. There are too few shapes for a tree to pay.
void World::FindPairs(float seconds) {
    struct Entry {
        Bounds bounds;
        Shape* shape;
        Body* body;
    };
    std::vector<Entry> entries;
    entries.reserve(shapes_.size());
    for (Shape* shape : shapes_) {
        if (shape->IsEmpty()) continue;
        // Bounds grow by the way the body may go, so a pair is known before it touches: 10 units a
        // second over 0.02 seconds adds 0.2.
        const float travel = shape->body ? Length(shape->body->RequestedVelocity()) * seconds : 0;
        entries.push_back({shape->WorldBounds().Grown(kContactReach + travel), shape, shape->body});
    }
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.bounds.low.x < b.bounds.low.x; });

    for (auto& [key, pair] : pairs_) pair.isNear = false;
    for (auto left = entries.begin(); left != entries.end(); ++left) {
        // The entries are sorted by their low x, so the first one that starts beyond the left
        // one's high x ends the search: a left one from 0 to 2 is tested against one at 1.5 and
        // stops at 2.1.
        for (auto right = left + 1; right != entries.end() && right->bounds.low.x <= left->bounds.high.x; ++right) {
            if (left->body == right->body || !left->bounds.Meets(right->bounds)) continue;
            Shape *a = left->shape, *b = right->shape;
            // The lower id goes first, so two shapes share one key whichever lies further left. A
            // pair that exists already is kept, not replaced.
            if (a->id > b->id) std::swap(a, b);
            if (MayMeet(*a, *b)) pairs_.try_emplace({a->id, b->id}, *a, *b).first->second.isNear = true;
        }
    }
}

void World::Substep(float seconds) {
    std::vector<Pair*> touching;
    for (auto& [key, pair] : pairs_) {
        if (pair.isTrigger || !pair.isNear) continue;
        pair.FindPoints(seconds);
        if (!pair.points.empty()) touching.push_back(&pair);
    }
    Wake(touching);

    Solver::Problem problem{.seconds = seconds};
    for (Body* body : bodies_) {
        // Sleeping dynamic bodies are left out, so they are neither solved nor advanced.
        if (body->awake || !body->IsDynamic()) problem.bodies.push_back(body);
    }
    for (Pair* pair : touching) {
        if (IsMoving(pair->a.body) || IsMoving(pair->b.body)) problem.pairs.push_back(pair);
    }
    for (Joint* joint : joints_) {
        if (joint->First() && (IsMoving(joint->First()) || IsMoving(joint->Second()))) problem.joints.push_back(joint);
    }
    SmoothSeams(problem.pairs);
    solver_.Solve(problem);
    // Includes the resting pairs, which were not solved but still touch.
    for (Pair* pair : touching) pair->NoteTouch();
    for (Body* body : problem.bodies) body->Advance(seconds);

    // The bodies have moved: triggers must sense the new positions, and the next substep relies on
    // these marks.
    FindPairs(seconds);
    for (auto& [key, pair] : pairs_) {
        if (pair.isTrigger && pair.isNear) pair.Sense();
    }
}

// A body rests only while everything that it touches or is hinged to does.
void World::Wake(const std::vector<Pair*>& touching) {
    for (Body* body : bodies_) body->awake = !body->WantsRest();
    // Waking may need several passes. With A awake and the pairs listed as B-C, A-B, the first
    // pass wakes B, the second C, and the third finds nothing to do.
    for (bool spreading = true; spreading;) {
        spreading = false;
        for (const Pair* pair : touching) spreading |= Rouse(pair->a.body, pair->b.body);
        for (const Joint* joint : joints_) spreading |= Rouse(joint->First(), joint->Second());
    }
    for (Body* body : bodies_) {
        if (!body->awake) body->velocity = {};
    }
}

void World::WriteTransforms(float seconds) {
    for (Body* body : bodies_) body->depth = DepthOf(body->owner.object());
    std::vector<Body*> downwards = bodies_;
    // Bodies nearer the root finish first, so a child is written after the bodies above it. Equal
    // depths keep their order.
    std::stable_sort(downwards.begin(), downwards.end(), [](Body* a, Body* b) { return a->depth < b->depth; });
    for (Body* body : downwards) body->Finish(seconds);
    for (Shape* shape : shapes_) shape->changed = false;
}

std::vector<ContactEvent> World::TakeEvents() {
    std::vector<ContactEvent> events;
    for (auto& [key, pair] : pairs_) {
        if (std::optional<ContactEvent> event = pair.TakeEvent()) events.push_back(std::move(*event));
    }
    // Dropping reports nothing, so the events have to be taken first.
    DropPairs([](const Pair& pair) { return !pair.isNear && !pair.HasTouched(); });
    return events;
}

}  // namespace kb::physics
