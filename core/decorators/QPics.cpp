/*
 * Reads the parent's angles once, at start; later frames do nothing until `setRot` is set.
 */
#include "core/decorators/QPics.h"

#include "engine/tween/Tween.h"

namespace kb {

void QPics::OnStart() {
    parentRot = object().Parent()->Euler();
}

void QPics::OnFrame() {
    if (!setRot) return;
    transform().SetLocalPosition(kZero);
    tween::LocalRotate(transform(), parentRot + offsetRot, 0.1f);
    setRot = false;
}

}  // namespace kb
