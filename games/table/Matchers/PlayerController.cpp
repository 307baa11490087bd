/*
 * Runs a seat's play from a toy's arrival to the lit score. PutObjectToEmptySlot fills a slot and,
 * once both are full, CheckMatch starts either MatchRoutine or ThrowLastOne, which both let toys
 * go through RemoveHoldingObject. A match leads on to SetScore, which lights the row and ends the
 * match at the sixth point. The routines wait between steps, so toys held across a wait are tested
 * again before use.
 */
#include "games/table/Matchers/PlayerController.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/tween/Tween.h"
#include "games/table/Matchers/GameManager.h"
#include "games/table/Matchers/Hatch.h"
#include "games/table/Matchers/Movable.h"
#include "games/table/Matchers/PlayerPhysicsController.h"
#include "games/table/Matchers/SoundController.h"

namespace kb::Matchers {
namespace {

constexpr float kSlotTime = 0.1f;
constexpr float kLedBeat = 0.11f;
constexpr float kBlinkBeat = 0.15f;
constexpr float kChaseBeat = 0.05f;
// Two runs along the six lights and one step more, so the chase ends on the first light.
constexpr int kChaseSteps = 13;  // 0.65 s.

SoundController& Sounds() {
    return *SoundController::Instance();
}

// Whichever of the pair is still there.
template <class Step>
void ForBoth(const Ref<Movable>& a, const Ref<Movable>& b, Step step) {
    // A toy can destroy itself during one of MatchRoutine's waits, so each is tested at every
    // step.
    for (const Ref<Movable>& m : {a, b}) {
        if (m) step(*m);
    }
}

}  // namespace

void PlayerController::OnStart() {
    pPhysics = object().GetInChildren<PlayerPhysicsController>();
    if (!hatch) hatch = object().GetInChildren<Hatch>();
    defPosition = transform().Position();
    cam = Camera::Main();
    // Needs defColor, the materials and the animators, which must all be set before the seat
    // starts.
    ResetLights();
}

void PlayerController::OnFrame() {
    // Slot 1 can empty through a match or through a press on its toy, so it is looked at every
    // frame instead of in each of those paths.
    if (Slot(0).ChildCount() == 0) EslesmeEfekt->SetActive(false);
}

void PlayerController::ResetLights() {
    // Only the lights change here; score keeps its value.
    for (int light = 0; light < kScoreLights; ++light) {
        ScoreRenkObje[light]->SetBool("Efekt", false);
        SetLightColor(light, defColor);
    }
}

Ref<Movable> PlayerController::GetMovableFromSlot(const Object& slot) const {
    if (slot.ChildCount() == 0) return {};
    return slot.Child(0).Get<Movable>();
}

void PlayerController::PutObjectToEmptySlot(Movable& m) {
    Sounds().PlayOnce(Clips::put, 0.5f, static_cast<float>(random::Int(0, 3)));
    Object& slot = GetEmptySlot();
    // With both slots full, GetEmptySlot still hands back slot 2. This test keeps a slot to one
    // toy.
    if (slot.ChildCount() == 0) {
        // Once placed, the toy no longer counts as dragged: the drop zone won't take it again and
        // letting go won't fling it.
        m.SetStatusTo(MovableState::placed);
        // The parent comes before the tweens, since the local move to zero has to end at the
        // slot's middle. The toy shrinks from 4 to 4 / 1.25 = 3.2.
        m.object().SetParent(slot);
        tween::LocalMove(m.transform(), kZero, kSlotTime);
        tween::Scale(m.transform(), m.defScale.x / 1.25f, kSlotTime);
        tween::LocalRotate(m.transform(), slot.Up() * 90.0f, kSlotTime);
        m.SetKinematic(true);
        EslesmeEfekt->SetActive(true);
    }
    if (!IsThereEmptySlot()) CheckMatch();
}

void PlayerController::CheckMatch() {
    const Ref<Movable> a = GetMovableFromSlot(Slot(0));
    const Ref<Movable> b = GetMovableFromSlot(Slot(1));
    if (!a || !b) return;
    if (a->itemID == b->itemID) {
        StartRoutine(MatchRoutine());
    } else {
        // The toy in slot 2 is always the one to go back, so slot 1 keeps waiting for its pair.
        StartRoutine(ThrowLastOne(b));
    }
}

// The pair gathers over the hatch, swells, shrinks and drops through it.
Routine PlayerController::MatchRoutine() {
    const Ref<Movable> a = GetMovableFromSlot(Slot(0));
    const Ref<Movable> b = GetMovableFromSlot(Slot(1));
    // Read before the first wait, as either toy may be gone later. CheckMatch has just found both,
    // so a is there.
    const float size = a->defScale.x;
    co_await Seconds(0.1f);

    Sounds().PlayOnce(Clips::match, 0.4f);
    const Vec3 above = matchPosition->Position();
    // The waits are shorter than the tweens, so the moves overlap: gathering starts at 0.1 s, the
    // turn at 0.2 s, the swelling to 1.5 * 4 = 6 at 0.3 s, and the shrinking to 2 with the drop at
    // 0.4 s.
    ForBoth(a, b, [above](Movable& m) { tween::Move(m.transform(), above, 0.25f); });
    co_await Seconds(0.1f);

    ForBoth(a, b, [](Movable& m) { tween::Rotate(m.transform(), {0, 0, 90}, 0.25f); });
    co_await Seconds(0.1f);

    ForBoth(a, b, [size](Movable& m) { tween::Scale(m.transform(), 1.5f * size, 0.1f); });
    co_await Seconds(0.1f);

    ForBoth(a, b, [size](Movable& m) { tween::Scale(m.transform(), 0.5f * size, 0.1f); });
    PlayPFX(*matchPFX);
    ToggleTheHatches(true);
    ForBoth(a, b, [above](Movable& m) { tween::Move(m.transform(), above - Vec3{0, 10, 0}, 0.5f); });
    co_await Seconds(0.25f);

    ToggleTheHatches(false);
    SetScore();
    // The pair leaves its slots here, 0.65 s in. Until then both slots count as full and the seat
    // takes no other toy.
    ForBoth(a, b, [this](Movable& m) { RemoveHoldingObject(m); });
    co_await Seconds(0.5f);

    ForBoth(a, b, [](Movable& m) { m.object().Destroy(); });
}

// Not a pair: the second goes back onto the table, and the first stays.
Routine PlayerController::ThrowLastOne(Ref<Movable> m) {
    co_await Seconds(0.15f);
    tween::PunchRotation(Slot(0), 0.25f, {.strength = {0, 0, 45}, .vibrato = 10, .elasticity = 1});
    // The toy may have been destroyed during the wait.
    if (!m) co_return;
    m->Throw();
    Sounds().PlayOnce(Clips::unmatch, 0.75f);
    tween::Scale(m->transform(), m->defScale.x, 0.1f);
    // Throw frees and detaches the toy in its own routine as well. Doing both twice ends in the
    // same state, with slot 2 empty.
    RemoveHoldingObject(*m);
}

void PlayerController::RemoveHoldingObject(Movable& m) {
    // Leaving the placed state also stops the beat that PlacedSequence began.
    m.SetStatusTo(MovableState::free);
    tween::Scale(m.transform(), m.defScale.x, kSlotTime);
    m.object().SetParent({});
    m.SetKinematic(false);
}

void PlayerController::ToggleTheHatches(bool open) {
    if (hatch) hatch->ToggleHatch(open);
    if (open) {
        // One clip serves both ways, at a pitch of 0.5 to open and 3 to close.
        Sounds().PlayOnce(Clips::hacth_pull, 0.1f, 0.5f);
        PlayPFX(*hatchSidesPFX);
        if (hatch && hatch->SiyahKesik) hatch->SiyahKesik->SetActive(false);
    } else {
        Sounds().PlayOnce(Clips::hacth_pull, 0.1f, 3);
        PlayPFX(*hatchMidPFX);
    }
}

void PlayerController::ToggleConfettis(bool toggle) {
    for (const Ref<Object>& child : ConfettiParent->Children()) child->SetActive(toggle);
}

// The sixth point wins. Once the match has been won nothing more counts.
void PlayerController::SetScore() {
    GameManager& manager = *GameManager::Instance();
    if (manager.IsDecided()) return;
    // The old score is the index of the light to turn on: the first point lights 0, and the sixth
    // lights 5 and ends the match. The score is raised before EndMatch, so that it already reads 6
    // there.
    const int s = score;
    StartRoutine(LightScoreRoutine(s));
    score = s + 1;
    if (s == kScoreLights - 1) manager.EndMatch(this);
}

void PlayerController::SetLightColor(int light, Color color) {
    if (light < 0 || light >= kScoreLights) return;
    ScoreRenk[light]->color = color;
}

void PlayerController::SetLightBeat(int upTo, bool beat) {
    // The range includes upTo, and is cut off at the last light.
    for (int light = 0; light <= std::min(upTo, kScoreLights - 1); ++light)
        ScoreRenkObje[light]->SetBool("Efekt", beat);
}

Routine PlayerController::LightScoreRoutine(int s) {
    if (s < 0 || s >= kScoreLights) co_return;
    co_await Seconds(kLedBeat);
    SetLightColor(s, colors.top);
    SetLightBeat(s, false);
    Sounds().PlayOnce(Clips::led_tick);
    co_await Seconds(kLedBeat);
    SetLightColor(s, defColor);
    Sounds().PlayOnce(Clips::led_tick);
    SetLightBeat(s, true);
    // Each point asks for the blink loop, but only the first request starts it. The loop reads
    // score afresh at each step, so later points join in by themselves.
    StartRoutine(SkorSonaGeldiEfekt());
}

// The lit lights show the seat's colour for 0.3 s and go dark for 0.15 s, over and over, until the sixth.
Routine PlayerController::SkorSonaGeldiEfekt() {
    if (dondur) co_return;
    // It stays set after the loop ends, so the call at the end of the chase returns at once and
    // the lights stay lit.
    dondur = true;
    const auto showLit = [this](Color color) {
        for (int light = 0; light < std::min(score, kScoreLights); ++light) SetLightColor(light, color);
    };
    while (true) {
        co_await Seconds(kBlinkBeat);
        showLit(colors.top);
        co_await Seconds(kBlinkBeat);
        showLit(defColor);
        co_await Seconds(kBlinkBeat);
        showLit(colors.top);
        if (score >= kScoreLights) break;
    }
    StartRoutine(SkorSonaGeldiEfekt2());
}

// A white light runs along the row, and leaves all six lit.
Routine PlayerController::SkorSonaGeldiEfekt2() {
    for (int step = 0; step < kChaseSteps; ++step) {
        // The remainder wraps the run around: step 7 is light 1.
        SetLightColor(step % kScoreLights, colors::kWhite);
        co_await Seconds(kChaseBeat);
        SetLightColor(step % kScoreLights, colors.top);
    }
    StartRoutine(SkorSonaGeldiEfekt());
}

}  // namespace kb::Matchers
