/*
 * Turns a row of whole-body poses into an animation clip with one track for each part and channel.
 * Joints() lists how each track reads its value from a Stance, and MakeClip runs through the beats
 * once for each entry, adding that entry's lag to the times. Looped closes the row before it gets
 * there, and Held is a clip of a single beat. A track that never leaves the rest pose is dropped,
 * so a clip leaves those parts alone.
 */
#include "art/cast/Stance.h"

#include <cmath>
#include <functional>

#include "art/mesh/Assembler.h"

namespace kb::art {
namespace {

constexpr float kHeadLag = 0.04f;
constexpr float kTipLag = 0.08f;

// How one track follows the stances.
struct Joint {
    std::string part;
    Channel channel;
    std::function<Vec3(const Stance&)> value;
    float lag = 0;
};

// Width times height times width is 1, so the volume stays. A height of 0.64 gives a width of
// 1.25. The height must be above zero.
Vec3 Stretched(float height) {
    const float width = 1 / std::sqrt(height);
    return {width, height, width};
}

void AddPairedJoints(std::vector<Joint>& joints, float side) {
    const auto arm = side < 0 ? &Stance::leftArm : &Stance::rightArm;
    const auto foot = side < 0 ? &Stance::leftFoot : &Stance::rightFoot;
    const auto add = [&](const char* part, Channel channel, auto value, float lag = 0) {
        joints.push_back({Sided(side, part), channel, value, lag});
    };
    // Arms are modelled at kRestingSpread, so only the difference is turned: a spread of 42 gives
    // 10 degrees outwards, on either side. The value functions outlive this call, hence the
    // capture by copy.
    add("Arm", Channel::Rotation,
        [=](auto& s) { return Vec3(-(s.*arm).swing, 0, side * ((s.*arm).spread - kRestingSpread)); });
    add("Arm", Channel::Scale, [=](auto& s) { return Vec3((s.*arm).size); });
    add("Foot", Channel::Position, [=](auto& s) { return Vec3(0, (s.*foot).up, (s.*foot).forward); });
    add("Foot", Channel::Rotation, [=](auto& s) { return Vec3((s.*foot).toeDown, 0, 0); });
    add(
        "Ear", Channel::Rotation, [=](auto& s) { return Vec3(-0.4f, 0, -side) * s.earDroop; }, kTipLag);
}

std::vector<Joint> Joints() {
    std::vector<Joint> joints{
        {"Root", Channel::Position, [](auto& s) { return s.shift; }},
        {"Root", Channel::Rotation, [](auto& s) { return s.turn; }},
        {"Root", Channel::Scale, [](auto& s) { return Stretched(s.stretch); }},
        {"Body", Channel::Rotation, [](auto& s) { return s.body; }},
        {"Neck", Channel::Rotation, [](auto& s) { return s.head; }, kHeadLag},
        {"Tail", Channel::Rotation, [](auto& s) { return Vec3(s.tail.x, -s.tail.y, 0); }, kTipLag},
        {"Carry", Channel::Position, [](auto& s) { return s.shift; }, kHeadLag},
    };
    for (const float side : kSides) AddPairedJoints(joints, side);
    // The index stands for the Face, so kFaceParts has to list its names in the order of that
    // enum.
    for (size_t i = 0; i < kFaceParts.size(); ++i) {
        joints.push_back({kFaceParts[i], Channel::Visible, [=](auto& s) { return Vec3(s.face == Face(i) ? 1 : 0); }});
    }
    return joints;
}

ClipPtr MakeClip(float length, bool loop, const std::vector<Beat>& beats) {
    auto clip = std::make_shared<AnimationClip>(AnimationClip{length, loop, {}});
    for (const Joint& joint : Joints()) {
        Track track{joint.part, joint.channel, {}};
        bool rests = true;
        // What lags begins a loop with the end of the lap before.
        for (int lap = loop && joint.lag > 0 ? -1 : 0; lap <= 0; ++lap) {
            for (const Beat& beat : beats) {
                // With a length of 0.6, a lag of 0.08 and beats at 0, 0.3 and 0.6, the lap before
                // gives keys at -0.52, -0.22 and 0.08. The start of the clip thus falls between
                // two keys.
                const float time = beat.time + joint.lag + lap * length;
                // Where the laps meet, the closing beat of one and the first of the next share a
                // time. Only the earlier key is kept, so times keep rising.
                if (!track.keys.empty() && time < track.keys.back().time + 1e-4f) continue;
                track.keys.push_back({time, joint.value(beat.stance), beat.ease});
                rests = rests && track.keys.back().value == joint.value(Stance{});
            }
        }
        if (!rests) clip->tracks.push_back(std::move(track));
    }
    return clip;
}

}  // namespace

// Flips sideways motion and the turns about y and z. Bowing about x looks the same from both
// sides, so it stays. Mirroring twice gives the first stance back.
Stance Mirrored(Stance stance) {
    stance.shift.x *= -1;
    for (Vec3* euler : {&stance.turn, &stance.body, &stance.head}) *euler *= Vec3(1, -1, -1);
    std::swap(stance.leftArm, stance.rightArm);
    std::swap(stance.leftFoot, stance.rightFoot);
    stance.tail.y *= -1;
    return stance;
}

ClipPtr OnceThrough(float length, const std::vector<Beat>& beats) {
    return MakeClip(length, false, beats);
}

ClipPtr Looped(float length, std::vector<Beat> beats) {
    // Needs at least one beat. The added one takes the first beat's ease, which therefore shapes
    // the way back to the start.
    if (beats.back().time < length) beats.push_back({length, beats.front().stance, beats.front().ease});
    return MakeClip(length, true, beats);
}

ClipPtr Held(const Stance& stance) {
    return OnceThrough(1, {{0, stance}});
}

}  // namespace kb::art
