/*
 * Mixes clips into one value for each animated channel of a part, and writes these to the parts.
 * Bind ties a clip's tracks to slots once, and a slot keeps the rest value that keys are applied
 * to. Sample fills sampled from the clip and the running fade, and copies it to shown; Overlay
 * changes shown alone, and Write passes it on. Rest and Release put back what was written.
 */
#include "engine/anim/Poser.h"

#include <algorithm>
#include <utility>

namespace kb {
namespace {

Vec4 Packed(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

Quat Unpacked(Vec4 v) {
    return {v.w, v.x, v.y, v.z};
}

Vec4 Read(const Object& part, Channel channel) {
    switch (channel) {
        case Channel::Position: return {part.LocalPosition(), 0};
        case Channel::Rotation: return Packed(part.LocalRotation());
        case Channel::Scale: return {part.LocalScale(), 0};
        case Channel::Visible: break;
    }
    return Vec4(part.IsSwitchedOn() ? 1.0f : 0.0f);
}

void WriteTo(Object& part, Channel channel, Vec4 value) {
    switch (channel) {
        case Channel::Position: return part.SetLocalPosition(value);
        case Channel::Rotation: return part.SetLocalRotation(Unpacked(value));
        case Channel::Scale: return part.SetLocalScale(Vec3(value));
        case Channel::Visible:
            if (const bool on = value.x > 0.5f; on != part.IsSwitchedOn()) part.SetActive(on);
    }
}

Vec3 KeyedValue(const Track& track, float time) {
    const auto& keys = track.keys;
    // The first key later than the time, so the key before it is never later, and the division
    // below is never by zero. Of two keys at the same time the second counts from then on, which
    // makes a jump. There must be a key, so Bind leaves empty tracks out.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || track.channel == Channel::Visible) return last.value;
    return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

Vec4 ValueAt(const Track& track, float time, Vec4 rest) {
    const Vec4 keyed{KeyedValue(track, time), 0};
    switch (track.channel) {
        case Channel::Position: return rest + keyed;
        // Keys are blended as angles and become a quaternion only here, so a key of 720 turns the
        // part twice. A blend of quaternions would lose the full turns.
        case Channel::Rotation: return Packed(Unpacked(rest) * FromEuler(keyed));
        case Channel::Scale: return rest * keyed;
        case Channel::Visible: break;
    }
    return keyed;
}

Vec4 Blend(Channel channel, Vec4 from, Vec4 to, float weight) {
    if (weight >= 1) return to;
    if (channel == Channel::Rotation) return Packed(Slerp(Unpacked(from), Unpacked(to), weight));
    return Lerp(from, to, weight);
}

float TimeWithin(const AnimationClip& clip, float seconds) {
    // glm::mod rounds down, so a loop that runs backwards wraps too: -0.25 in a clip of 1 second
    // becomes 0.75. Without a loop, the end is held.
    return clip.loop && clip.length > 0 ? glm::mod(seconds, clip.length) : std::min(seconds, clip.length);
}

}  // namespace

void Poser::Adopt(Object& root, const ClipPtr& clip) {
    if (!clip) return;
    for (const BoundTrack& bound : Bind(root, clip)) slots_[bound.slot].isAdopted = true;
}

void Poser::Release() {
    Rest();
    // The slots stay, with their rest values, so a later Adopt of the same channel does not read
    // the part again.
    for (Slot& slot : slots_) slot.isAdopted = false;
}

void Poser::Rest() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.sampled = slot.fadeFrom = slot.shown = slot.rest;
        if (std::exchange(slot.wasWritten, false) && slot.part) WriteTo(*slot.part, slot.channel, slot.rest);
    }
}

void Poser::BeginFade() {
    // Taken without the overlays, which are laid on again in each frame and would otherwise count
    // twice during the fade.
    for (Slot& slot : slots_) slot.fadeFrom = slot.sampled;
}

void Poser::Sample(const ClipPtr& clip, float seconds, float fade) {
    for (Slot& slot : slots_) slot.sampled = slot.rest;
    if (const BoundClip* bound = FindBound(clip)) {
        const float time = TimeWithin(*clip, seconds);
        for (const auto& [track, slot] : bound->tracks) slots_[slot].sampled = ValueAt(*track, time, slots_[slot].rest);
    }
    for (Slot& slot : slots_) {
        // A part switches together with the new clip, and does not wait until the fade is half
        // over.
        if (slot.channel != Channel::Visible) slot.sampled = Blend(slot.channel, slot.fadeFrom, slot.sampled, fade);
        slot.shown = slot.sampled;
        slot.isOverlaid = false;
    }
}

void Poser::Overlay(Object& root, const ClipPtr& clip, float seconds, float weight) {
    if (!clip || weight <= 0) return;
    const float time = TimeWithin(*clip, seconds);
    for (const BoundTrack& bound : Bind(root, clip)) {
        Slot& slot = slots_[bound.slot];
        slot.shown = Blend(slot.channel, slot.shown, ValueAt(*bound.track, time, slot.rest), weight);
        slot.isOverlaid = true;
    }
}

// By index: switching a part on or off runs game code, which may change the controller.
void Poser::Write() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        const bool isDriven = slot.isAdopted || slot.isOverlaid;
        // A channel that only an overlay moved is written once more, which puts it to rest.
        const bool wasDriven = std::exchange(slot.wasWritten, isDriven);
        // wasWritten is up to date before this call, because switching a part may lead to Rest,
        // which goes by it to know what to put back.
        if ((isDriven || wasDriven) && slot.part) WriteTo(*slot.part, slot.channel, slot.shown);
    }
}

const std::vector<Poser::BoundTrack>& Poser::Bind(Object& root, const ClipPtr& clip) {
    if (const BoundClip* known = FindBound(clip)) return known->tracks;

    // Made once for each clip, so a part that is absent now stays passed over. Sharing the clip
    // keeps the pointers to its tracks good.
    BoundClip bound{clip};
    for (const Track& track : clip->tracks) {
        const Ref<Object> part = track.part.empty() ? root : root.FindChild(track.part);
        if (part && !track.keys.empty()) bound.tracks.push_back({&track, SlotFor(*part, track.channel)});
    }
    return clips_.emplace_back(std::move(bound)).tracks;
}

const Poser::BoundClip* Poser::FindBound(const ClipPtr& clip) const {
    const auto found = std::find_if(clips_.begin(), clips_.end(), [&](const BoundClip& c) { return c.clip == clip; });
    return found == clips_.end() ? nullptr : &*found;
}

std::size_t Poser::SlotFor(Object& part, Channel channel) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].channel == channel && slots_[i].part.Get() == &part) return i;
    }
    const Vec4 rest = Read(part, channel);
    // Slots are only ever appended, so the indices in the bound tracks stay good when the vector
    // grows.
    slots_.push_back({part, channel, rest, rest, rest, rest});
    return slots_.size() - 1;
}

}  // namespace kb
