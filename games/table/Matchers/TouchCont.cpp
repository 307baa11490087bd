#include "games/table/Matchers/TouchCont.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace kb {
namespace {

// Every toy asks what a finger's ray meets first; the answer is the same for all of them within one frame.
std::optional<Hit> FirstUnder(const Camera& camera, const Touch& touch) {
    static std::int64_t frame = -1;
    static std::unordered_map<int, std::optional<Hit>> hits;
    if (std::exchange(frame, time::FrameNumber()) != time::FrameNumber()) hits.clear();
    const auto known = hits.find(touch.id);
    if (known != hits.end()) return known->second;
    return hits[touch.id] = physics::Raycast(camera.ScreenPointToRay(touch.position));
}

}  // namespace

void TouchCont::OnStart() {
    LockedFingerID = LockedFingerIDilk;
    cam = Camera::Main();
}

void TouchCont::OnFrame() {
    const std::vector<Touch>& touches = input::ActiveTouches();
    if (!deydi) {
        Follow(touches);
    } else if (deydi2) {
        Rearm(touches);
    }
}

bool TouchCont::IsUnder(const Touch& touch) const {
    const std::optional<Hit> hit = FirstUnder(*cam, touch);
    return hit && hit->collider && hit->collider->object().name == object().name;
}

void TouchCont::Follow(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        if (LockedFingerID == LockedFingerIDilk) {
            if (touch.phase == TouchPhase::Began && IsUnder(touch)) {
                LockedFingerID = touch.finger;
                log::Info("{}", LockedFingerID);
            }
            continue;
        }
        if (touch.finger != LockedFingerID) continue;
        if (IsUnder(touch)) {
            log::Info("{}", object().name);
            if (touch.phase == TouchPhase::Moved) log::Info("s2");
        }
        const Vec3 finger = cam->ScreenToWorld({touch.position.x, touch.position.y, 0});
        transform().SetPosition({finger.x, kCarryHeight, finger.z});
        // Held up by the finger, it gathers no speed to fall with.
        if (const Ref<RigidBody> body = object().Get<RigidBody>()) body->SetVelocity(kZero);
        // A cancelled finger lets go as a lifted one does, so that a later finger with its number takes nothing.
        if (touch.IsOver()) {
            LockedFingerID = LockedFingerIDilk;
            log::Info("DragedEnd");
        }
    }
}

void TouchCont::Rearm(const std::vector<Touch>& touches) {
    LockedFingerID = LockedFingerIDilk;
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began && IsUnder(touch)) deydi = deydi2 = false;
    }
}

}  // namespace kb
