#pragma once

#include "engine/anim/Animator.h"

namespace kb::ReriDizi {

struct WhaleSettings {
    float finishOffset = 10;     // How far it swims in, along +z.
    float arrivingDuration = 3;  // Of the way in, and of the way back.
    float minCallTime = 8;       // Seconds of play between two visits.
    float maxCallTime = 16;
    Ref<Animator> anim;
    Ref<Object> splashPFX;
    Ref<Object> WavePFXs;
};

// Now and then swims into the course, jumps, and swims back.
class Whale : public ComponentWith<WhaleSettings> {
public:
    // From 0 where it rests to 1 where it jumps.
    float WayIn() const { return (transform().Position().z - startPos_.z) / finishOffset; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    static void TogglePFX(bool play, Object& effects);
    Routine Appear();

    Vec3 startPos_ = kZero;
    Vec3 endPos_ = kZero;
    float callTimeCounter_ = 0;
    bool isRoutineEnded_ = true;
};

}  // namespace kb::ReriDizi
