/*
 * Carries out the two pickup effects as routines, each behind a flag that swallows repeated calls
 * for a moment. Banking counts the painted tiles, gives them back and flies the number to the
 * score label, where the score is set on arrival. The burst makes up to eight rocks, pushes them
 * outward and gives each a DestroyOctoBullet routine that ends it. Both raise OnUpGradeTaken,
 * which UpgradeController hears to make room for new pickups.
 */
#include "games/arena/VezazAde/PlayerUpgradeController.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "games/arena/VezazAde/GameManager.h"
#include "games/arena/VezazAde/PlayerController.h"
#include "games/arena/VezazAde/Rock.h"
#include "games/arena/VezazAde/SoundController.h"
#include "games/arena/VezazAde/Tile.h"

namespace kb::VezazAde {

void PlayerUpgradeController::OnStart() {
    playerController = object().Get<PlayerController>();
}

void PlayerUpgradeController::OnFrame() {
    if (!std::exchange(teksefetReset, false)) return;
    resetScoreTime();
}

void PlayerUpgradeController::resetScoreTime() {
    playerController->ResetPaintedTiles();
}

Routine PlayerUpgradeController::TileAddRoutine() {
    if (didAdd) co_return;
    didAdd = true;
    OnUpGradeTaken.Raise();
    // Counted before the reset, so that the points are the tiles held at this moment.
    const int count = static_cast<int>(playerController->paintedTiles.size());
    playerController->ResetPaintedTiles();
    SoundController::Instance()->PlayOnce(Clips::ScoreSquareBonus);
    FlyToScoreLabel(count);
    // Outlasts the 0.1 s in which a taken pickup shrinks, so touching that pickup again does not
    // bank twice.
    co_await Seconds(0.15f);
    didAdd = false;
}

// The points count only when they reach the label.
void PlayerUpgradeController::FlyToScoreLabel(int count) {
    Object& text = scene().Instantiate(AddUpgradeTextPref);
    text.GetInChildren<ui::Text>()->text = fmt::format("+{}", count);
    text.SetPosition(transform().Position());
    tween::Scale(text, 1.0f, 0.1f);
    const Vec3 spot = ScoreLabelSpot();
    AddUpgradeTextPFX->transform().SetPosition(spot);
    const Ref<Object> flying = text;
    // Arrival takes 1 s; with a count of 12, SetScore then gets 12, and the text shrinks for 0.15
    // s before it is destroyed.
    tween::Move(text, spot, 1).OnComplete(*this, [this, flying, count] {
        log::Info("{}", count);
        playerController->SetScore(count);
        tween::Scale(*flying, 0.0f, 0.15f).OnComplete(*this, [this, flying] {
            AddUpgradeTextPFX->Play();
            flying->Destroy();
        });
    });
}

Vec3 PlayerUpgradeController::ScoreLabelSpot() const {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Object> label = playerController->scoreText->object().Parent();
    const Vec2 screen = ui::CanvasToScreen(ui::PlacementOf(*label).centre);
    return camera->ScreenToWorld({screen, kLabelDepth});
}

Routine PlayerUpgradeController::OctoFireRoutine() {
    if (didShot) co_return;
    didShot = true;
    OnUpGradeTaken.Raise();
    Tekseferses = true;
    const Vec3 here = transform().Position();
    // A start point that the scene lacks throws no rock.
    for (int i = 0; i < std::min(8, bSpawnPositionObjOcto->ChildCount()); ++i) {
        const Vec3 start = bSpawnPositionObjOcto->Child(i).Position();
        Object& rock = scene().Instantiate(BulletPref);
        rock.GetInChildren<MeshRenderer>()->material->color = playerController->colors.top;
        rock.SetPosition(start);
        Rock& thrown = *rock.Get<Rock>();
        thrown.Owner = transform();
        SoundController::Instance()->PlayOnce(Clips::sleepBomb, 0.7f);
        // Rock fills `body` in its OnStart, which may not have run yet for a rock made just now,
        // so the object is asked instead.
        const Ref<RigidBody> body = thrown.body ? thrown.body : rock.Get<RigidBody>();
        // The offset sets both direction and strength: at the default speed it is multiplied by 20
        // * 17 = 340, so a start 2 units away gets 680.
        body->AddForce((start - here) * bSpeedOcto * 17.0f, ForceMode::Force);
        StartRoutine(DestroyOctoBullet(rock));
    }
    Tekseferses = true;
    co_await Seconds(0.25f);
    didShot = false;
}

Routine PlayerUpgradeController::DestroyOctoBullet(Ref<Object> bullet) {
    co_await Seconds(1);
    if (!bullet) co_return;
    // All rocks of a burst share the flag: the first to get here takes it and sounds, and the
    // others burst silently.
    if (std::exchange(Tekseferses, false)) SoundController::Instance()->PlayOnce(Clips::gasExplode, 0.7f);
    // The rock is kept for 1 s more, hidden, frozen and with its sphere collider off, while
    // `fireExpl` shows.
    bullet->GetInChildren<MeshRenderer>()->SetEnabled(false);
    bullet->Get<RigidBody>()->isKinematic = true;
    bullet->Get<Rock>()->fireExpl->SetActive(true);
    bullet->Get<SphereCollider>()->SetEnabled(false);
    co_await Seconds(1);
    // A rival may have met it just as it burst.
    if (bullet) bullet->Destroy();
}

}  // namespace kb::VezazAde
