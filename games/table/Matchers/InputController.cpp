/*
 * Turns the touches of each frame into toys picked up and let go. A pick fills a slot in
 * movableList and adds a matching entry to touchInfo, and the two are cleared together when the
 * finger lifts, the finger vanishes or the toy is gone. Toys hear of it through the OnTouchDown
 * and OnTouchExit messages. OnFrame first drops stale slots, then handles each touch in the order
 * cast, pick, release.
 */
#include "games/table/Matchers/InputController.h"

#include <algorithm>

#include "games/table/Matchers/GameManager.h"
#include "games/table/Matchers/Movable.h"
#include "games/table/Matchers/TouchCont.h"

namespace kb::Matchers {

// Returns a copy, so changing the result does not change the stored entry.
std::optional<TouchCarryInfo> InputController::BringTouchById(int touchID) const {
    const auto entry = std::find_if(touchInfo.begin(), touchInfo.end(),
                                    [touchID](const TouchCarryInfo& info) { return info.touchID == touchID; });
    if (entry == touchInfo.end()) return {};
    return *entry;
}

void InputController::OnFrame() {
    if (!GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play)) return;
    const std::vector<Touch>& touches = input::ActiveTouches();
    // Must come before the loop, which follows each slot's toy without checking that it still
    // exists.
    ForgetLostSlots(touches);
    for (const Touch& touch : touches) {
        const std::optional<Hit> hit = Cast(touch);
        // Moved counts as well as Began, so a finger that comes down on bare table can still take
        // up a toy by sliding onto it.
        const bool picks = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
        if (hit && picks && !DoesCurrentTouchHoldAMovable(touch.id)) Pick(touch, *hit);
        // Looked up after the pick, so a finger that has just taken a toy is found in the same
        // frame. A finger that holds nothing has no slot and is skipped.
        std::optional<TouchSlot>* slot = SlotOf(touch.id);
        if (!slot) continue;
        (*slot)->lastSeen = touch.position;
        if (touch.IsOver()) Release(**slot, hit ? hit->point : kZero, touch.position);
    }
}

// The toy that the finger's own ray meets, which is the one that will follow the finger; failing that, one just beside
// the finger, for a finger that lands a little off a toy.
std::optional<Hit> InputController::Cast(const Touch& touch) const {
    const Ray ray = GetRayFormMousePos(touch);
    if (std::optional<Hit> hit = physics::Raycast(ray, kCastLength, mask)) return hit;
    return physics::SphereCast(ray, kCastRadius, kCastLength, mask);
}

void InputController::Pick(const Touch& touch, const Hit& hit) {
    const Ref<Movable> movable = hit.object ? hit.object->Get<Movable>() : Ref<Movable>{};
    std::optional<TouchSlot>* slot = FreeSlot();
    // Both checks come before anything is written, so a hit on something other than a toy, or a
    // sixth finger, leaves the slots and touchInfo unchanged.
    if (!movable || !slot) return;
    *slot = TouchSlot{touch.id, movable, touch.position};
    touchInfo.push_back({touch.id, true});
    movable->object().Send("OnTouchDown", TouchMessage{touch.id, hit.point, kZero, kZero});
    prevPoint = hit.point;
}

void InputController::Release(TouchSlot& slot, Vec3 hitPoint, Vec2 screen) {
    // Copied out because the loop at the end empties the very slot that the parameter refers to,
    // and still compares ids after that.
    const int touchId = slot.touchId;
    const Ref<Movable> movable = slot.movable;
    movable->object().Send("OnTouchExit", TouchMessage{touchId, hitPoint, prevPoint, {screen.x, screen.y, 0}});
    if (const Ref<TouchCont> drag = movable->object().Get<TouchCont>()) drag->deydi = drag->deydi2 = false;
    std::erase_if(touchInfo, [touchId](const TouchCarryInfo& info) { return info.touchID == touchId; });
    prevPoint = kNoPoint;
    for (std::optional<TouchSlot>& held : movableList) {
        if (held && held->touchId == touchId) held.reset();
    }
}

// A pointer returned from here leads to a filled slot; one from FreeSlot leads to an empty one.
std::optional<InputController::TouchSlot>* InputController::SlotOf(int touchId) {
    for (std::optional<TouchSlot>& slot : movableList) {
        if (slot && slot->touchId == touchId) return &slot;
    }
    return nullptr;
}

std::optional<InputController::TouchSlot>* InputController::FreeSlot() {
    for (std::optional<TouchSlot>& slot : movableList) {
        if (!slot) return &slot;
    }
    return nullptr;
}

void InputController::ForgetLostSlots(const std::vector<Touch>& touches) {
    for (std::optional<TouchSlot>& slot : movableList) {
        if (!slot) continue;
        const int touchId = slot->touchId;
        const bool isDown =
            std::any_of(touches.begin(), touches.end(), [touchId](const Touch& touch) { return touch.id == touchId; });
        // With the toy gone there is nobody to send OnTouchExit to, so the entry and the slot are
        // cleared without Release.
        if (!slot->movable) {
            std::erase_if(touchInfo, [touchId](const TouchCarryInfo& info) { return info.touchID == touchId; });
            slot.reset();
        } else if (!isDown) {
            // The finger left no final touch to read, so its last seen screen point stands in for
            // the place of release.
            Release(*slot, kZero, slot->lastSeen);
        }
    }
}

}  // namespace kb::Matchers
