/*
 * Fits the wrap lines and corners to the visible screen, once at the start, from the world points
 * of two opposite screen corners.
 */
#include "games/buttons/ZuvurAruroz/TeleportPoints.h"

#include "engine/platform/Screen.h"

namespace kb::ZuvurAruroz {

void TeleportPoints::OnStart() {
    cam = Camera::Main();
    GetPoints();
}

void TeleportPoints::GetPoints() {
    // Taken by index, so the children must have been added in this order.
    TOP = object().Child(0);
    BOTTOM = object().Child(1);
    LEFT = object().Child(2);
    RIGHT = object().Child(3);
    const Vec2 size = screen::Size();
    const Vec3 a = cam->ScreenToWorld({0, 0, 0});
    const Vec3 b = cam->ScreenToWorld({size.x, size.y, size.y});
    TOP->SetPosition({0, 0, b.z});
    BOTTOM->SetPosition({0, 0, a.z});
    LEFT->SetPosition({a.x, 0, 0});
    RIGHT->SetPosition({b.x, 0, 0});
    if (!cornersParent || cornersParent->ChildCount() < 4) return;
    // The corners run from bottom left through bottom right and top right to top left.
    cornersParent->Child(0).SetPosition({a.x, -2, a.z});
    cornersParent->Child(1).SetPosition({b.x, -2, a.z});
    cornersParent->Child(2).SetPosition({b.x, -2, b.z});
    cornersParent->Child(3).SetPosition({a.x, -2, b.z});
}

}  // namespace kb::ZuvurAruroz
