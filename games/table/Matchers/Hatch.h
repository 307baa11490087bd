#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kb::Matchers {

// The trapdoor in front of a seat, through which its pairs drop.
class Hatch : public Component {
public:
    static constexpr float kDoorTravel = 4;
    static constexpr float kDoorTime = 0.25f;

    std::vector<Ref<Object>> hatches;  // The doors. Each slides away along its own down.
    Ref<Object> SiyahKesik;            // The cover over the closed doors; may be empty.
    bool teksefer = false;             // It has opened since it last closed.
    Ref<Object> SiyahKesik2;           // The winner's cover, at the end.

    void ToggleHatch(bool open);

private:
    Routine siyaheksikEfekt();
};

}  // namespace kb::Matchers
