/*
 * Drives the floor's round from frame to frame while the game status is Play. Three flags say
 * which phase runs, and each phase counts its own counter down, refills it at the end and hands
 * over by setting the next flag. SetPlatformPics deals the pictures once a round and picks the
 * answer from them; the answer phase drops the tiles that do not match, and the fall phase brings
 * the floor back blank. The match starts, stops and saves the cycle from outside through the
 * public methods.
 */
#include "games/arena/Memory/LevelController.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "games/arena/Memory/GameManager.h"
#include "games/arena/Memory/SoundController.h"

namespace kb::Memory {
namespace {

SoundController& Sounds() {
    return *SoundController::Instance();
}

// Rounds down, so 3.98 seconds left shows as 3.
std::string WholeSeconds(float seconds) {
    return std::to_string(static_cast<int>(std::floor(seconds)));
}

}  // namespace

void LevelController::OnStart() {
    ResetCounters();
    for (const Ref<Platform>& tile : platParent->GetAllInChildren<Platform>()) platforms.push_back(tile);
    // Taken before any tile has shrunk, as BringTileBack grows tiles back to this scale. The
    // .at(0) throws if platParent has no tiles.
    defPlatScale = platforms.at(0)->transform().LocalScale();
    // Repeats the first ten colours: entry 13 is colour 3 again.
    for (int i = 0; i < 25; ++i) platColors.push_back(platformColors.at(i % 10));
}

// The tests are not exclusive. When the memorise phase ends, the answer phase gets its first step
// in the same frame, and so does the fall phase after it; a new memorise phase waits for the next
// frame.
void LevelController::OnFrame() {
    if (!GameManager::Instance()->IsStatusEqualsTo(GameStatus::Play)) return;
    if (isMemCountdownWorking) MemoriseBlock();
    if (isMemCountdownEnded) AnswerBlock();
    if (isFallCountdownWorking) FallBlock();
}

void LevelController::MemoriseBlock() {
    memCountdownCounter -= time::Delta();
    // Dealt on the round's first frame, before a tick can show any tile. FallBlock clears the flag
    // for the next round.
    if (!isPlatformPicsSet) SetPlatformPics();
    sandWatch->SetActive(false);
    memInterval += time::Delta();
    if (memInterval >= 1) MemoriseTick();
    // Ends a little above 1 rather than at 0, so a counter of 5 gives about 3.95 seconds.
    if (memCountdownCounter > 1.05f) return;

    for (const Ref<Platform>& tile : platforms) ShowTile(*tile, false);
    for (std::size_t k = 0; k < showPlatforms.size(); ++k) {
        showPlatforms[k]->childRenderer->object().SetActive(true);
        // There must be an effect for each board, or .at throws.
        showPlatformPFX.at(k)->Play();
        Sounds().PlayOnce(Clips::smoke_puff, 0.2f);
        showPlatforms[k]->SetMaterial(answerMat, true);
    }
    isMemCountdownWorking = false;
    isMemCountdownEnded = true;
    // Refilled at once, ready for the next round; the other two phases do the same with theirs.
    memCountdownCounter = memCountdownConstant;
}

void LevelController::MemoriseTick() {
    log::Info("{}", countDownText->text);
    Sounds().PlayOnce(tickSay ? Clips::tick2 : Clips::tick, 0.65f);
    tickSay = !tickSay;
    countDownText->text = WholeSeconds(memCountdownCounter);
    // Ticks take turns: one shows a handful of tiles, the next hides them all, so the player sees
    // the pictures in flashes and never the whole floor.
    if (isPlatformOpen) {
        for (const Ref<Platform>& tile : platforms) ShowTile(*tile, false);
        isPlatformOpen = false;
    } else {
        // The upper bound is left out, as the index draw below needs, so this gives 7 to 12 draws.
        const int count = random::Int(7, 13);
        for (int i = 0; i < count; ++i) {
            // The same tile may come up twice, and is simply shown.
            ShowTile(*platforms[random::Int(0, static_cast<int>(platforms.size()))], true);
        }
        isPlatformOpen = true;
    }
    memInterval = 0;
}

void LevelController::AnswerBlock() {
    ansCountdownCounter -= time::Delta();
    ansInterval += time::Delta();
    if (ansInterval >= 1) {
        countDownText->text = WholeSeconds(ansCountdownCounter);
        Sounds().PlayOnce(Clips::timer, 0.65f);
        ansInterval = 0;
    }
    if (ansCountdownCounter > 1.05f) return;

    countDownText->text = "";
    sandWatch->SetActive(true);
    for (const Ref<Platform>& board : showPlatforms) board->childRenderer->object().SetActive(false);
    for (const Ref<Platform>& tile : platforms) {
        // Tiles with the answer picture stay. Since two groups may have drawn the same picture, 10
        // tiles can remain as well as 5.
        if (tile->CheckMaterial(answerMat)) continue;
        tween::Scale(tile->transform(), kZero, 0.1f);
        tile->object().SetActive(false);
        Sounds().PlayOnceFoot(Clips::pop, 0.05f);
    }
    isMemCountdownEnded = false;
    isFallCountdownWorking = true;
    ansCountdownCounter = ansCountdownConstant;
}

void LevelController::FallBlock() {
    countDownText->text = "";
    sandWatch->SetActive(true);
    fallCountdownCounter -= time::Delta();
    // With a counter of 3 the gaps stay open for about 2.95 seconds.
    if (fallCountdownCounter > 0.05f) return;

    // Goes over the tiles that stayed as well, since they too must be blanked: SetPlatformPics
    // passes over a tile that is not empty.
    for (const Ref<Platform>& tile : platforms) BringTileBack(*tile);
    for (const Ref<Platform>& board : showPlatforms) {
        board->childRenderer->object().SetActive(false);
        board->EmptyMaterial(_empty);
    }
    isMemCountdownWorking = true;
    isPlatformPicsSet = false;
    isFallCountdownWorking = false;
    fallCountdownCounter = fallCountdownConstant;
}

// Deals pictures in groups of five over a shuffled floor, so that equal ones lie scattered. With
// 25 tiles that makes five draws.
void LevelController::SetPlatformPics() {
    isPlatformPicsSet = true;
    const std::vector<Ref<Platform>> shuffled = Randomize(platforms);
    int m = 0;
    for (std::size_t i = 0; i < shuffled.size(); ++i) {
        // Five in a row of the shuffled order share a picture; two groups may draw the same one.
        if (i % 5 == 0) {
            // One index serves both the picture and its background colour, so the pool must not be
            // larger than materials or platColors.
            m = random::Int(0, wrongAnswerChoosingPool);
            randomMat = materials.at(m);
            randBGColor = platColors.at(m);
        }
        if (!shuffled[i]->isEmpty) continue;
        shuffled[i]->SetMaterial(randomMat, m);
        shuffled[i]->SetBGColor(randBGColor);
    }
    // Drawn from the tiles, so the answer always lies on the floor, as often as it does.
    const Platform& chosen = *shuffled[random::Int(0, static_cast<int>(shuffled.size()))];
    // Relies on the tile having kept the index that SetMaterial was given above, which counts in
    // materials.
    answerMat = materials.at(chosen.chosenMaterialIndex);
    for (const Ref<Platform>& tile : platforms) ShowTile(*tile, false);
}

void LevelController::ResetPlatforms() {
    for (const Ref<Platform>& tile : platforms) {
        countDownText->text = "0";
        isMemCountdownWorking = false;
        isPlatformPicsSet = false;
        isMemCountdownEnded = false;
        isFallCountdownWorking = false;
        ResetCounters();
        BringTileBack(*tile);
    }
    for (const Ref<Platform>& board : showPlatforms) {
        board->childRenderer->object().SetActive(false);
        board->EmptyMaterial(_empty);
    }
}

// Refills the counters when stopping as well as when starting, so a pause has to save them first.
// The answer and fall flags are left as they are.
void LevelController::ToggleLevelRoutine(bool toggle) {
    isMemCountdownWorking = toggle;
    ResetCounters();
}

// The answer and fall flags need no copy, because ToggleLevelRoutine does not touch them.
void LevelController::GetCurrentStatusOfLevel() {
    tempIsMemCountdownWorking = isMemCountdownWorking;
    tempIsPlatformPicsSet = isPlatformPicsSet;
    tempIsPlatformOpen = isPlatformOpen;
    tempMemCountdownCounter = memCountdownCounter;
    tempAnsCountdownCounter = ansCountdownCounter;
    tempFallCountdownCounter = fallCountdownCounter;
}

// Needs an earlier GetCurrentStatusOfLevel: without one, the memorise flag would go off and the
// counters to 0.
void LevelController::SetCurrentStatusOfLevel() {
    isMemCountdownWorking = tempIsMemCountdownWorking;
    isPlatformPicsSet = tempIsPlatformPicsSet;
    isPlatformOpen = tempIsPlatformOpen;
    memCountdownCounter = tempMemCountdownCounter;
    ansCountdownCounter = tempAnsCountdownCounter;
    fallCountdownCounter = tempFallCountdownCounter;
}

// Also resets the background colour, which ResetPlatforms does not, but brings no dropped tile
// back.
void LevelController::EmptyPlatforms() {
    for (const Ref<Platform>& tile : platforms) {
        tile->SetBGColor(defColor);
        tile->EmptyMaterial(_empty);
    }
    for (const Ref<Platform>& board : showPlatforms) {
        board->childRenderer->object().SetActive(false);
        board->EmptyMaterial(_empty);
    }
}

// Switches the picture and its background together. The tile's own object stays active.
void LevelController::ShowTile(Platform& tile, bool on) const {
    tile.childRenderer->object().SetActive(on);
    tile.bgRenderer->object().SetActive(on);
}

// A tile that has dropped away grows back from nothing.
void LevelController::BringTileBack(Platform& tile) const {
    tween::Scale(tile.transform(), defPlatScale, 0.1f);
    tile.object().SetActive(true);
    Sounds().PlayOnceFoot(Clips::pop, 0.05f);
    tile.EmptyMaterial(_empty);
}

void LevelController::ResetCounters() {
    memCountdownCounter = memCountdownConstant;
    ansCountdownCounter = ansCountdownConstant;
    fallCountdownCounter = fallCountdownConstant;
}

}  // namespace kb::Memory
