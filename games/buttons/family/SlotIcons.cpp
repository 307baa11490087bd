/*
 * Looks up and resets health icons kept per slot, and runs the timed tap hint as a routine.
 */
#include "games/buttons/family/SlotIcons.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace kb::buttons {

common::HealthIcons& SlotIcons::IconsOf(int slot) {
    switch (slot) {
        case 1: return healthGosP1;
        case 2: return healthGosP2;
        case 3: return healthGosP3;
        // Any number other than 1 to 3 ends up here, not just 4.
        default: return healthGosP4;
    }
}

void SlotIcons::ResetCanSystem() {
    for (int slot = 1; slot <= 4; ++slot) {
        const common::HealthIcons& icons = IconsOf(slot);
        // Bounded by both rows: with 3 icons in the first slot and 5 in this one, only 3 are
        // reset.
        for (int i = 0; i < std::ssize(healthGosP1.icons) && i < std::ssize(icons.icons); ++i) {
            icons.icons[i]->SetBool("CanDus", false);
        }
    }
}

Routine ShowTapHint(Ref<Object> hintRef) {
    if (!hintRef) co_return;
    Object& hint = *hintRef;
    // The print is the first child of the hint's parent, so the hint needs a parent.
    Object& print = hint.Parent()->Child(0);
    co_await Seconds(0.1f);
    hint.SetActive(true);
    print.SetActive(true);
    co_await Seconds(0.1f);
    tween::Scale(hint, 1.0f, 0.25f);
    tween::Scale(print, 1.0f, 0.25f);
    co_await Seconds(3);
    tween::Scale(hint, 0.0f, 0.25f);
    tween::Scale(print, 0.0f, 0.25f);
    // Outlasts the 0.25 s shrink, so both have vanished before they are switched off.
    co_await Seconds(1);
    hint.SetActive(false);
    print.SetActive(false);
    tween::Scale(hint, 1.0f, 1);
    tween::Scale(print, 1.0f, 0.25f);
}

}  // namespace kb::buttons
