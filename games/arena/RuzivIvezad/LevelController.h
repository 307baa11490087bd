#pragma once

#include <vector>

#include "core/GameSettings.h"
#include "engine/scene/ObjectPool.h"
#include "games/arena/RuzivIvezad/Car.h"
#include "games/arena/RuzivIvezad/Types.h"

namespace kb::RuzivIvezad {

// The start of a lane.
class SpawnPoint : public Component {
public:
    SpawnDirection direction = SpawnDirection::up;
    Vec3 position;  // Taken when it starts.

protected:
    void OnStart() override { position = transform().Position(); }
};

// Feeds the lanes with cars, and runs the fast and slow phases that the pickups ask for. The lanes of direction `up`
// run along its own forward direction.
class LevelController : public Component {
public:
    static constexpr float kLaneCheck = 15;
    static constexpr float kCarHeight = 0.5f;
    static constexpr float kPhaseSeconds = 5;
    static constexpr float kFastSpeed = 20;
    static constexpr float kSlowSpeed = 5;

    std::vector<Ref<ObjectPool>> Pools;
    std::vector<Ref<SpawnPoint>> spawnPoints;
    Ref<Object> centerPoint;
    bool status = false;  // Set: no lane gets cars.
    float carSpeedMax = 15;
    float carSpeedMin = 10;
    float spawnDelayMax = 4;
    float spawnDelayMin = 2;
    bool firstSpawn = false;
    std::vector<Ref<Object>> CarAll;  // Every car handed out, also those that have gone back since.
    // Asked for by the pickups. They outlive the scene, as do the blink flags, but not the run of the app.
    static inline bool teksefer = false;
    static inline bool tekseferYavas = false;
    bool hizlanma = false;
    bool yavaslama = false;
    std::vector<Ref<Object>> upgradeEfekt;  // The lamps, each with a mesh renderer of its own material.
    static inline bool efekthiz = false;
    static inline bool efektslow = false;

    void RestartTraffic();
    void CreateCars(const SpawnPoint& point);

protected:
    void OnWake() override;
    void OnStart() override { StartTraffic(); }
    void OnFrame() override;

private:
    static inline Ref<GameSettings> run_;  // Whose run the requests belong to.

    void StartTraffic();
    Routine SpawnRoutine(bool stopped, float delay, Ref<SpawnPoint> point);
    Routine FastDevam(float speed);
    Routine SlowDevam(float speed);
    void SetAllSpeeds(float speed);
    void SetCalmRanges();
    Routine hizlanmaEfekt();
    Routine yavaslamaEfekt();
    Routine Blink(Color color);
};

}  // namespace kb::RuzivIvezad
