#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace kb::tween {

// The timing that tweens and sequences share: delay, loops, ease and completion.
class Playback : public Tracked {
public:
    virtual ~Playback() = default;

    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float delay = 0;
    LifeId callbackOwner;
    std::function<void()> onComplete;

    bool IsRunning() const { return !ended_ && !HasLostTarget(); }
    void Kill() { ended_ = true; }
    // With the delay and the loops; infinite for an endless one.
    double TotalLength() const;

    void Advance(float seconds);
    // Shows it as it is at that time, after `laps` incremental loops of the sequence that holds it.
    void Seek(double time, int laps);
    void CallCompletion() const;

    virtual LifeId FirstTarget() const = 0;
    virtual bool Moves(LifeId target) const = 0;
    virtual bool HasLostTarget() const = 0;

protected:
    // Of one loop.
    virtual double Length() const = 0;
    // `progress` is eased, and `laps` counts the incremental loops that lie behind.
    virtual void Show(float progress, int laps) = 0;

private:
    void ShowLoop(int loop, float fraction, int outerLaps);

    double elapsed_ = 0;
    int loop_ = -1;  // The one shown last.
    bool ended_ = false;
};

}  // namespace kb::tween
