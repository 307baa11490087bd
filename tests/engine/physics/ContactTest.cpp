/*
 * Checks contact callbacks, ignored pairs and spatial queries against small hand-placed scenes. An
 * Ear on an object writes what it hears as a string: round brackets for triggers, square ones for
 * solid contacts, opening on entry and closing on exit. It can also run a handler during the call.
 * Callbacks are looked at after physics steps, while queries must also see a pose changed since
 * the last one.
 */
#include "PhysicsTest.h"

namespace kb {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, EveryKindOfPairHearsWhatItShould) {
    // Ordered from least to most lively, because the maximum of two kinds is used below.
    enum Kind { kFixed, kKinematic, kDynamic };
    const auto add = [&](int kind, bool isTrigger, Vec3 at) -> Ear& {
        Object& object = AddFixed(at);
        object.Get<Collider>()->isTrigger = isTrigger;
        if (kind != kFixed) {
            // Frozen on every axis, so that overlapping solid bodies do not push each other apart.
            object.Add<RigidBody>(
                {.isKinematic = kind == kKinematic, .frozenPosition = kAllAxes, .frozenRotation = kAllAxes});
        }
        return object.Add<Ear>();
    };
    for (int i = 0; i < 36; ++i) {
        // Splits the index into 3 * 3 kinds and 4 trigger settings. For 14 that is dynamic,
        // kinematic and 1, so only the first is a trigger. Pairs lie 5 apart along z and do not
        // meet.
        const int kindA = i % 3, kindB = i / 3 % 3, triggers = i / 9;
        Ear& a = add(kindA, triggers & 1, {0, 0, i * 5});
        Ear& b = add(kindB, triggers & 2, {0.8f, 0, i * 5});
        Step(3);
        b.transform().Move(kRight);
        Step();
        const int liveliest = std::max(kindA, kindB);
        // With a trigger, one side that is not fixed is enough. A solid contact needs a dynamic
        // side.
        const std::string expected = triggers ? (liveliest != kFixed ? "()" : "") : (liveliest == kDynamic ? "[]" : "");
        EXPECT_EQ(a.heard, expected) << i;
        EXPECT_EQ(b.heard, expected) << i;
        // The first of the three steps reports the entry, and the other two each report a stay.
        EXPECT_EQ(a.stays, expected.empty() ? 0 : 2) << i;
    }
}

TEST_F(ContactTest, TheBodyHearsOfItsCollidersEvenWhenDisabled) {
    Ear& floor = AddFloor().Add<Ear>();
    RigidBody& body = scene().Add("Body", {.position = {2, 1, 0}}).Add<RigidBody>(kFloating);
    Object& part = body.object().AddChild("Part");
    part.Add<SphereCollider>();
    Ear &onPart = part.Add<Ear>(), &onBody = body.object().Add<Ear>();
    onBody.SetEnabled(false);
    // One handler that throws must not keep the other two from being called.
    onPart.then = [] { throw std::runtime_error("a faulty handler"); };
    ExpectErrors(1);
    body.SetVelocity({0, -3, 0});
    Step(20);
    EXPECT_EQ(onPart.heard + onBody.heard + floor.heard, "[[[");
    EXPECT_EQ(floor.last.object.Get(), &body.object());
    EXPECT_TRUE(Near(onBody.last.Point(), {2, 0, 0}, 0.07f));
    // The normal points towards the listener, so the body gets up and the floor gets down for the
    // same contact.
    EXPECT_TRUE(Near(onBody.last.Normal(), kUp));
    EXPECT_TRUE(Near(floor.last.Normal(), -kUp));
    EXPECT_TRUE(Near(floor.last.relativeVelocity, {0, -3, 0}));
}

TEST_F(ContactTest, APickupThatSwitchesItselfOffIsTakenOnceAndRaisesNoExit) {
    Object& pickup = AddFixed(kZero, Vec3(5));
    pickup.Get<Collider>()->AsTrigger();
    // Both bodies already overlap the pickup in the same step. The first call switches it off, so
    // the second body must hear nothing.
    pickup.Add<Ear>().then = [&] { pickup.SetActive(false); };
    Ear& first = AddBody({-1, 0, 0}, kFloating).object().Add<Ear>();
    Ear& second = AddBody({1, 0, 0}, kFloating).object().Add<Ear>();
    Step(3);
    EXPECT_EQ(first.heard + "," + second.heard, "(,");
    pickup.SetActive(true);
    Step();
    EXPECT_EQ(first.heard, "((");
}

