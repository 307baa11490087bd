#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace kb::Buca {

struct ObstacleSettings {
    MaterialPtr material;  // Flashes when a puck hits it.
    Color flashColor;
};

// Something on a level that shows where a puck hit it.
class FlashingObstacle : public ComponentWith<ObstacleSettings> {
public:
    Color defColor;

protected:
    void OnStart() override { defColor = material->color; }
    void Flash() { StartRoutine(FlashRoutine()); }

private:
    Routine FlashRoutine();
};

// Sends a puck that touches it back to the start of its level.
class KillerObstacle : public FlashingObstacle {
public:
    static constexpr Color kFlash = colors::kBlack;

    void OnCollisionEnter(const Collision& collision) override;
};

// Only flashes: the bounce is its surface's.
class BouncyObstacle : public FlashingObstacle {
public:
    static constexpr Color kFlash = colors::kWhite;

    void OnCollisionEnter(const Collision& collision) override;
};

// A wall of the course. A killer one sounds otherwise when it is hit; the sending back is its KillerObstacle's.
struct WallSettings {
    bool isKiller = false;
};
class Wall : public ComponentWith<WallSettings> {};

}  // namespace kb::Buca
