/*
 * Drives the game one frame at a time in a fixed order: starts, physics steps, frame methods,
 * routines, tweens, animators, late methods, then effects, sound and drawing. Due destruction and
 * scene changes wait for the end of the frame, so the active scene is not unloaded while its
 * methods are still running.
 */
#include "engine/Engine.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Trail.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace kb {

Engine::Engine(std::vector<SceneEntry> scenes, std::uint64_t seed) {
    time::Reset();
    random::Seed(seed);
    input::Reset();

    // Read before the vector is moved from on the next line; `at` throws if there are no scenes.
    const int first = scenes.at(0).buildIndex;
    scenes::Open(std::move(scenes));
    scenes::Load(first);
    LoadRequestedScene();
}

Engine::~Engine() {
    scenes::Close();
    screen::KeepShape(false);
    tween::Reset();

    physics::Reset();
}

void Engine::Frame(float seconds, const std::function<void()>& draw) {
    Scene& scene = scenes::Active();
    time::BeginFrame(seconds);
    tween::BeginFrame();
    input::Update();

    scene.RunStarts();
    // Physics advances in steps of its own length, so one frame may hold none, one or several.
    while (time::NextPhysicsStep()) {
        physics::BeginStep();
        scene.RunPhysicsStep();
        physics::FinishStep(time::PhysicsStep());
    }
    scene.RunFrame();
    routines::ResumeDue();
    tween::Update();
    animators::Update();
    scene.RunLateFrame();
    ParticleSystem::AdvanceAll(time::Delta());
    Trail::AdvanceAll(time::Delta());

    audio::Update();
    if (draw) {
        const physics::DrawnPoses betweenSteps;
        draw();
    }
    scene.DestroyDue();
    LoadRequestedScene();
    // Comes last, so the frame's destruction and scene change are done before this can throw.
    RethrowFatalError();
}

void Engine::LoadRequestedScene() {
    const SceneEntry* entry = scenes::TakeRequest();
    if (!entry) return;
    // The old scene is unloaded before physics is reset, and the new one is entered last, when the
    // clock and the screen's shape are already set for it.
    scenes::Active().Unload();
    physics::Reset();
#ifdef __GLIBC__
    // What the old scene freed goes back to the system, so that memory stays level from one game to the next.
    malloc_trim(0);
#endif
    time::BeginScene();
    screen::KeepShape(entry->keepsShape);
    scenes::Enter(*entry);
}

}  // namespace kb
