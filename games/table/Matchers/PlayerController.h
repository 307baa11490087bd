#pragma once

#include <array>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "games/common/PlayerController.h"
#include "games/table/Matchers/Types.h"

namespace kb::Matchers {

class Hatch;
class Movable;
class PlayerPhysicsController;

// A seat at the table: two holding slots, the hatch that swallows its pairs, and six score lights.
class PlayerController : public common::PlayerController<Game> {
public:
    static constexpr int kScoreLights = 6;

    Ref<PlayerPhysicsController> pPhysics;
    int score = 0;
    Ref<Object> buttonParent;           // Its badge in its corner of the screen.
    Ref<Object> matchObjHoldersParent;  // Children 0 and 1 are holding slots 1 and 2.
    Ref<Object> matchPosition;          // Where a pair gathers, above the hatch.
    Ref<Object> matchPFX;               // A pair that matches.
    Ref<Object> hatchSidesPFX;          // The hatch opening.
    Ref<Object> hatchMidPFX;            // The hatch closing.
    Ref<Object> ConfettiParent;
    Ref<Hatch> hatch;
    Vec3 defPosition = kZero;
    std::array<MaterialPtr, kScoreLights> ScoreRenk;        // One material for each score light.
    std::array<Ref<Animator>, kScoreLights> ScoreRenkObje;  // Each beats while its bool "Efekt" is set.
    Ref<Object> EslesmeEfekt;  // Shows while holding slot 1 holds a toy, so that the player looks for its pair.
    Color defColor;            // Of a score light that is off.
    bool dondur = false;       // The score lights' blink loop is running.
    Ref<Camera> cam;

    void PutObjectToEmptySlot(Movable& m);
    bool IsThereEmptySlot() const { return Slot(0).ChildCount() == 0 || Slot(1).ChildCount() == 0; }
    // Slot 1 while it is empty, otherwise slot 2, full or not.
    Object& GetEmptySlot() const { return Slot(0).ChildCount() == 0 ? Slot(0) : Slot(1); }
    Ref<Movable> GetMovableFromSlot(const Object& slot) const;
    void CheckMatch();
    void RemoveHoldingObject(Movable& m);
    void ToggleTheHatches(bool open);
    void PlayPFX(Object& effects) { PlayParticles(effects); }
    void ToggleConfettis(bool toggle);
    void SetScore();
    // Every light off, and no point on it.
    void ResetLights();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Object& Slot(int index) const { return matchObjHoldersParent->Child(index); }
    void SetLightColor(int light, Color color);
    void SetLightBeat(int upTo, bool beat);

    Routine MatchRoutine();
    Routine ThrowLastOne(Ref<Movable> m);
    Routine LightScoreRoutine(int s);
    Routine SkorSonaGeldiEfekt();
    Routine SkorSonaGeldiEfekt2();
};

}  // namespace kb::Matchers
