/*
 * Assembles the pause panel, the button that stands for it in a game, and the GameSettings object
 * with its overlay. The helpers create the visible parts and store references to them in the
 * component that drives them, so a part that is added but not stored there stays out of its reach.
 * NewPausePanel and GameSettings use most of these references without a check.
 */
#include "core/PanelLooks.h"

#include "art/ui/GameTile.h"
#include "art/ui/Logo.h"
#include "art/ui/PopIn.h"
#include "art/ui/Seaside.h"
#include "core/GlobalSoundController.h"
#include "engine/scene/Scene.h"

namespace kb {
namespace {

constexpr int kAboveEveryScene = 100;
// The splash takes over the bar from the page that loads the browser build, which fills it this far (index.html).
constexpr float kSplashStartFill = 0.3f;

// The card is 552 high. The pause values leave 552 - 90 - 44 - 2 * 20 = 378 for three buttons, the
// end values 552 - 90 - 30 - 44 = 388 for two.
void AddMainButtons(NewPausePanel& panel, Object& card) {
    Object& group = ui::AddCover(card, "Buttons");
    panel.buttonsGroup = group.Add<ui::VerticalLayout>();
    panel.threeButtonLayoutValues = {90, 44, 20};
    panel.twoButtonLayoutValues = {90, 30, 44};
    panel.continueButton =
        art::AddButton(group, "ContinueButton", {.label = "Continue", .icon = "play", .skin = art::kOrangeSkin});
    panel.restartButton = art::AddButton(group, "RestartButton", {.label = "Restart", .icon = "restart"});
    panel.mainMenuButton = art::AddButton(group, "MainMenuButton", {.label = "Main menu", .icon = "home"});
}

// A tile under a caption, and an arrow that does the same as the tile.
art::GameTile AddNeighbour(Object& parent, std::string name, std::string caption, std::string arrow, float x) {
    art::AddTitle(parent, std::move(caption), {.position = {x, 160}, .size = 36});
    const art::GameTile tile = art::AddGameTile(parent, name + "Button", {x, 0});
    // Hung from its top, so that on a small screen it grows away from the tile.
    art::AddRoundButton(parent, name + "Arrow",
                        {.icon = std::move(arrow), .position = {x, -145.5f}, .pivot = ui::anchor::kTop})
        .onClick.Bind(tile.button, [&button = tile.button] { button.onClick.Raise(); });
    return tile;
}

void AddNeighbours(NewPausePanel& panel, Object& parent) {
    const art::GameTile prev = AddNeighbour(parent, "PrevGame", "Previous", "left", -410);
    panel.prevGameButton = prev.button;
    panel.prevGameImg = prev.picture;
    panel.prevGameText = prev.name;
    panel.prevGameTextShadow = prev.nameShadow;

    const art::GameTile next = AddNeighbour(parent, "NextGame", "Next", "right", 410);
    panel.nextGameButton = next.button;
    panel.nextGameImg = next.picture;
    panel.nextGameText = next.name;
    panel.nextGameTextShadow = next.nameShadow;
}

// Fills in the panel, bar and text that GameSettings uses for the splash, for loading and for Log.
void AddLoadingPanel(GameSettings& settings, Object& canvas) {
    Object& panel = ui::AddCover(canvas, "LoadingPanel");
    panel.Add<ui::Blocker>();
    art::AddSeaside(panel);
    art::AddLogo(panel, {0, 110}).SetLocalScale(1.4f);
    Object& track = art::AddCard(panel, "Track", {.position = {0, -130}, .size = {760, 73}, .cornerRadius = 34});
    settings.loadingPanel = panel;
    // The splash adds to this starting fill, while LoadSceneAsync sets the fill anew from 0.1
    // upwards.
    settings.loadingBar = art::AddShape(track, "LoadingBar", {0, art::kLipHeight / 2}, {736, 40},
                                        {.cornerRadius = ui::kRound,
                                         .gradient = art::kOrangeSkin.face,
                                         .fill = ui::Fill::Bar,
                                         .fillAmount = kSplashStartFill});
    settings.logText = art::AddTitle(panel, "", {.position = {0, -230}});
}

void AddSharedClick(Object& parent) {
    Object& player = parent.AddChild("GlobalSoundController");
    // Up to four clicks can sound at once; a further one is dropped.
    AddSoundSources(player, 4);
    // The list is indexed by GlobalClips, so a new enumerator needs its clip at the same position.
    player.Add<GlobalSoundController>().clipsFX = {Sound("click", "continueBTN_PausePanel")};
}

}  // namespace

NewPausePanel& AddPausePanel(Object& canvas) {
    Object& root = ui::AddCover(canvas, "StartPanel");
    root.SetActive(false);
    auto& panel = root.Add<NewPausePanel>();
    art::AddDim(root, 0.72f);

    Object& content = ui::AddCover(root, "Content");
    // On the content and not on the root, so the dimming behind it is left out of the effect.
    content.Add<art::PopIn>();
    Object& card = art::AddCard(content, "Card", {.position = {0, -12}, .size = {500, 552}, .cornerRadius = 48});
    panel.gameTitleText = art::AddHeading(card, "PAUSED", 440);
    AddMainButtons(panel, card);
    AddNeighbours(panel, content);
    return panel;
}

ui::Button& AddMenuButton(Object& canvas) {
    // Anchor and pivot are both at the top, so the button hangs 15.5 below the canvas's upper edge
    // whatever its size.
    return art::AddRoundButton(canvas, "MenuButton",
                               {.icon = "pause",
                                .position = {0, -15.5f},
                                .skin = art::kCreamSkin,
                                .anchor = ui::anchor::kTop,
                                .pivot = ui::anchor::kTop});
}

GameSettings& AddGameSettings(Scene& scene, std::vector<GameInfoSO> games) {
    Ref<GameSettings> settings;
    scene.Build([&] {
        Object& object = scene.Add("GameSettings");
        settings = object.Add<GameSettings>();
        // Moved in before anything can point into the list, as `currentGameSO` and
        // `lastChosenGameSO` later do.
        settings->games = std::move(games);
        // A child of the settings object, so it is kept across loads with it and does not outlive
        // the owner that the pop-up's buttons call.
        Object& canvas = object.AddChild("Overlay");
        canvas.Add<ui::Canvas>({.order = kAboveEveryScene});
        settings->AddGamePopup(canvas);
        // Added after the pop-up, so that it covers the pop-up while a game loads.
        AddLoadingPanel(*settings, canvas);
        AddSharedClick(object);
    });
    return *settings;
}

}  // namespace kb
