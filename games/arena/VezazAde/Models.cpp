/*
 * Builds the look of the match in code: the cast's animation states, tiles, pickups, rock, score
 * text, crown and the studio around the floor. The templates pair a name with a function that
 * fills in an object, adding its colliders and behaviour along with its meshes. Shapes are
 * gathered in a MeshBuilder, where At gives a builder working in a shifted or turned frame, and
 * Build yields the finished mesh. Moving parts are kept on child objects, so that colliders and
 * ground rings stay still.
 */
#include "games/arena/VezazAde/Models.h"

#include <cmath>

#include "art/cast/Acts.h"
#include "art/cast/CastClips.h"
#include "art/effects/Bursts.h"
#include "art/mesh/Outline.h"
#include "art/ui/Widgets.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Canvas.h"
#include "games/arena/VezazAde/PlayerController.h"
#include "games/arena/VezazAde/PlayerMovementController.h"
#include "games/arena/VezazAde/PlayerPhysicsController.h"
#include "games/arena/VezazAde/Rock.h"
#include "games/arena/family/AnimationStates.h"

namespace kb::VezazAde {

using namespace art;

namespace {

constexpr Color kGold = Hex(0xFFC83D);
constexpr Color kGoldShade = Hex(0xE0921C);
constexpr Color kBombPurple = Hex(0x5B3FA8);
constexpr Color kWood = Hex(0xC8925A);
constexpr Color kWoodDark = Hex(0xA9743F);
constexpr Color kRim = Hex(0x3B3F6B);
// AddStudio wraps its indexes with a literal 6, so a change in the number of paints has to be made
// there too.
constexpr Color kPaints[] = {Hex(0xFF5D51), Hex(0x4EC2ED), Hex(0x78D957), Hex(0xFFE500), Hex(0xB68CFF), kOrange};

// Turns about its up axis and floats up and down a little, so that a pickup stands out from the floor.
class Bobs : public Component {
protected:
    void OnFrame() override {
        phase_ += time::Delta();
        // Overwrites the whole local position, so the component belongs on a child, not on the
        // pickup itself. The height swings between 0.13 and 0.37, about every 1.6 s, and a full
        // turn takes 4 s.
        transform().SetLocalPosition({0, 0.25f + 0.12f * std::sin(phase_ * 4), 0});
        transform().SetLocalEuler({0, phase_ * 90, 0});
    }

private:
    float phase_ = 0;
};

}  // namespace

ControllerPtr CastController() {
    namespace clips = art::clips;
    const BehaviourFactory onItsFeet = Behaviour<arena::OnItsFeet<Game>>();
    // The flags are the names that PlayerController passes to SetBool, such as "isDead" and "Won",
    // so both sides must change together.
    return MakeController({
        {"Idle", clips::Idle(), "", {Behaviour<arena::Idle<Game>>()}},
        {"Walking", clips::Run(), "isWalking", {Behaviour<arena::Walking<Game>>()}},
        {.state = "Throwing", .clip = clips::Throw(), .flag = "isThrowing", .behaviours = {onItsFeet}},
        {"Lose", clips::Lose(), "Lose"},
        {"Dead", clips::KnockedOver(), "isDead"},
        {"Won", clips::Win(), "Won", {Behaviour<arena::FacesTheCamera>()}},
    });
}

MeshPtr TileMesh(Detail detail) {
    const MeshBuilder mesh(detail == Detail::CloseUp ? 60 : 24);
    // Tiles are 3 apart but 2.84 wide, which leaves a gap of 0.16 between neighbours. Sinking the
    // box by half its height of 0.5 brings its top to 0.
    mesh.Box({kTileSize - 0.16f, 0.5f, kTileSize - 0.16f}, 0.14f, Paint(kWhite, 0.5f), {{0, -0.25f, 0}});
    return mesh.Build();
}

MeshPtr TileMarkMesh(int seat) {
    const MeshBuilder mesh(40);
    // Lifted by 0.01 because the tile's top is at 0, and two faces at the same height would
    // flicker.
    mesh.Patch(Emblem(seat, 0.75f), Paint(kSeats.at(seat).shade, 0.3f).Untinted(), {{0, 0.01f, 0}});
    return mesh.Build();
}

Template BankingPickupTemplate() {
    return {"BankingPickup", [](Object& pickup) {
                pickup.Add<SphereCollider>({.radius = 0.7f, .centre = {0, 0.3f, 0}}).AsTrigger();
                pickup.Add<AddUpgrade>();
                const MeshBuilder ring(30);
                ring.Ring(0.55f, 0.75f, Glowing(kGold, 0.5f), {{0, 0.02f, 0}});
                AddModel(pickup, "Ring", ring.Build());
                // Leaning back, so that it shows its face to a camera above as it turns.
                Object& coin = pickup.AddChild("Coin");
                coin.Add<Bobs>();
                const MeshBuilder mesh(50);
                // The whole coin is built in this leaning frame. Within it the cylinder and its
                // rim get a further quarter turn, so that the flat sides look along z, where the
                // plus signs go.
                const Pose face{{0, 0.75f, 0}, {55, 0, 0}};
                mesh.At(face).Cylinder(0.6f, 0.2f, Paint(kGold, 0.9f, 0.25f), {kZero, {90, 0, 0}});
                mesh.At(face).Torus(0.55f, 0.07f, Paint(kGoldShade, 0.9f), {kZero, {90, 0, 0}});
                for (const float side : {-1.0f, 1.0f}) {
                    // The coin is 0.2 thick, so its faces are at 0.1 either way. A bar 0.05 deep
                    // centred at 0.11 reaches from 0.085 to 0.135: rooted in the coin, yet
                    // standing out. Both sides get one because the coin turns.
                    const MeshBuilder plus = mesh.At(face).At({{0, 0, side * 0.11f}});
                    plus.Box({0.55f, 0.15f, 0.05f}, 0.02f, Matte(kCream));
                    plus.Box({0.15f, 0.55f, 0.05f}, 0.02f, Matte(kCream));
                }
                AddModel(coin, "Model", mesh.Build());
            }};
}

Template BurstPickupTemplate() {
    return {"BurstPickup", [](Object& pickup) {
                pickup.Add<SphereCollider>({.radius = 0.7f, .centre = {0, 0.3f, 0}}).AsTrigger();
                pickup.Add<OctoFireUpgrade>();
                const MeshBuilder ring(30);
                ring.Ring(0.55f, 0.75f, Glowing(Hex(0xFF6A3D), 0.5f), {{0, 0.02f, 0}});
                AddModel(pickup, "Ring", ring.Build());
                Object& bomb = pickup.AddChild("Bomb");
                bomb.Add<Bobs>();
                const MeshBuilder mesh(50);
                mesh.Sphere(0.45f, Paint(kBombPurple, 0.8f), {{0, 0.6f, 0}});
                for (int i = 0; i < 8; ++i) {
                    // Eight steps of 45 degrees make a full ring. The balls are centred 0.45 out,
                    // on the bomb's own surface, so about half of each shows.
                    const Quat turn = AngleAxis(i * 45.0f, kUp);
                    const Vec3 out = turn * kForward;
                    mesh.Sphere(0.13f, Paint(kOrange, 0.8f), {{out.x * 0.45f, 0.6f, out.z * 0.45f}});
                }
                // The fuse spans 1.0 to 1.3. Its foot is sunk into the bomb, whose top is at 1.05,
                // and the spark at 1.32 hides its tip.
                mesh.Cylinder(0.05f, 0.3f, Matte(kDark), {{0, 1.15f, 0}});
                mesh.Sphere(0.09f, Glowing(Hex(0xFFE066)), {{0, 1.32f, 0}});
                AddModel(bomb, "Model", mesh.Build());
            }};
}

Template RockTemplate() {
    return {"Rock", [](Object& rock) {
                // With no gravity, a fixed height and no rotation the rock slides level through
                // the air, and the drag slows it down.
                rock.Add<RigidBody>({.mass = 1,
                                     .drag = 2.5f,
                                     .useGravity = false,
                                     .frozenPosition = {.y = true},
                                     .frozenRotation = kAllAxes});
                SphereCollider& collider = rock.Add<SphereCollider>({.radius = 0.7f});
                // As a trigger it reports what it meets without pushing it away.
                collider.AsTrigger();
                const MeshBuilder mesh(40);
                mesh.Sphere(0.6f, Paint(kWhite, 0.6f));
                mesh.Sphere(0.3f, Paint(kWhite, 0.6f), {{0.36f, 0.28f, 0.14f}});
                mesh.Sphere(0.25f, Paint(kWhite, 0.6f), {{-0.3f, -0.14f, 0.36f}});
                rock.Add<MeshRenderer>({.mesh = mesh.Build()});
                Rock& thrown = rock.Add<Rock>();
                thrown.coll = collider;
                Object& fire = rock.AddChild("FireExplosion");
                AddExplosion(fire, {.scale = 0.55f, .playOnWake = true});
                // The explosion plays on waking, so it must stay off until the rock bursts;
                // switching it on is then enough to start it.
                fire.SetActive(false);
                thrown.fireExpl = fire;
            }};
}

Template FloatingTextTemplate() {
    return {"PointsText", [](Object& text) {
                // Starts at nothing, so the text stays unseen until its scale is raised. The
                // sign's own scale sits on the child and isn't lost: at a parent scale of 1, a
                // size of 90 becomes about 2.5 in the world.
                text.SetLocalScale(0);
                Object& sign = text.AddChild("Sign", {kZero, kZero, Vec3(0.028f)});
                sign.Add<ui::Canvas>({.space = ui::CanvasSpace::Billboard});
                AddTitle(sign, "+0", {.size = 90});
            }};
}

Object& AddCrown(Object& slot, float height) {
    const MeshBuilder mesh(60);
    const Pose base{{0, 0, 0}};
    mesh.Cone(0.5f, 0.55f, 0.35f, 0.05f, Paint(kGold, 1, 0.2f), base);
    for (int i = 0; i < 5; ++i) {
        // Five spikes 72 degrees apart. They start at 0.35, the top of the band, and end at 0.8,
        // where beads at 0.82 cap them.
        const Vec3 out = AngleAxis(i * 72.0f, kUp) * kForward * 0.45f;
        mesh.Cone(0.14f, 0.0f, 0.45f, 0.02f, Paint(kGold, 1, 0.2f), {{out.x, 0.35f, out.z}});
        mesh.Sphere(0.08f, Glowing(kCream, 0.4f), {{out.x, 0.82f, out.z}});
    }
    mesh.Sphere(0.11f, Glowing(Hex(0xFF5D8A), 0.5f), {{0, 0.18f, 0.52f}});
    Object& crown = AddModel(slot, "Crown", mesh.Build(), {{0, height, 0}, {-12, 0, 0}, Vec3(1.3f)});
    // Off until GameManager finds that its wearer leads.
    crown.SetActive(false);
    return crown;
}

void AddStudio(Scene& scene, Vec2 half, Vec3 centre) {
    const MeshBuilder mesh(20);
    // Planks far past every edge of the screen.
    mesh.Box({260, 1, 260}, 0, Matte(kWood), {centre + Vec3{0, -1.1f, 0}});
    for (int i = -40; i <= 40; ++i) {
        // The planks' top is at -0.6, so the seams lie 0.01 above it. At 3.2 apart they run from
        // -128 to 128, just inside the floor's 260.
        mesh.Patch(RoundedRectangle({260, 0.12f}, 0.05f), Matte(kWoodDark), {centre + Vec3{0, -0.59f, i * 3.2f}});
    }
    // The stage that the tiles lie on, with a bumper round it.
    const Vec2 stage = half * 2.0f + 1.6f;
    mesh.Slab(RoundedRectangle(stage, 1.2f), 0.6f, 0.2f, Paint(kRim, 0.4f), {centre + Vec3{0, -0.02f, 0}});
    // The hole is 0.2 smaller than the stage, so the bumper overlaps the stage's edge by 0.1 on
    // each side and no slit shows between them.
    mesh.Slab(RoundedRectangle(stage + 1.2f, 1.6f), 0.5f, 0.2f, Paint(kCream, 0.5f), {centre + Vec3{0, 0.45f, 0}},
              {RoundedRectangle(stage - 0.2f, 1.1f)});

    // Paint pots and easels along the two long sides, and splashes on the planks.
    Generator dice(12);
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 5; ++i) {
            // Pots are 8.5 apart, and the two rows are shifted 1.5 in opposite directions so that
            // they don't mirror each other. The colours of the far row also start two further on,
            // where the last pot, 4 + 2, wraps to 0.
            const float x = (i - 2) * 8.5f + side * 1.5f;
            const Vec3 at = centre + Vec3{x, -0.6f, side * (half.y + 3.6f)};
            const Color paint = kPaints[(i + (side > 0 ? 2 : 0)) % 6];
            mesh.Cylinder(1.3f, 2.2f, Paint(kSteel, 0.8f), {at + Vec3{0, 1.1f, 0}});
            mesh.Torus(1.3f, 0.1f, Paint(kSteel, 0.8f), {at + Vec3{0, 2.2f, 0}});
            mesh.Cylinder(1.15f, 0.12f, Paint(paint, 1), {at + Vec3{0, 2.2f, 0}});
            mesh.Capsule(at + Vec3{1.05f, 2.15f, 0.45f}, at + Vec3{1.2f, 0.8f, 0.55f}, 0.16f, Paint(paint, 1));
            // The splash lies at -0.58, above both the planks and their seams.
            mesh.Patch(Blob({2.4f, 1.6f}, dice), Paint(paint, 0.6f), {at + Vec3{2.8f, 0.02f, side * 1.4f}});
        }
    }
    // Easels at the short sides, turned to the camera and leaning back, so that their pictures show.
    for (const float side : {-1.0f, 1.0f}) {
        for (const float end : {-1.0f, 1.0f}) {
            const Vec3 at = centre + Vec3{side * (half.x + 5), -0.6f, end * (half.y * 0.5f)};
            for (const float leg : {-1.0f, 1.0f}) {
                mesh.Capsule(at + Vec3{leg * 1.5f, 0, -0.6f}, at + Vec3{leg * 0.7f, 5.5f, 0.6f}, 0.2f,
                             Matte(kWoodDark));
            }
            mesh.Capsule(at + Vec3{0, 0, 2}, at + Vec3{0, 5, 0.6f}, 0.18f, Matte(kWoodDark));
            mesh.Box({3.6f, 0.25f, 0.4f}, 0.08f, Matte(kWoodDark), {at + Vec3{0, 1.9f, -0.3f}});
            const MeshBuilder canvas = mesh.At({at + Vec3{0, 3.6f, 0.1f}, {30, 0, 0}});
            canvas.Box({3.8f, 3, 0.2f}, 0.06f, Matte(kCream));
            // Gives 0 and 1 on one side, 2 and 3 on the other, so each easel has its own main
            // colour. The second blob is three further on, which after wrapping is never the same
            // paint.
            const int pick = static_cast<int>((side + 1) + (end + 1) / 2);
            // A patch is made lying flat, and the turn of -90 stands it against the canvas. The
            // canvas face is at -0.1, so -0.12 clears it, and the next blob at -0.13 lies over
            // this one where they meet.
            canvas.At({{0.3f, 0.2f, -0.12f}, {-90, 0, 0}}).Patch(Blob({1.1f, 0.8f}, dice), Matte(kPaints[pick % 6]));
            canvas.At({{-0.8f, -0.6f, -0.13f}, {-90, 0, 0}})
                .Patch(Blob({0.6f, 0.5f}, dice), Matte(kPaints[(pick + 3) % 6]));
        }
    }
    AddScenery(scene, "Studio", mesh.Build());
}

}  // namespace kb::VezazAde
