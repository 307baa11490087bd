/*
 * Makes four marker objects at the middles of a playfield's edges and reads their positions back
 * into named points.
 */
#include "core/BorderPoints.h"

#include "engine/scene/Scene.h"

namespace kb {

void BorderPoints::GetPoints() {
    TOP = object().Child(0).Position();
    BOTTOM = object().Child(1).Position();
    LEFT = object().Child(2).Position();
    RIGHT = object().Child(3).Position();
}

BorderPoints& AddBorders(Scene& scene, const Playfield& field) {
    Object& borders = scene.Add("Borders", {.position = field.centre});
    // GetPoints reads these children by index, so their order must stay top, bottom, left, right.
    borders.AddChild("Top", {.position = {0, 0, field.halfDepth}});
    borders.AddChild("Bottom", {.position = {0, 0, -field.halfDepth}});
    borders.AddChild("Left", {.position = {-field.halfWidth, 0, 0}});
    borders.AddChild("Right", {.position = {field.halfWidth, 0, 0}});
    return borders.Add<BorderPoints>();
}

}  // namespace kb
