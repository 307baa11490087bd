#pragma once

#include <vector>

#include "core/BorderPoints.h"
#include "engine/scene/Scene.h"

namespace kb::ZarIzova {

// How a level object's parts are chosen: one of them, or each by itself.
enum class SpawnStatus { Single, Double };

// On the root of a level object template; its children are the parts.
class LevelObject : public Component {
public:
    SpawnStatus spawn = SpawnStatus::Single;
};

// Dresses the roof anew: its props, each with a random choice of parts, and a few tyres near the borders.
class LevelGenerator : public Component {
public:
    std::vector<Template> RealLevelObjectPrefs;
    std::vector<Ref<Object>> RealLevelObjects;
    std::vector<Ref<Object>> tires;
    Template tirePref;
    Ref<BorderPoints> borders;
    Ref<Object> centerSphere;  // The middle of the roof.
    float offsetX = 10;
    float offsetZ = 4.5f;
    int maxTireCount = 3;

    void ToggleRandomObjects();

protected:
    void OnStart() override { ToggleRandomObjects(); }

private:
    void SpawnTires();
};

}  // namespace kb::ZarIzova
