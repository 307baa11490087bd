#pragma once

#include <functional>

#include "engine/base/Color.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"

namespace kb {

class AudioSource;
class Camera;
class PointLight;
namespace ui {
class Graphic;
}

enum class LoopType { Restart, Yoyo, Incremental };

enum class RotateMode {
    Fast,           // To the given angles by the shortest way.
    FastBeyond360,  // To the given angles, turning the whole difference.
    WorldAxisAdd,   // By the given angles about the world's axes.
    LocalAxisAdd,   // By the given angles about its own axes.
};

inline constexpr int kForever = -1;

namespace tween {
class Playback;
}

// Names a tween or a sequence. It may be dropped, and is safe to use after the tween has ended.
//
// A tween reads its start value when it first runs. Tweens run in the order in which they were made; one of length 0
// completes in its first run. A tween goes on while its object is switched off, and dies with its target, without its
// completion callback.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<tween::Playback> playback) : playback_(playback) {}

    // The default is Ease::OutQuad, and Ease::Linear for a sequence, a jump, a punch and a shake.
    Tween SetEase(Ease ease);
    Tween SetLoops(int count, LoopType type = LoopType::Restart);
    Tween SetDelay(float seconds);
    // The callback is dropped if `owner`, usually the component whose `this` it captures, is gone by then.
    Tween OnComplete(const Tracked& owner, std::function<void()> callback);

    bool IsRunning() const;
    // Stops it where it is, without its completion callback.
    void Kill();

protected:
    friend class Sequence;
    Ref<tween::Playback> playback_;
};

// Tweens and pauses on one timeline, which can loop and ease as a whole. It dies with the target of any of them.
class Sequence : public Tween {
public:
    Sequence();

    Sequence& Append(Tween tween);
    // Runs alongside the one appended last.
    Sequence& Join(Tween tween);
    Sequence& AppendInterval(float seconds);
};

namespace tween {

// Any number from what `get` reads when the tween first runs. Both are called only while `target` lives.
Tween Value(const Tracked& target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);

Tween Move(Transform& target, Vec3 to, float seconds);
Tween MoveX(Transform& target, float to, float seconds);
Tween MoveY(Transform& target, float to, float seconds);
Tween MoveZ(Transform& target, float to, float seconds);
// On the canvas the local position is the anchored position.
Tween LocalMove(Transform& target, Vec3 to, float seconds);
Tween LocalMoveX(Transform& target, float to, float seconds);
Tween LocalMoveY(Transform& target, float to, float seconds);
Tween Jump(Transform& target, Vec3 to, float height, int jumps, float seconds);

Tween Scale(Transform& target, Vec3 to, float seconds);
Tween Scale(Transform& target, float to, float seconds);
Tween ScaleX(Transform& target, float to, float seconds);
Tween ScaleZ(Transform& target, float to, float seconds);

Tween Rotate(Transform& target, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& target, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Fast);
Tween LookAt(Transform& target, Vec3 point, float seconds);

// Additive tweens add their own change in each run, and so combine with whatever else moves the target.
Tween MoveBy(Transform& target, Vec3 offset, float seconds);
Tween LocalMoveBy(Transform& target, Vec3 offset, float seconds);
Tween RotateBy(Transform& target, Vec3 degrees, float seconds);
Tween LocalRotateBy(Transform& target, Vec3 degrees, float seconds);

// Punches and shakes lie over the pose from the tween step until the frame has been drawn. Rules and other tweens do
// not see them, so they can overlap anything and never leave a target out of place.

// Out by `strength`, and swinging back to where it started.
struct Punch {
    Vec3 strength = kOne;
    int vibrato = 10;  // Swings a second.
    float elasticity = 1;
};
Tween PunchScale(Transform& target, float seconds, const Punch& punch);
// In degrees about its own axes.
Tween PunchRotation(Transform& target, float seconds, const Punch& punch);

// Ends where it started.
struct Shake {
    Vec3 strength = kOne;
    int vibrato = 10;  // Jolts a second.
    float randomness = 90;
    bool fadeOut = true;
};
Tween ShakePosition(Transform& target, float seconds, const Shake& shake = {});
Tween ShakeRotation(Transform& target, float seconds, const Shake& shake = {});
Tween ShakeScale(Transform& target, float seconds, const Shake& shake = {});

Tween Tint(ui::Graphic& target, Color to, float seconds);
// A colour that lives as long as `owner`, such as that of a renderer's material.
Tween Tint(const Tracked& owner, Color& color, Color to, float seconds);
Tween Fade(ui::Graphic& target, float alpha, float seconds);
Tween Volume(AudioSource& target, float to, float seconds);
Tween CameraSize(Camera& target, float to, float seconds);
Tween Intensity(PointLight& target, float to, float seconds);

// Kills the tweens of one transform or component.
void KillAllOf(const Tracked& target);

// What KillAll tells about each tween and sequence.
struct Summary {
    LifeId target;  // A sequence's first.
    bool isEndless = false;
};
// Kills every tween that `spare` does not ask to keep.
void KillAll(const std::function<bool(const Summary&)>& spare = {});

// For the frame loop.
void Reset();
void BeginFrame();
void Update();

}  // namespace tween
}  // namespace kb
