/*
 * Puts the menu scene together: settings, sounds and a patterned backdrop, then one canvas with
 * the logo, a grid of game tiles, a row of buttons and the panels that open over them. The helpers
 * create the objects and bind their clicks to the single GUIController on that canvas, which
 * carries them out. Once built, the grid of tiles keeps fitting itself to the space above the
 * button row.
 */
#include "menu/Scene.h"

#include <fmt/core.h>

#include "art/ui/GameTile.h"
#include "art/ui/Logo.h"
#include "art/ui/Seaside.h"
#include "core/PanelLooks.h"
#include "core/decorators/BGPatternMovement.h"
#include "core/decorators/reklamKodu.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Layout.h"
#include "menu/Onlookers.h"
#include "menu/Panels.h"
#include "menu/SoundController.h"

namespace kb::MainMenu {
namespace {

constexpr int kColumns = 7;
constexpr int kRows = 3;
constexpr Vec2 kFirstTile{-786, 216};
constexpr Vec2 kTilePitch{262, -261};
// Rows are centred at 216, -45 and -306. The tiles' outer edges lie half a tile above the first
// and half a tile below the last.
constexpr float kTilesTop = kFirstTile.y + art::kGameTileSize.y / 2;
constexpr float kTilesBottom = kFirstTile.y + (kRows - 1) * kTilePitch.y - art::kGameTileSize.y / 2;
constexpr float kRowGap = 20;  // Between the tiles and the buttons below them.

// On a screen so small that the buttons below the tiles grow for fingers, the tiles, which are large enough for a
// finger everywhere, shrink towards the logo and make room for them.
struct TilesRoomSettings {
    Ref<ui::Rect> below;  // One of the buttons.
};

class TilesMakeRoom : public ComponentWith<TilesRoomSettings> {
protected:
    // Measured anew on each late frame, so the tiles follow a button that grows or shrinks while
    // the menu is open.
    void OnLateFrame() override {
        const ui::Placement placement = ui::PlacementOf(below->object());
        const float belowTop = placement.ToCanvas({0, placement.size.y / 2}).y;
        // The room between the tiles' top and the gap above the button, divided by the height the
        // tiles need at full size. Ample room gives more than 1, which is cut to 1, so the tiles
        // shrink but don't grow.
        const float scale = std::min(1.0f, (kTilesTop - belowTop - kRowGap) / (kTilesTop - kTilesBottom));
        object().SetLocalScale(scale);
        // Scaling alone would pull the top edge towards the grid's origin. At scale 0.8 it would
        // drop to 0.8 of kTilesTop, and this shift adds the other 0.2, so the top edge stays where
        // it was.
        object().SetLocalPosition({0, kTilesTop * (1 - scale), 0});
    }
};

void AddSounds(Object& object) {
    AddSoundSources(object, 6);
    auto& sounds = object.Add<SoundController>();
    // PlayOnce uses the FXClips value as an index, so the order here must match that enum.
    sounds.clipsFX = {Sound("panel-open", "popup_open"), Sound("panel-close", "popup_close"),
                      Sound("confirm", "game_start"), Sound("panel-open", "open_settings_popup"),
                      Sound("toggle", "game_quality_arrows")};
    sounds.clipsMusic = {Music("toy-box")};
    sounds.MusicSource = object.AddChild("Music").Add<AudioSource>();
}

void AddBackdrop(Object& backdrop) {
    backdrop.Add<ui::Canvas>({.space = ui::CanvasSpace::Backdrop});
    art::AddSeaside(backdrop);
    Object& sky = *backdrop.FindChild("Sky");
    // Larger than the sky it stretches over by 600 by 300, which is 300 spare on either side and
    // 150 above and below. Offsets of up to that much leave no bare edge.
    Object& pattern = ui::AddElement(sky, "Pattern", {-300, 150}, {.size = {600, 300}, .stretch = {1, 1}});
    pattern.Add<ui::Image>({.sprite = {"sprites/menu-pattern.png"}, .tileSize = {256, 256}}).color.a = 0.09f;
    sky.Add<BGPatternMovement>({.pattern = pattern, .xPos = 300, .yPos = -150});
}

// Rocks a tile's body by 3 degrees either way for as long as "titret" is set. The track begins and
// ends at zero, so the loop has no jump. The tiles share this one controller, and each has an
// Animator of its own.
ControllerPtr Wobble() {
    const Track rock{"Body", Channel::Rotation, {{0, kZero}, {0.08f, {0, 0, 3}}, {0.25f, {0, 0, -3}}, {0.33f, kZero}}};
    const auto clip = std::make_shared<AnimationClip>(AnimationClip{.length = 0.33f, .loop = true, .tracks = {rock}});
    return std::make_shared<AnimatorController>(AnimatorController{
        .states = {{"Still"}, {"Wobble", clip}},
        .transitions = {{{"Still"}, "Wobble", {If("titret")}}, {{"Wobble"}, "Still", {Unless("titret")}}},
    });
}

// Returns the button it was given, so that a caller can bind onClick in the same expression.
ui::Button& WithDeepPress(ui::Button& button) {
    button.onPress.Bind(button, [&button] { GUIController::onPressDownButtonAnim(art::BodyOf(button)); });
    button.onRelease.Bind(button, [&button] { GUIController::onPressUpButtonAnim(art::BodyOf(button)); });
    return button;
}

void AddTiles(GUIController& gui, Object& grid, const std::vector<GameInfoSO>& games) {
    const ControllerPtr wobble = Wobble();
    for (const GameInfoSO& game : games) {
        const int number = game.gameSceneNr;
        // Game numbers count from 1 and fill the rows from the left. Number 9 gives cell (1, 1),
        // which is centred at (-524, -45).
        const Vec2 cell{(number - 1) % kColumns, (number - 1) / kColumns};
        const art::GameTile tile =
            art::AddGameTile(grid, fmt::format("Game{}", number), kFirstTile + cell * kTilePitch);
        tile.picture.sprite = game.gameIcon;
        tile.name.text = game.gameName;
        // A game without a scene keeps its tile, faded, and its click still opens the popup.
        if (!scenes::Exists(number)) tile.picture.color.a = tile.name.color.a = 0.4f;

        WithDeepPress(tile.button).onClick.Bind(gui, [&gui, number] { gui.OpenGamePopup(number); });
        tile.button.object().Add<Animator>(wobble);
        // Both lists gain one entry per game, so the same index means the same tile in each.
        gui.TitremeButton.emplace_back(tile.button.object());
        gui.shinyButtons.emplace_back(tile.picture.object().Add<ui::Shine>());
    }
}

// Returns the row of buttons below the tiles.
ui::Rect& AddButtons(GUIController& gui, Object& canvas) {
    // They grow taller for a finger, up from the bottom edge, and no wider, so that they stay apart.
    const auto along = [](float x, const char* label, const char* icon, art::Skin skin) {
        // With centres 234 apart and a width of 220, neighbours are 14 apart.
        return art::ButtonLook{.label = label,
                               .icon = icon,
                               .position = {x, 18},
                               .size = {220, 72},
                               .skin = skin,
                               .finger = ui::FingerFit::Box,
                               .anchor = ui::anchor::kBottom,
                               .pivot = ui::anchor::kBottom};
    };
    ui::Button& more = art::AddButton(canvas, "MoreButton", along(-234, "More", "grid", art::kCreamSkin));
    WithDeepPress(more).onClick.Bind(gui, &GUIController::MorePanelAc);
    WithDeepPress(art::AddButton(canvas, "PrivacyButton", along(0, "Privacy", "shield", art::kCreamSkin)))
        .onClick.Bind(gui, &GUIController::PrivacyAc);
    WithDeepPress(art::AddButton(canvas, "RateUsButton", along(234, "Rate us", "star", art::kOrangeSkin)))
        .onClick.Bind(gui, &GUIController::RateUsAc);
    WithDeepPress(
        art::AddRoundButton(canvas, "SettingsButton",
                            {.icon = "gear", .position = {-90, -88}, .diameter = 98, .anchor = ui::anchor::kTopRight}))
        .onClick.Bind(gui, &GUIController::OpenSettingsPopup);
    // The three buttons share their height, position above the edge and finger fit, so one of them
    // can stand for the row.
    return *more.object().Get<ui::Rect>();
}

}  // namespace

void BuildScene(Scene& scene, const std::vector<GameInfoSO>& games) {
    AddGameSettings(scene, games);
    AddSounds(scene.Add("SoundController"));
    AddBackdrop(scene.Add("Backdrop"));
    AddOnlookers(scene, kFirstTile.y + art::kGameTileSize.y / 2);
    scene.Add("Advertising").Add<reklamKodu>();

    Object& canvas = scene.Add("Canvas");
    canvas.Add<ui::Canvas>();
    auto& gui = canvas.Add<GUIController>();
    art::AddLogo(canvas, {14, 436});
    // A parent of their own lets the tiles scale together without touching the logo or the
    // buttons.
    Object& tiles = ui::AddCover(canvas, "Games");
    AddTiles(gui, tiles, games);
    tiles.Add<TilesMakeRoom>({.below = AddButtons(gui, canvas)});

    gui.AddGamePopup(canvas);
    AddSettingsPopup(gui, canvas);
    AddMorePanel(gui, canvas);
    AddPrivacyPanel(gui, canvas);
    AddRateUsPanel(gui, canvas);
    AddNotice(gui, canvas);
}

}  // namespace kb::MainMenu
