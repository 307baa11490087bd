#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "games/common/InputController.h"
#include "games/table/Matchers/TouchMessage.h"
#include "games/table/Matchers/Types.h"

namespace kb::Matchers {

class Movable;

// Every finger on the table at once: each one that comes down on a toy takes it up, and lets it go when it lifts.
class InputController : public common::InputController<Game> {
public:
    static constexpr int kTouchSlots = 5;  // Fingers beyond these take nothing up.
    static constexpr float kCastRadius = 0.5f;
    static constexpr float kCastLength = 50;

    // A finger that holds a toy, by the finger's id, so that other fingers coming and going never move it.
    struct TouchSlot {
        int touchId = 0;
        Ref<Movable> movable;
        Vec2 lastSeen;  // Its last screen point, for a finger that leaves without a phase of its own.
    };

    Ref<Camera> cam;
    LayerMask mask = MaskOf(8) | MaskOf(19);  // The toys' layers.
    Vec3 prevPoint = kNoPoint;                // Where the latest pick hit.
    std::array<std::optional<TouchSlot>, kTouchSlots> movableList;
    std::vector<TouchCarryInfo> touchInfo;  // One for each finger that holds a toy.

    Ray GetRayFormMousePos(const Touch& touch) const { return cam->ScreenPointToRay(touch.position); }
    bool DoesCurrentTouchHoldAMovable(int touchID) const { return BringTouchById(touchID).has_value(); }
    std::optional<TouchCarryInfo> BringTouchById(int touchID) const;

protected:
    void OnStart() override { cam = Camera::Main(); }
    void OnFrame() override;

private:
    std::optional<Hit> Cast(const Touch& touch) const;
    void Pick(const Touch& touch, const Hit& hit);
    void Release(TouchSlot& slot, Vec3 hitPoint, Vec2 screen);
    std::optional<TouchSlot>* SlotOf(int touchId);
    std::optional<TouchSlot>* FreeSlot();
    // A toy that has gone (matched, or swept at the end) leaves its finger free, as does a finger that has gone.
    void ForgetLostSlots(const std::vector<Touch>& touches);
};

}  // namespace kb::Matchers
