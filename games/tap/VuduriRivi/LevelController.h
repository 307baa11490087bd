#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "games/tap/VuduriRivi/Types.h"

namespace kb::VuduriRivi {

// One ring of obstacles about the planet.
struct Belt {
    int objCount = 0;
    float distance = 0;       // Its mean radius.
    float beltThickness = 0;  // Radii lie within half of it on either side of `distance`.
    float objSpeed = 0;       // Degrees a second.
    bool clockWise = true;
    float objScaleFactor = 1;
};

// Scatters the belts about itself when the scene starts. Gaps fall where they will.
class LevelController : public Component {
public:
    std::vector<Belt> belts;
    std::vector<Template> meteorList;  // Each carries a BeltObject.

    void CreateBelts();

protected:
    void OnStart() override { CreateBelts(); }
};

}  // namespace kb::VuduriRivi