TEST_F(ContactTest, ARestingBodyFallsOnceItIsATriggerOrIgnored) {
    Collider& floor = *AddFloor().Get<Collider>();
    const std::vector<RigidBody*> bodies{&AddBody({0, 0.5f, 0}), &AddBody({3, 0.5f, 0}), &AddBody({6, 0.5f, 0})};
    // Lets the bodies come to rest first, since a resting body has to notice that its support has
    // gone.
    RunFor(2);
    ColliderOf(*bodies[0]).isTrigger = true;
    physics::IgnoreCollision(floor, ColliderOf(*bodies[1]));
    bodies[2]->object().layer = 5;
    physics::IgnoreLayerCollision(5, 0);
    RunFor(1);
    for (RigidBody* body : bodies) EXPECT_LT(At(*body).y, -3);
}

TEST_F(ContactTest, CastsSeeFreshPosesTriggersAndMasksButNotWhatTheyStartIn) {
    Object& floor = AddFloor();
    floor.layer = 8;
    AddFixed({0, 9, 0});
    Object& sensor = AddFixed<SphereCollider>({7, 0, 0});
    sensor.Get<Collider>()->AsTrigger();
    Step();
    // Moved without a further step, so the cast has to pick up the new pose by itself.
    sensor.SetPosition({0, 4, 0});
    const Ray down{{0, 9, 0}, -kUp};

    const Hit hit = physics::Raycast(down).value();
    // The ray starts inside the box at height 9, which is left out, and meets the top of the
    // sensor at 4 + 0.5.
    EXPECT_EQ(hit.object.Get(), &sensor);
    EXPECT_TRUE(Near(hit.point, {0, 4.5f, 0}, 0.01f));
    EXPECT_TRUE(Near(hit.normal, kUp, 0.01f));
    EXPECT_NEAR(physics::Raycast(down, 10, MaskOf(8)).value().distance, 9, 0.01f);
    EXPECT_FALSE(physics::Raycast(down, 8.9f, MaskOf(8)));
    EXPECT_TRUE(Near(physics::Raycast({{20, 20, -20}, Normalized(Vec3(0, -1, 1))}).value().point, {20, 0, 0}, 0.01f));
    // A thin ray at x = 0.8 would pass the sensor. The radii add up to 1, so the sphere touches
    // it.
    EXPECT_EQ(physics::SphereCast({{0.8f, 9, 0}, -kUp}, 0.5f).value().object.Get(), &sensor);
    // Reaches from 0.4 to 3.6, which takes in the sensor's lowest point at 3.5 but not the floor
    // at 0.
    EXPECT_EQ(physics::OverlapSphere({0, 2, 0}, 1.6f).size(), 1u);
    EXPECT_TRUE(Near(sensor.Get<Collider>()->ClosestPoint({5, 4, 0}), {0.5f, 4, 0}));
}

// A long thin road, met from just above along all of it, and a turned one met on its slanted face.
TEST_F(ContactTest, RaysMeetLongBoxesAlongTheirWholeLength) {
    // The road runs from x = -832.5 to -582.5 with its top at -38.7, so rays from -36.7 should all
    // measure 2.
    Object& road = scene().Add("Road", {{-707.5f, -39.7f, 0}});
    road.Add<BoxCollider>({.size = {250, 2, 8}}).AsTrigger();
    Object& ramp = AddFixed({0, 0, 50}, {10, 2, 2});
    ramp.SetEuler({0, 0, 45});
    Step();

    int misses = 0;
    for (float x = -832; x < -583; x += 0.01f) {
        const std::optional<Hit> hit = physics::Raycast({{x, -36.7f, 0}, -kUp}, 5);
        if (!hit || std::abs(hit->distance - 2) > 0.001f) ++misses;
    }
    EXPECT_EQ(misses, 0);
    const Hit slanted = physics::Raycast({{0, 20, 50}, -kUp}).value();
    EXPECT_TRUE(Near(slanted.normal, Normalized(Vec3(-1, 1, 0)), 0.01f));
    // The face lies 1 from the centre along its normal. Straight up at 45 degrees that is the
    // square root of 2.
    EXPECT_NEAR(slanted.point.y, std::sqrt(2.0f), 0.01f);
}

}  // namespace
}  // namespace kb
