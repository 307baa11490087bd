/*
 * Fills each belt with meteors at random angles and radii, in the plane of its own object, and
 * starts each on its orbit.
 */
#include "games/tap/VuduriRivi/LevelController.h"

#include <cmath>

#include "engine/base/Random.h"
#include "games/tap/VuduriRivi/BeltObject.h"

namespace kb::VuduriRivi {

void LevelController::CreateBelts() {
    constexpr float kFullTurn = 6.2831855f;
    for (const Belt& belt : belts) {
        for (int i = 0; i < belt.objCount; ++i) {
            // A belt at distance 10 with thickness 4 gives radii from 8 to 12.
            const float r =
                random::Float(belt.distance - belt.beltThickness * 0.5f, belt.distance + belt.beltThickness * 0.5f);
            const float a = random::Float(0, kFullTurn);
            const Vec3 point =
                transform().Position() + transform().Rotation() * Vec3{r * std::cos(a), 0, r * std::sin(a)};

            Object& obstacle = scene().Instantiate(random::Pick(meteorList), object());
            obstacle.SetPosition(point);
            // Multiplies the template's own scale, so differences between templates survive.
            obstacle.SetLocalScale(obstacle.LocalScale() * belt.objScaleFactor);
            obstacle.Get<BeltObject>()->SetupBeltObject(belt.objSpeed, 50, transform(), belt.clockWise);
        }
    }
}

}  // namespace kb::VuduriRivi
