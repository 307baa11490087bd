#pragma once

#include "engine/scene/Component.h"

namespace kb {

// The playfield's edges, taken from its first four children when it starts: top, bottom, left, right.
class BorderPoints : public Component {
public:
    Vec3 TOP = kZero;
    Vec3 BOTTOM = kZero;
    Vec3 LEFT = kZero;
    Vec3 RIGHT = kZero;

protected:
    void OnStart() override { GetPoints(); }

private:
    void GetPoints();
};

struct Playfield {
    float halfWidth = 10;  // Along x.
    float halfDepth = 10;  // Along z.
    Vec3 centre = kZero;
};

// Add it before whatever reads the points in its own start.
BorderPoints& AddBorders(Scene& scene, const Playfield& field);

}  // namespace kb
