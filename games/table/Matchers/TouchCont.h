#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace kb {

// On every toy: the first finger that comes down on it locks onto it, and the toy follows that finger above the table.
class TouchCont : public Component {
public:
    static constexpr float kCarryHeight = 11.5f;

    bool deydi = false;   // It has come into a drop zone while carried, and follows no more.
    bool deydi2 = false;  // That zone still had room: a new touch on the toy sets it free to follow again.
    int LockedFingerID = 20;
    int LockedFingerIDilk = 20;  // No finger; no finger number is ever this high.

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    // Whether the finger's ray meets this toy first, as far as its name tells.
    bool IsUnder(const Touch& touch) const;
    void Follow(const std::vector<Touch>& touches);
    void Rearm(const std::vector<Touch>& touches);

    Ref<Camera> cam;
};

}  // namespace kb
