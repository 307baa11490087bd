#pragma once

#include "engine/scene/Scene.h"
#include "games/table/Matchers/Types.h"

namespace kb::Matchers {

// Lays the heap of toys on the table, turned one way or the other.
class LevelManager : public Component {
public:
    // The heap lies on either side of its template's root, so that it lands in the middle either way.
    static constexpr float kPileX = 16;
    static constexpr float kPileY = -1;

    Template AllObjectsPref;
    Ref<Object> AllObjectsUsing;  // The heap of this match.
    float objectSpawnInterval = 0.001f;

    void StartLevel() { StartRoutine(SpawnRoutine()); }
    void DeleteAllObjects();

private:
    Routine SpawnRoutine();
};

// On the heap's root: gathers every toy at the end of the match, and starts each on its way to the winner.
class AllObjeSet : public Component {
public:
    std::vector<Ref<Object>> AllObje;
    bool allobjeBul = false;  // Asks for the sweep in the next frame.

protected:
    void OnFrame() override;

private:
    Routine startDestroy();
};

}  // namespace kb::Matchers
