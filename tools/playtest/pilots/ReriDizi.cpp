/*
 * Taps for each seat of game 6 at random intervals while the status is Play, reading nothing else
 * from the scene, and arranges a separate still scene for the icon. The registration at the end
 * hands both to the playtest tool.
 */
#include "art/scenery/Layout.h"
#include "art/scenery/Terrain.h"
#include "art/scenery/Water.h"
#include "games/common/Stage.h"
#include "games/tap/ReriDizi/Models.h"
#include "games/tap/ReriDizi/WhaleModel.h"
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

// Drums at an uneven five or six taps a second, whale or no whale.
class BoatRacePilot : public Pilot {
protected:
    void Play(int seat) override {
        // The status test comes first, so no tap is made and no new gap is drawn outside Play.
        if (Status() != "Play" || time::Now() < nextTap_[seat]) return;
        fingers().Tap(seat);
        // The gap runs from this tap, not from when it was due, so a late call never causes a
        // burst of catch-up taps. A mean gap of 0.17 s gives about 5.9 taps a second; a seat that
        // plays badly averages 0.375 s, about 2.7.
        nextTap_[seat] = time::Now() + (Tries(seat) ? dice().Float(0.12f, 0.22f) : dice().Float(0.3f, 0.45f));
    }

private:
    PerSeat<double> nextTap_{};
};

void BuildIcon(Scene& scene) {
    common::AddStage(scene, {.cameraPose = common::LookingDownAt({0, 5, 0}, 24, 44), .daylight = {.shadowRadius = 40}});
    const art::MeshBuilder sea(16);
    art::AddGround(sea, Hex(0x2BA3E4));
    art::AddBuoy(sea, art::Spot({-15, 0, 8}, 2.6f));
    for (const Vec3& ripple : {Vec3{9, 0, -12}, Vec3{-10, 0, -12}, Vec3{-14, 0, 24}, Vec3{15, 0, 0}}) {
        art::AddRipple(sea, art::Spot(ripple, 2));
    }
    art::AddScenery(scene, "Sea", sea.Build());

    ReriDizi::AddWhaleModel(scene.Add("Whale", {{8, 1, 25}, {-14, 205, 0}}), art::Detail::CloseUp);
    for (const auto& [seat, position] : {std::pair{0, Vec3{4.5f, 0.6f, -9}}, std::pair{3, Vec3{-8, 0.4f, -3}}}) {
        Object& boat = scene.Add("Boat", {position, {0, 20, 9}});
        ReriDizi::AddRacingBoat(boat, seat, art::Detail::CloseUp)
            .Show(seat == 0 ? art::Face::Eager : art::Face::Fierce);
        ReriDizi::AddBoatWake(boat).speedScale = kOne;
    }
}

const Registration registration({.game = 6, .pilot = Make<BoatRacePilot>, .icon = BuildIcon});

}  // namespace
}  // namespace kb::playtest
