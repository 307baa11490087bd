/*
 * Rebuilds the roof's props and tyres from templates. It runs once at scene start and again
 * whenever a match starts, so each run first destroys what the last one made, then fills both
 * lists again.
 */
#include "games/buttons/ZarIzova/LevelGenerator.h"

#include "engine/base/Random.h"

namespace kb::ZarIzova {
namespace {

// The lower bound is applied first, also when it is the larger of the two.
float Bounded(float value, float lower, float upper) {
    // With lower 10 and upper 0, a value of 4 gives 10 and a value of 12 gives 0, so reversed
    // bounds yield one of the two and nothing between.
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

}  // namespace

void LevelGenerator::ToggleRandomObjects() {
    for (const Ref<Object>& made : RealLevelObjects) {
        if (made) made->Destroy();
    }
    for (const Ref<Object>& tire : tires) {
        if (tire) tire->Destroy();
    }
    RealLevelObjects.clear();
    tires.clear();

    for (const Template& recipe : RealLevelObjectPrefs) {
        Object& made = scene().Instantiate(recipe, object());
        // Kept off until the whole set and the tyres exist; the last loop turns it on.
        made.SetActive(false);
        RealLevelObjects.push_back(made);
    }
    SpawnTires();

    for (const Ref<Object>& made : RealLevelObjects) {
        made->SetActive(true);
        const int parts = made->ChildCount();
        if (parts == 0) continue;
        // A prop with children needs a LevelObject on its root. Double turns on exactly one part,
        // while Single flips a coin for each, so four parts may show none or all.
        if (made->Get<LevelObject>()->spawn == SpawnStatus::Double) {
            made->Child(random::Int(0, parts)).SetActive(true);
        } else {
            for (int i = 0; i < parts; ++i) made->Child(i).SetActive(random::Int(0, 2) == 1);
        }
    }
}

void LevelGenerator::SpawnTires() {
    const Vec3 centre = centerSphere->Position();
    for (int i = 0; i < maxTireCount; ++i) {
        float x = random::Float(borders->LEFT.x, borders->RIGHT.x);
        if (x >= centre.x) {
            x = Bounded(x, borders->LEFT.x + offsetX, borders->LEFT.x);
        } else {
            x = Bounded(x, borders->RIGHT.x - offsetX, borders->RIGHT.x);
        }
        float z = random::Float(borders->BOTTOM.z, borders->TOP.z);
        if (z >= centre.z) {
            z = Bounded(z, borders->BOTTOM.z + offsetZ, borders->BOTTOM.z);
        } else {
            z = Bounded(z, borders->TOP.z - offsetZ, borders->TOP.z);
        }
        Object& tire = scene().Instantiate(tirePref);
        tire.SetPosition({x, 1, z});
        tires.push_back(tire);
    }
}

}  // namespace kb::ZarIzova
