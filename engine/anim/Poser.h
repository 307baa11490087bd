#pragma once

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Object.h"

namespace kb {

// Turns clips into the pose of one model's parts. A frame is Sample, any number of Overlay, then Write.
class Poser {
public:
    // Finds the clip's parts, and takes the pose of those that are new as their rest. A channel of an adopted clip is
    // written in every frame from then on.
    void Adopt(Object& root, const ClipPtr& clip);
    // Puts the parts to rest, and leaves them to other code.
    void Release();
    void Rest();

    // Remembers the last sampled pose for Sample to fade from.
    void BeginFade();
    // The clip is an adopted one, or empty for the rest pose.
    void Sample(const ClipPtr& clip, float seconds, float fade);
    void Overlay(Object& root, const ClipPtr& clip, float seconds, float weight);
    void Write();

private:
    // One channel of one part. Its values are vectors, or quaternions for a rotation.
    struct Slot {
        Ref<Object> part;
        Channel channel;
        Vec4 rest;
        Vec4 sampled;
        Vec4 fadeFrom;
        Vec4 shown;
        bool isAdopted = false;
        bool isOverlaid = false;
        bool wasWritten = false;
    };
    struct BoundTrack {
        const Track* track;
        std::size_t slot;
    };
    struct BoundClip {
        ClipPtr clip;
        std::vector<BoundTrack> tracks;
    };

    const std::vector<BoundTrack>& Bind(Object& root, const ClipPtr& clip);
    const BoundClip* FindBound(const ClipPtr& clip) const;
    std::size_t SlotFor(Object& part, Channel channel);

    std::vector<Slot> slots_;
    std::vector<BoundClip> clips_;
};

}  // namespace kb
