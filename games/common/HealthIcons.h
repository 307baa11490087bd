#pragma once

#include <vector>

#include "engine/anim/Animator.h"

namespace kb::common {

// A player's hearts. The flag "CanDus" on one marks that life as lost.
struct HealthIcons {
    std::vector<Ref<Animator>> icons;

    // An index without an icon is passed over.
    void MarkLost(int index) const {
        if (index >= 0 && index < std::ssize(icons)) icons[index]->SetBool("CanDus", true);
    }

    void Clear() const {
        for (const Ref<Animator>& icon : icons) icon->SetBool("CanDus", false);
    }
};

}  // namespace kb::common
