/*
 * Fills the lanes from the pools and carries out the fast and slow phases. Each spawn point has a
 * routine that calls CreateCars again and again, while OnFrame turns the static request flags into
 * new ranges, a timed phase and a lamp blink. A phase reaches the cars on the road through CarAll
 * and later ones through the speed range. Its own flag, hizlanma or yavaslama, keeps a second
 * routine of the same kind from starting.
 */
#include "games/arena/RuzivIvezad/LevelController.h"

#include <algorithm>

#include "art/Palette.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "games/arena/RuzivIvezad/SoundController.h"

namespace kb::RuzivIvezad {

// A request left over from a match of an earlier run of the app is forgotten with that run.
void LevelController::OnWake() {
    // Empty once the settings object of the earlier run is gone; a new scene in the same run keeps
    // its requests.
    if (run_) return;
    teksefer = tekseferYavas = efekthiz = efektslow = false;
    run_ = GameSettings::Instance();
}

void LevelController::StartTraffic() {
    for (const Ref<SpawnPoint>& point : spawnPoints) {
        StartRoutine(SpawnRoutine(status, random::Float(spawnDelayMin, spawnDelayMax), point));
    }
}

void LevelController::RestartTraffic() {
    for (const Ref<ObjectPool>& pool : Pools) pool->ReleaseAll();
    StartTraffic();
}

// The delay is drawn once per lane and passed by value, so a lane keeps its rhythm even when the
// spawn ranges change later.
Routine LevelController::SpawnRoutine(bool stopped, float delay, Ref<SpawnPoint> point) {
    if (stopped) co_return;
    while (true) {
        if (!firstSpawn) {
            co_await Seconds(random::Float(0, 0.3f * spawnDelayMax));
            CreateCars(*point);
            firstSpawn = true;
        }
        co_await Seconds(delay);
        CreateCars(*point);
    }
}

void LevelController::CreateCars(const SpawnPoint& point) {
    const float along = point.direction == SpawnDirection::down ? -1 : 1;
    // No car is made while another stands within 15 of the start; the lane tries again after its
    // next delay.
    if (physics::Raycast({point.position, transform().Forward() * along}, kLaneCheck, kCarMask)) return;
    ObjectPool& pool = *random::Pick(Pools);
    Object& object = pool.Get();
    Car& car = *object.Get<Car>();
    // Must be filled before SetVariables, which places the car from it. Only x and z come from the
    // point.
    car.spawnPoint = {point.direction, {point.position.x, kCarHeight, point.position.z}};
    CarAll.push_back(object);
    car.speed = random::Float(carSpeedMin, carSpeedMax);
    car.SetVariables();
    car.didHitEndPoint = false;
    car.pool = pool;
}

// A fast request wins: it clears the slow one before that is looked at.
void LevelController::OnFrame() {
    if (teksefer) {
        tekseferYavas = false;
        // With both ends equal, every draw in CreateCars gives exactly 20.
        carSpeedMax = carSpeedMin = kFastSpeed;
        spawnDelayMax = 0.5f;
        spawnDelayMin = 0;
        if (!hizlanma) {
            StartRoutine(FastDevam(kFastSpeed));
            SoundController::Instance()->PlayOnceTraffic(Clips::UpgradeFast, 0.5f);
            hizlanma = true;
        }
        if (!efekthiz) {
            efekthiz = true;
            StartRoutine(hizlanmaEfekt());
        }
    }
    if (tekseferYavas) {
        teksefer = false;
        carSpeedMax = carSpeedMin = kSlowSpeed;
        spawnDelayMax = 0.5f;
        spawnDelayMin = 0;
        if (!yavaslama) {
            StartRoutine(SlowDevam(kSlowSpeed));
            SoundController::Instance()->PlayOnceTraffic(Clips::UpgradeSlow, 0.5f);
            yavaslama = true;
        }
        if (!efektslow) {
            efektslow = true;
            StartRoutine(yavaslamaEfekt());
        }
    }
    std::erase_if(CarAll, [](const Ref<Object>& car) { return !car; });
}

void LevelController::SetAllSpeeds(float speed) {
    for (const Ref<Object>& object : CarAll) {
        if (const Ref<Car> car = object ? object->Get<Car>() : Ref<Car>{}) car->speed = speed;
    }
}

// Calmer than the traffic that the match began with.
void LevelController::SetCalmRanges() {
    carSpeedMax = 10;
    carSpeedMin = 7;
    spawnDelayMax = 6;
    spawnDelayMin = 2;
}

Routine LevelController::FastDevam(float speed) {
    SetAllSpeeds(speed);
    co_await Seconds(kPhaseSeconds);
    // Touches the ranges only if the request still stands. In SlowDevam the same test fails when a
    // fast request has cleared the slow one, so the fast ranges survive.
    if (teksefer) {
        teksefer = false;
        SetCalmRanges();
    }
    hizlanma = false;
}

Routine LevelController::SlowDevam(float speed) {
    SetAllSpeeds(speed);
    co_await Seconds(kPhaseSeconds);
    if (tekseferYavas) {
        tekseferYavas = false;
        SetCalmRanges();
    }
    yavaslama = false;
}

Routine LevelController::hizlanmaEfekt() {
    return Blink({0, 1, 0, 1});
}

Routine LevelController::yavaslamaEfekt() {
    return Blink({1, 0, 0, 1});
}

// Down the row of lamps, each twice.
Routine LevelController::Blink(Color color) {
    // A lamp takes 0.3 s and the next follows at once, so four lamps take 1.2 s. Empty entries and
    // lamps without a renderer cost no time.
    for (const Ref<Object>& lamp : upgradeEfekt) {
        const Ref<MeshRenderer> renderer = lamp ? lamp->Get<MeshRenderer>() : Ref<MeshRenderer>{};
        if (!renderer) continue;
        Color& shown = renderer->material->color;
        shown = color;
        co_await Seconds(0.1f);
        shown = art::kWhite;
        co_await Seconds(0.1f);
        shown = color;
        co_await Seconds(0.1f);
        shown = art::kWhite;
    }
}

}  // namespace kb::RuzivIvezad
