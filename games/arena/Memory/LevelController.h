#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "games/arena/Memory/Platform.h"

namespace kb::Memory {

// Runs the floor while the match is in play, in a cycle of three phases: pictures flash up on the tiles (memorise),
// the boards show the one that counts (answer), and every other tile drops away for a moment (fall).
class LevelController : public Component {
public:
    PictureMaterialPtr answerMat;
    std::vector<PictureMaterialPtr> materials;  // The first wrongAnswerChoosingPool are in play.
    Ref<Object> platParent;
    std::vector<Ref<Platform>> platforms;  // Found under platParent when the controller starts.
    std::vector<Ref<Platform>> showPlatforms;
    std::vector<Ref<ParticleSystem>> showPlatformPFX;  // One for each show platform.
    PictureMaterialPtr _empty;                         // The blank picture.
    Ref<ui::Text> countDownText;

    bool isMemCountdownWorking = false;  // The memorise phase.
    bool isPlatformPicsSet = false;
    bool isPlatformOpen = false;  // The last tick showed tiles, so the next one hides them.
    float memCountdownConstant = 5;
    float memCountdownCounter = 0;
    float memInterval = 0;             // Towards the next tick.
    bool isMemCountdownEnded = false;  // The answer phase.
    float ansCountdownConstant = 5;
    float ansCountdownCounter = 0;
    float ansInterval = 0;
    bool isFallCountdownWorking = false;  // The fall phase.
    float fallCountdownConstant = 3;
    float fallCountdownCounter = 0;
    Color defColor;
    std::vector<Color> platformColors;  // At least 10.
    std::vector<Color> platColors;
    Vec3 defPlatScale = kOne;
    int wrongAnswerChoosingPool = 6;

    // Kept while the game is paused.
    bool tempIsMemCountdownWorking = false;
    bool tempIsPlatformPicsSet = false;
    bool tempIsPlatformOpen = false;
    float tempMemCountdownCounter = 0;
    float tempAnsCountdownCounter = 0;
    float tempFallCountdownCounter = 0;

    bool tickSay = false;  // The next tick is tick2.
    Ref<Object> sandWatch;
    PictureMaterialPtr randomMat;
    Color randBGColor;

    // The whole floor back, blank, and the cycle waiting for ToggleLevelRoutine.
    void ResetPlatforms();
    void ToggleLevelRoutine(bool toggle);
    void GetCurrentStatusOfLevel();
    void SetCurrentStatusOfLevel();
    void EmptyPlatforms();

    // The same items in a random order. Items with equal keys keep theirs.
    template <class T>
    static std::vector<T> Randomize(const std::vector<T>& source) {
        std::vector<std::pair<int, T>> keyed;
        for (const T& item : source) keyed.emplace_back(random::Int(0, std::numeric_limits<int>::max()), item);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> shuffled;
        for (auto& [key, item] : keyed) shuffled.push_back(std::move(item));
        return shuffled;
    }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void MemoriseBlock();
    void AnswerBlock();
    void FallBlock();
    void SetPlatformPics();
    void MemoriseTick();
    void ShowTile(Platform& tile, bool on) const;
    void BringTileBack(Platform& tile) const;
    void ResetCounters();
};

}  // namespace kb::Memory
