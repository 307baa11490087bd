#include "tests/menu/MenuTest.h"

#include <fmt/core.h>

#include "app/Scenes.h"
#include "art/ui/Buttons.h"
#include "core/GameButtonInfo.h"
#include "engine/platform/Store.h"

namespace kb {
namespace {

void BuildStandIn(Scene& scene) {
    Object& canvas = scene.Add("Canvas");
    canvas.Add<ui::Canvas>();
    art::AddButton(canvas, "Game5", {.label = "Game 5"}).object().Add<GameButtonInfo>(5);
    AddPausePanel(canvas);
}

}  // namespace

void MenuTest::Start() {
    std::vector<SceneEntry> entries{app::Scenes().front()};
    for (const GameInfoSO& game : app::Catalogue()) {
        // A game without an entry here is one the menu finds not built.
        if (std::count(unbuiltGames.begin(), unbuiltGames.end(), game.gameSceneNr) == 0)
            entries.push_back({game.gameSceneNr, game.gameName, BuildStandIn});
    }
    Restart(std::move(entries));
    RunFrames();
}

void MenuTest::StartAndWait() {
    // Stored ahead of Start, so that the menu finds it there from its first frame.
    store::SetInt("attentionMesage", 1);
    Start();
    RunFor(2.1f);
    Heard();
}

void MenuTest::Launch(int game, int players) {
    TapAndWait(fmt::format("Game{}", game));
    TapAndWait(fmt::format("Players{}", players));
    ASSERT_EQ(scenes::ActiveIndex(), game);
    Heard();
}

NewPausePanel& MenuTest::ShowPanel(bool didEnd) {
    // The argument true includes inactive objects, as the panel may still be hidden.
    NewPausePanel& panel = *scene().FindAll<NewPausePanel>(true).at(0);
    panel.object().SetActive(true);
    panel.SetPanelContent(didEnd);
    RunFor(0.3f);
    return panel;
}

Ref<ui::Rect> MenuTest::Reachable(std::string_view name) {
    for (const Ref<ui::Control>& control : scene().FindAll<ui::Control>()) {
        if (control->object().name != name) continue;
        const Ref<ui::Rect> rect = control->object().Get<ui::Rect>();
        // A control that lies under another is not the one found at its own centre, so it is
        // passed over. An empty result means that no control of that name can be hit.
        if (ui::ControlAt(rect->ScreenCentre()) == control) return rect;
    }
    return {};
}

void MenuTest::Tap(std::string_view name, float offset) {
    const Ref<ui::Rect> rect = Reachable(name);
    ASSERT_TRUE(rect) << name << " cannot be reached";
    input::PointerDown(0, rect->LocalToScreen({offset, 0}));
    // Press and release fall into separate frames, so the control sees each of them.
    RunFrames();
    input::PointerUp(0);
    RunFrames();
}

void MenuTest::TapAndWait(std::string_view name) {
    Tap(name);
    RunFor(0.4f);
}

bool MenuTest::Shows(std::string_view text) {
    for (const Ref<ui::Text>& label : scene().FindAll<ui::Text>()) {
        if (label->text == text && label->object().Get<ui::Rect>()->IsShown()) return true;
    }
    return false;
}

}  // namespace kb
