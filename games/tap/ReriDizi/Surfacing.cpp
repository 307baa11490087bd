#include "games/tap/ReriDizi/Surfacing.h"

namespace kb::ReriDizi {
namespace {

constexpr float kDepth = 14;
// Shares of its way in.
constexpr float kTouchesFrom = 0.4f;
constexpr float kAfloatFrom = 0.55f;

}  // namespace

void Surfacing::OnLateFrame() {
    const float wayIn = whale->WayIn();
    const float risen = Eased(Ease::InOutSine, Clamp01(wayIn / kAfloatFrom));
    model->SetActive(risen > 0);
    model->SetLocalPosition(kUp * kDepth * (risen - 1));
    shadow->SetLocalScale(Lerp(0.45f, 1.0f, wayIn / kTouchesFrom));
    trigger->SetEnabled(wayIn >= kTouchesFrom);
    // Or its turn would sweep the middle lanes.
    trigger->transform().SetRotation(kNoRotation);
}

}  // namespace kb::ReriDizi
