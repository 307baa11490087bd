/*
 * Builds the street's cars, helicopters, crates, pickups and bus from meshes, colliders and
 * components, and wires the parts into the components that use them. The templates nest: a
 * helicopter holds the crate's template, and a crate holds those of both pickups. Their builders
 * run when a template is instantiated, so they capture their settings by value. Parts that appear
 * later are built at once but switched off, and their effects play on waking, so switching the
 * object on is enough to start them.
 */
#include "games/arena/RuzivIvezad/Models.h"

#include "art/effects/Bursts.h"
#include "art/effects/Streams.h"
#include "art/mesh/MeshBuilder.h"
#include "art/props/Crate.h"
#include "art/props/Vehicles.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "games/arena/RuzivIvezad/Car.h"
#include "games/arena/RuzivIvezad/Upgrades.h"

namespace kb::RuzivIvezad {

using namespace art;

namespace {

constexpr int kCrateLayer = 12;
// Shared by the whole crate, the broken one and the collider, so that they match in size.
constexpr float kCrateScale = 1.4f;
constexpr Color kHeadlight = Hex(0xFFF4C8);
constexpr Color kFast = Hex(0x4BE36A);
constexpr Color kSlow = Hex(0xFF5A4E);

// A falling crate passes through the cars and the characters, and breaks only on the ground.
class IgnoresTraffic : public Component {
protected:
    // The rule is set between layers and not for one crate, so each further crate merely sets it
    // again.
    void OnWake() override {
        physics::IgnoreLayerCollision(kCrateLayer, kCarLayer);
        physics::IgnoreLayerCollision(kCrateLayer, kPlayerLayer);
    }
};

// Crosses the street once, lets its crate go on the way, and is gone at the far side.
class HeliFlight : public ComponentWith<Flight> {
public:
    // Has to be set right after the component is added, since OnFrame instantiates it.
    Template crate;

protected:
    void OnStart() override {
        transform().SetPosition(from);
        transform().LookAlong(Flat(to - from));
        // Measured from x = 0, not from the middle of the flight: with a range of 12 the crate
        // falls between -12 and 12. Both ends of the flight have to lie beyond that on opposite
        // sides for every draw to be passed.
        dropX_ = random::Float(-dropRange, dropRange);
        // Tied to this component, and the only thing here that ends the flight.
        tween::Move(transform(), to, seconds).SetEase(Ease::Linear).OnComplete(*this, [this] { object().Destroy(); });
    }

