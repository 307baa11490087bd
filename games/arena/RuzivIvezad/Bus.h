#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace kb::RuzivIvezad {

// Waits across the street with its door open to whoever gets there first, then drives off with them.
// Its collider is a trigger.
class Bus : public Component {
public:
    std::vector<MaterialPtr> materials;  // One is its paint.
    Ref<MeshRenderer> materialTarget;
    Ref<Object> target;  // What breathes: the bus itself when not set.
    float min = 1;
    float max = 1;
    std::vector<Ref<PointLight>> lights;  // The first and the third blink.
    Ref<Object> TireSmokeParent;
    Ref<Object> arrow;
    Ref<Animator> BusDoor;    // Its flag "open".
    Ref<Object> BusDoorObje;  // The winner walks into it, and the bus drives off along its forward direction.
    Ref<Object> puffTime;     // The exhaust's puff.
    bool teksefer = false;    // A puff is on its way.

    void BusDoorOpen();
    void BusDoorClose() { BusDoor->SetBool("open", false); }
    void OpenTireSmoke() { TireSmokeParent->SetActive(true); }
    void CloseTireSmoke() { TireSmokeParent->SetActive(false); }
    // Back to the size it had in the scene.
    void OpenArrow();
    void CloseArrow();

protected:
    void OnWake() override;
    void OnStart() override;

private:
    Routine Puff();

    Vec3 arrowScale_ = kOne;
};

// Bobs a pointer up and down forever.
class ArrowRoutine : public Component {
public:
    Vec3 startPos;
    Vec3 endPos;
    Ref<Object> target;  // Itself when not set.
    float interval = 0;  // A rest at each end, drawn when it starts.

protected:
    void OnStart() override;
};

}  // namespace kb::RuzivIvezad
