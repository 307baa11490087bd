#include "games/tap/Virazoru/ReloadRing.h"

#include <cmath>

namespace kb::Virazoru {

void ReloadRing::OnLateFrame() {
    const int lit = static_cast<int>(std::floor(Clamp01(fillAmount) * std::ssize(segments) + 0.001f));
    for (int i = 0; i < std::ssize(segments); ++i) segments[i]->SetActive(i < lit);
    material->color = color;
    // Brighter once it is whole, so that a ready turret shows from across the table.
    material->glow = lit == std::ssize(segments) ? 0.55f : 0.15f;
}

}  // namespace kb::Virazoru