    void OnFrame() override {
        const float x = transform().Position().x;
        // The product is positive while the helicopter is on the same side of dropX_ as its start,
        // whichever way it flies. From -30 with dropX_ at 5, x = 0 gives -5 * -35 = 175 and it
        // waits; x = 6 gives 1 * -35 and it drops. Comparing signs also catches a frame that jumps
        // over the exact spot.
        if (dropped_ || (x - dropX_) * (from.x - dropX_) > 0) return;
        dropped_ = true;
        scene().Instantiate(crate, transform().Position() - kUp * 1.2f);
    }

private:
    float dropX_ = 0;
    bool dropped_ = false;
};

// The planks of a broken crate lie a while and then shrink away with the crate, so that a long match is not strewn
// with them.
class ClearedAway : public Component {
public:
    static constexpr float kLies = 4;

protected:
    // Starts on enabling because the planks are switched off until the crate breaks; the four
    // seconds count from then.
    void OnEnable() override { StartRoutine(ShrinkAway()); }

private:
    Routine ShrinkAway() {
        co_await Seconds(kLies);
        tween::Scale(transform(), 0, 0.5f).SetEase(Ease::InBack);
        // As long as the shrinking, so the crate goes when nothing of it is left to see, 4.5 s
        // after it broke.
        co_await Seconds(0.5f);
        // The planks are a child of the crate, so destroying the parent takes them along with its
        // collider and body.
        if (const Ref<Object> crate = object().Parent()) crate->Destroy();
    }
};

MeshPtr BrokenCrateMesh() {
    // Built on the first call and shared by all crates after that.
    static const MeshPtr mesh = [] {
        const MeshBuilder planks(30);
        const Color wood = Hex(0xD49A5A);
        planks.Box({1.3f, 0.14f, 0.3f}, 0.03f, wood, {{0, 0.07f, -0.4f}, {0, 12, 0}});
        planks.Box({1.2f, 0.14f, 0.3f}, 0.03f, wood, {{0.2f, 0.07f, 0.3f}, {0, -28, 0}});
        planks.Box({0.3f, 0.14f, 1.1f}, 0.03f, Hex(0xB97E45), {{-0.55f, 0.2f, 0.1f}, {0, 8, 14}});
        planks.Box({0.8f, 0.14f, 0.3f}, 0.03f, wood, {{0.5f, 0.21f, -0.1f}, {10, 64, 0}});
        return planks.Build();
    }();
    return mesh;
}

Template CrateTemplate() {
    return {"Crate", [](Object& crate) {
                crate.layer = kCrateLayer;
                crate.Add<IgnoresTraffic>();
                // With its rotation frozen the crate falls upright and lands on its flat
                // underside.
                crate.Add<RigidBody>({.mass = 2, .frozenRotation = kAllAxes});
                // 1.2 * 1.4 = 1.68. Centring the box at half of that puts its underside at the
                // crate's origin.
                const float size = 1.2f * kCrateScale;
                crate.Add<BoxCollider>({.size = Vec3(size), .centre = {0, size / 2, 0}});
                // The trigger is 1.88 wide and centred 0.1 lower than the solid box. It reaches
                // from -0.2 to 1.68 in height, so it meets the ground before the solid box comes
                // to rest.
                crate.AddChild("Feel")
                    .Add<BoxCollider>({.size = Vec3(size + 0.2f), .centre = {0, size / 2 - 0.1f, 0}})
                    .AsTrigger();
                BoxCrash& box = crate.Add<BoxCrash>();
                box.AsilObje = AddCrate(crate, {.pose = {.scale = Vec3(kCrateScale)}});
                box.BoxCrashObje = AddModel(crate, "Broken", BrokenCrateMesh(), {.scale = Vec3(kCrateScale)});
                AddDebris(*box.BoxCrashObje, {.scale = 0.8f, .color = Hex(0xD49A5A), .playOnWake = true});
                box.BoxCrashObje->Add<ClearedAway>();
                box.BoxCrashObje->SetActive(false);
                box.HizlanmaObje = PickupTemplate(true);
                box.YavaşlamaObje = PickupTemplate(false);
            }};
}

// Chevrons pointing along +x, as on a sign: forwards for fast, a stop bar for slow.
MeshPtr PickupSignMesh(bool fast) {
    const MeshBuilder sign(40);
    const Paint paint = Glowing(fast ? kFast : kSlow, 0.5f);
    sign.Cylinder(0.95f, 0.22f, Paint(kCream, 0.6f), {{0, 0, 0}, {90, 0, 0}});
    sign.Cylinder(0.8f, 0.26f, paint, {{0, 0, 0}, {90, 0, 0}});
    const Paint mark = Matte(kCream);
    if (fast) {
        for (const float x : {-0.22f, 0.22f}) {
            // A chevron runs from -0.2 to 0.32 in x; the shift of 0.05 brings the pair to -0.47
            // and 0.49, close to the middle of the sign.
            sign.Extrude({{-0.2f, 0.42f}, {0.05f, 0.42f}, {0.32f, 0}, {0.05f, -0.42f}, {-0.2f, -0.42f}, {0.07f, 0}},
                         0.1f, 0.02f, mark, {{x - 0.05f, 0, -0.15f}});
        }
    } else {
        sign.Box({0.9f, 0.26f, 0.1f}, 0.04f, mark, {{0, 0, -0.16f}});
    }
    return sign.Build();
}

}  // namespace

Template CarTemplate(Color color, bool police) {
    return {police ? "PoliceCar" : "Car", [color, police](Object& car) {
                // Turns the car's forward direction to +x; SetVariables adds a half turn for the
                // lanes that run down.
                car.SetLocalEuler({0, 90, 0});
                car.layer = kCarLayer;
                // Car moves the body itself with MovePosition, so neither gravity nor a push may
                // act on it.
                car.Add<RigidBody>({.useGravity = false, .isKinematic = true});
                car.Add<BoxCollider>({.size = {3.0f, 2.4f, 5.2f}, .centre = {0, 0.9f, 0}});
                Object& bumper = car.AddChild("Bumper");
                bumper.layer = kCarLayer;
                // Longer than the body by 0.15 at each end but narrower by 0.2 at each side, so it
                // stands out only in front and behind.
                bumper.Add<BoxCollider>({.size = {2.6f, 2.0f, 5.5f}, .centre = {0, 0.9f, 0}}).AsTrigger();
                // Undoes the height of 0.5 at which CreateCars puts a car, so the model's origin
                // comes to lie at height 0.
                AddTrafficCar(car, color, {.pose = {{0, -0.5f, 0}, {}, Vec3(kCarScale)}});
                car.Add<Car>();
                if (police) {
                    car.Add<CarPolice>();
                    const MeshBuilder bar(40);
                    bar.Box({0.7f, 0.16f, 0.26f}, 0.06f, Glowing(Hex(0x4A7DFF), 0.8f), {{-0.2f, 0, 0}});
                    bar.Box({0.7f, 0.16f, 0.26f}, 0.06f, Glowing(Hex(0xFF4A5A), 0.8f), {{0.2f, 0, 0}});
                    AddModel(car, "LightBar", bar.Build(), {{0, 2.4f, -0.3f}, {}, Vec3(kCarScale)});
                    Object& siren = car.AddChild("Siren", {{0, 3.2f, -0.3f}});
                    siren.Add<PointLight>({.color = Hex(0x4A7DFF), .intensity = 40, .range = 2.5f});  // Its own roof.
                    // Sits on the light's own object, because PoliceCarLight falls back on the
                    // light beside it when no target is set.
                    siren.Add<PoliceCarLight>();
                }
                // Last: what a flash of the headlights switches on.
                Object& lights = car.AddChild("FrontLights");
                // Car::OnStart finds the headlights by taking the last child, so beams and glow
                // hang under this object and not under the car. A child added to the car after it
                // would flash in their place.
                const MeshBuilder beams(30);
                for (const float side : kSides) {
                    beams.WithoutShadow().Halo(1.1f, Glowing(kHeadlight.WithAlpha(0.8f)),
                                               Glowing(kHeadlight.WithAlpha(0)), {{side * 0.85f, -0.45f, 4.2f}});
                }
                AddModel(lights, "Beams", beams.Build());
                lights.AddChild("Glow", {{0, 0.5f, 3.6f}})
                    .Add<PointLight>({.color = kHeadlight, .intensity = 30, .range = 5});
                lights.SetActive(false);
            }};
}

Template HelicopterTemplate(Color color, const Flight& flight) {
    // The flight arrives by reference and is copied here, as the builder can run after the
    // caller's own is gone.
    return {"Helicopter", [color, flight](Object& heli) {
                AddPlainHelicopter(heli, color, {.pose = {.scale = Vec3(2.2f)}});
                heli.AddChild("Crate", {{0, -0.6f, 0}}).SetActive(true);
                // A model only, a little smaller than the crate that HeliFlight drops.
                AddCrate(*heli.FindChild("Crate"), {.pose = {.scale = Vec3(kCrateScale * 0.8f)}});
                heli.Add<HeliFlight>(flight).crate = CrateTemplate();
            }};
}

Template PickupTemplate(bool fast) {
    return {fast ? "FastPickup" : "SlowPickup", [fast](Object& pickup) {
                pickup.Add<BoxCollider>({.size = {2.6f, 2.4f, 2.6f}, .centre = {0, 1.2f, 0}}).AsTrigger();
                // The casts give both branches one type; the parts below are wired through the
                // shared base.
                CarPickup& take = fast ? static_cast<CarPickup&>(pickup.Add<FastCarActive>())
                                       : static_cast<CarPickup&>(pickup.Add<SlowCarActive>());
                Object& token = pickup.AddChild("Token", {{0, 1.6f, 0}});
                AddModel(token, "Sign", PickupSignMesh(fast), {.scale = Vec3(1.1f)});
                token.Add<Spinner>({{0, 120, 0}});
                take.altText = token;
                const MeshBuilder glow(30);
                glow.WithoutShadow().Halo(1.8f, Glowing((fast ? kFast : kSlow).WithAlpha(0.7f)),
                                          Glowing((fast ? kFast : kSlow).WithAlpha(0)), {{0, 0.03f, 0}});
                take.altEfekt = AddModel(pickup, "Glow", glow.Build());
                take.particalefekt =
                    AddPoof(
                        pickup,
                        {.scale = 1.4f, .color = fast ? kFast : kSlow, .position = {0, 1.2f, 0}, .playOnWake = true})
                        .object();
                // Only the burst's object is switched off, not the pickup, so the sign and the
                // glow show from the start.
                take.particalefekt->SetActive(false);
            }};
}

Bus& AddBusModel(Scene& scene, const Pose& pose) {
    Object& object = scene.Add("Bus", pose);
    object.Add<BoxCollider>({.size = {5.4f, 5.6f, 10}, .centre = {0, 2.8f, 0}}).AsTrigger();
    Bus& bus = object.Add<Bus>();
    Object& model = AddBus(object, kOrange, {.pose = {.scale = Vec3(kBusScale)}});
    bus.BusDoor = model.Add<Animator>(BusDoorController("open"));
    // The model must have a child named Body, as the result is dereferenced unchecked.
    Object& body = *model.FindChild("Body");
    bus.materialTarget = body.Get<MeshRenderer>();
    for (const Color tint : {kWhite, Hex(0xFFE6A8), Hex(0xFFC4C4), Hex(0xD8ECFF)}) {
        bus.materials.push_back(MakeMaterial({.color = tint}));
    }
    bus.target = body;
    bus.max = 0.02f;
    bus.min = -0.02f;
    bus.BusDoorObje = body.FindChild("Door");

    for (const float z : {-1.0f, 0.0f, 1.0f}) {
        Object& light = object.AddChild("Light", {{-2.6f, 2.4f, z * 3}});
        // The lights stand at z = -3, 0 and 3 and are stored in that order; the first starts dark,
        // the other two at 70.
        bus.lights.push_back(
            light.Add<PointLight>({.color = Hex(0xFFE2A0), .intensity = z < 0 ? 0.0f : 70.0f, .range = 3}));
    }
    bus.TireSmokeParent = object.AddChild("TireSmoke", {{0, 0.4f, -3.6f}});
    AddSmoke(*bus.TireSmokeParent, {.scale = 1.2f, .color = Hex(0xC8CCD8), .playOnWake = true});
    bus.TireSmokeParent->SetActive(false);
    bus.puffTime = object.AddChild("Puff", {{0.8f, 0.8f, -4.4f}});
    AddPoof(*bus.puffTime, {.scale = 1.2f, .color = Hex(0x9AA0B4), .playOnWake = true});
    bus.puffTime->SetActive(false);

    Object& arrow = object.AddChild("Arrow", {{0, 8.2f, 0}});
    const MeshBuilder pointer(30);
    // Turned over so that the tip points down at the bus, with the shaft above it.
    pointer.Cone(0.9f, 0, 1.4f, 0.1f, Glowing(kFast, 0.4f), {{0, 0, 0}, {180, 0, 0}});
    pointer.Cylinder(0.35f, 1.2f, Glowing(kFast, 0.4f), {{0, 0.6f, 0}});
    AddModel(arrow, "Pointer", pointer.Build());
    arrow.Add<ArrowRoutine>();
    bus.arrow = arrow;
    return bus;
}

ParticleSystem& AddCrashBurst(Object& slot) {
    return AddHitStar(slot, {.scale = 1.6f, .color = Hex(0xFFE066)});
}

ParticleSystem& AddDeathCloud(Object& slot) {
    return AddPoof(slot, {.scale = 1.6f, .color = kCream});
}

}  // namespace kb::RuzivIvezad
