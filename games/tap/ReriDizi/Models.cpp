/*
 * Builds what is seen of the race: rocking boats with their riders, spray and splashes,
 * explosions, confetti and fireworks. Effects with `playOnWake` wait for their object to be
 * switched on, while the crash splash is handed over switched off for its owner to play. The
 * rocking happens on an inner object, so it never disturbs the position that taps and crashes
 * change.
 */
#include "games/tap/ReriDizi/Models.h"

#include <cmath>

#include "art/effects/Bursts.h"
#include "art/effects/Festive.h"
#include "art/effects/ParticleMeshes.h"
#include "art/effects/Streams.h"
#include "art/props/Vehicles.h"
#include "engine/base/Time.h"
#include "games/tap/ReriDizi/Course.h"

namespace kb::ReriDizi {

using namespace art;

namespace {

// About 4.36, from 12 / 2.75. It follows kBoatSize, so the model grows along with the collider.
constexpr float kBoatScale = kBoatSize.x / 2.75f;
constexpr Vec3 kStern{-kBoatSize.x / 2, 0.2f, 0};

// Bobs on the swell, and lifts the bow with the speed.
class Rocking : public Component {
protected:
    // Starting from the present place keeps a move made while switched off from counting as speed.
    void OnEnable() override { lastX_ = transform().Position().x; }

    void OnLateFrame() override {
        const Vec3 position = transform().Position();
        // Moving back counts as 0, and a jump as 1 unit at most, so being thrown or reset cannot
        // jerk the bow up.
        const float travelled = Clamp(position.x - std::exchange(lastX_, position.x), 0, 1);
        // The lift fades by a factor of e every 0.2 s and gains 5 degrees per unit travelled. At a
        // steady 4 units a second it settles near 4 degrees; 12 is the ceiling.
        lift_ = std::min(lift_ * std::exp(-5 * time::Delta()) + 5 * travelled, 12.0f);
        // Adding z shifts the phase from lane to lane, so the boats don't bob in unison.
        const float swell = time::SinceSceneLoad() * 2.6f + position.z;
        transform().SetLocalPose({{0, 0.15f * std::sin(swell), 0}, {3 * std::sin(swell * 0.7f), 0, lift_}});
    }

private:
    float lastX_ = 0;
    float lift_ = 0;  // Degrees.
};

}  // namespace

Rider& AddRacingBoat(Object& parent, int seat, Detail detail) {
    // Rocking overwrites the whole local pose in every late frame, so it needs an object of its
    // own between the moving boat and the model.
    Object& swell = parent.AddChild("Swell");
    swell.Add<Rocking>();
    const Pose afloat{{0, -0.1f * kBoatScale, 0}, {0, 90, 0}, Vec3(kBoatScale)};
    Rider& rider = *AddBoat(swell, seat, {.pose = afloat, .detail = detail}).GetInChildren<Rider>();
    // The whole course is in view, so the head has to be large.
    rider.transform().SetLocalPose({.position = {0, 1.35f, -0.3f}, .scale = Vec3(0.95f)});
    rider.facesCamera = true;
    return rider;
}

ParticleSystem& AddBoatWake(Object& boat) {
    // Only the spray is returned, so a caller that changes its `speedScale` leaves this wake
    // alone.
    AddWake(boat, {.scale = 2.2f, .position = kStern, .playOnWake = true});
    return AddEffect(boat, "Spray", {.position = kStern, .playOnWake = true},
                     {.mesh = particles::Dot(),
                      .loop = true,
                      .rate = 36,
                      .radius = 0.6f,
                      .direction = {-1, 0.35f, 0},
                      .coneAngle = 22,
                      .speedScale = Vec3(0.35f),
                      .lifetime = {0.4f, 0.7f},
                      .speed = {12, 20},
                      .size = {0.8f, 1.6f},
                      .acceleration = {0, -16, 0},
                      .palette = {kWhite, kGlass},
                      .sizeOverLife = kPopAndShrink});
}

ParticleSystem& AddCrashSplash(Object& boat) {
    ParticleSystem& splash = AddSplash(boat, {.scale = 2.6f, .position = {3, 0, 0}});
    // The star hangs under the splash, so switching the splash on or off takes it along.
    AddHitStar(splash.object(), {.scale = 2.2f, .position = {2, 5, -2}});
    splash.object().SetActive(false);
    return splash;
}

Template BoatExplosion(int seat) {
    // The seat is captured by value because the template is used long after this call has
    // returned.
    return {"Explosion", [seat](Object& blast) {
                AddExplosion(blast, {.scale = 2.8f, .position = kUp, .playOnWake = true});
                AddDebris(blast, {.scale = 3, .color = kSeats[seat].color, .playOnWake = true});
                AddSplash(blast, {.scale = 3, .playOnWake = true});
            }};
}

Object& AddLaneConfetti(Object& parent, int seat) {
    const Color color = kSeats[seat].color;
    Object& confetti = parent.AddChild(kSeats[seat].colorName, {{kFinishX - 4, 0, LaneZ(seat)}});
    AddConfetti(confetti, {.scale = 2.4f, .color = color, .position = {0, 0, 5}, .playOnWake = true}).loop = true;
    AddGlitter(confetti, {.scale = 4, .position = {0, 4, 0}, .playOnWake = true});
    for (const float x : {-20.0f, -75.0f}) {
        // The lane's own z is cancelled here: seat 0 stands at -14.25 and gets 6.25, which sums to
        // -8, as for every other seat. In x the two showers fall at 31 and -24.
        AddConfettiRain(confetti,
                        {.scale = 2.8f, .color = color, .position = {x, -8, -LaneZ(seat) - 8}, .playOnWake = true});
    }
    return confetti;
}

Object& AddHarbourFireworks(Object& parent, float x) {
    return AddFireworks(parent, {.scale = 2.2f, .position = {x, 2, 0}, .playOnWake = true}).object();
}

}  // namespace kb::ReriDizi
