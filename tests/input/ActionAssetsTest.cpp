/*
 * Checks the input action assets both as raw text, where ids are counted, and as loaded objects,
 * whose actions are driven by key events. Stroke turns the phases an action goes through into a
 * string, so that their order and number can be compared. It needs the scene fixture because the
 * events are handled as frames run.
 */
#include "input/ActionAssets.h"

#include <set>

#include "engine/input/Input.h"
#include "tests/support/SceneTest.h"

namespace kb::controls {
namespace {

// Takes the 36 characters after each id mark. A multiset keeps repeats, so its size is the number
// of id fields and not of distinct ids.
std::multiset<std::string> IdsOf(AssetName asset) {
    const std::string text = AssetText(asset), field = "\"id\": \"";
    std::multiset<std::string> ids;
    for (auto at = text.find(field); at != std::string::npos; at = text.find(field, at + 1)) {
        ids.insert(text.substr(at + field.size(), 36));
    }
    return ids;
}

struct ActionAssets : SceneTest {
    // The phases that an action goes through while its key is struck within one frame.
    std::string Stroke(ActionAsset& asset, const char* map, const char* name, const char* key) {
        Action& action = *asset.FindActionMap(map)->FindAction(name);
        std::string heard;
        // Both subscriptions end with this call, so strokes do not add to each other's strings.
        const Subscription performed = action.performed.Subscribe([&](ActionContext) { heard += "performed "; });
        const Subscription canceled = action.canceled.Subscribe([&](ActionContext) { heard += "canceled "; });
        input::KeyChanged(key, true);
        input::KeyChanged(key, false);
        RunFrames(3);
        return heard;
    }
};

TEST_F(ActionAssets, IdsAreUniqueWithinAnAssetAndSharedAcrossThem) {
    const auto four = IdsOf(InputControlCar), two = IdsOf(InputControlBuca);
    EXPECT_EQ(four.size(), 87u);
    EXPECT_EQ(two.size(), 63u);
    EXPECT_EQ(IdsOf(InputControlPong), four);

    std::set<std::string> all(four.begin(), four.end());
    all.insert(two.begin(), two.end());
    // With no repeats inside either asset, 87 + 63 - 96 leaves 54 ids that are in both.
    EXPECT_EQ(all.size(), 96u);
    EXPECT_FALSE(Load(InputControlBuca)->FindActionMap("Player3"));
}

TEST_F(ActionAssets, KeysDriveTheirActionsWhileTheAssetIsEnabled) {
    const ActionAssetPtr car = Load(InputControlCar), runner = Load(InputControlsZuvozid);
    // Loaded but not yet enabled, so the stroke is not heard.
    EXPECT_EQ(Stroke(*car, "UI", "Back", "Escape"), "");
    car->Enable();
    runner->Enable();
    EXPECT_EQ(Stroke(*car, "UI", "Back", "Escape"), "performed canceled ");
    EXPECT_EQ(Stroke(*car, "UI", "Navigate", "Left"), "performed canceled ");
    EXPECT_EQ(Stroke(*car, "Player1", "KillSelf", "Q"), "performed canceled ");
    EXPECT_EQ(Stroke(*car, "Player3", "Move", "Q"), "performed performed canceled ");
    EXPECT_EQ(Stroke(*runner, "Player3", "Move", "Q"), "performed canceled ");
}

TEST_F(ActionAssets, ADamagedTextIsFatal) {
    EXPECT_THROW(ActionAsset::Parse(R"({"name": "Cut", "maps": [{"name")"), FatalError);
}

}  // namespace
}  // namespace kb::controls
