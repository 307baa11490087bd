/*
 * Turns one table of games into two lists: the menu's descriptions and the engine's scenes.
 * Catalogue describes each row of kGames, whether or not the game is in the build, while Scenes
 * keeps only the rows whose code BuiltGames knows. The two lists meet through the build index: a
 * description's gameSceneNr is the buildIndex of the scene entry made from the same row. Adding a
 * game takes a row here and an entry in BuiltGames under the same code.
 */
#include "app/Scenes.h"

#include <fmt/core.h>

#include "app/BuiltGames.h"
#include "core/GameSettings.h"
#include "engine/platform/Assets.h"
#include "menu/Scene.h"

namespace kb::app {
namespace {

// One row of the table. The strings are literals, so the bare pointers stay valid for the whole
// run.
struct Game {
    // Also names the game's asset files, so renumbering a game means renaming them: row 7 looks
    // for icons/7.png and previews/7.ogv.
    int buildIndex;
    // Must equal the key in BuiltGames letter for letter, or Scenes leaves the game out.
    const char* code;  // Its namespace and its directory.
    const char* sceneName;
    const char* title;
    const char* whatToPress;
    const char* howToWin;
};

// clang-format off
constexpr Game kGames[] = {
    {1, "Rerazadir", "1_HeliScene", "Rotor Rumble",
     "Hold your button to climb, let go to sink.", "Hit them from above. The last one flying wins!"},
    {2, "ZuvurAruroz", "2_SpaceScene", "Orbit Scuffle",
     "Hold your corner to fly, let go to spin.", "Pickups fire your guns. The last ship wins!"},
    {3, "TankPixel", "3_TankPixelScene", "Ricochet Tanks",
     "Hold to drive and fire, let go to spin.", "Shots bounce off walls. The last tank wins!"},
    {4, "ZarIzova", "4_CarScenes", "Rooftop Shove",
     "Hold your button to drive, let go to spin.", "Shove the others off. The last car on the roof wins!"},
    {5, "RuzivIvezad", "5_RuzivIvezad", "Last Bus Home",
     "Steer through the traffic with your stick.", "The first one on the bus wins!"},
    {6, "ReriDizi", "6_ReriDizi", "Boat Race",
     "Tap your corner fast, and mind the whale.", "The first boat over the line wins!"},
    {7, "ZuziDuvev", "7_ZuziDuvev", "Snow Fight",
     "Steer with your stick and dodge the snowballs.", "The last one standing wins!"},
    {8, "RozavEdova", "8_RozavEdova", "Coop Scoop",
     "Steer to a chick and carry it to your coop.", "The fullest coop wins!"},
    {9, "ZuduvIriru", "9_ZuduvIriru", "Midnight Chase",
     "Steer away from the monsters.", "Three hits and you are out. The last one wins!"},
    {10, "VovuRerod", "10_VovuRerod", "Frost and Fire",
     "Hold your stick to grow a ball, let go to throw.", "The last one standing wins!"},
    {11, "Pong", "11_Pong", "Goal Guard",
     "Press your button to turn your paddle back.", "Keep the ball out. The last guard wins!"},
    {12, "VezazAde", "12_VezazAde", "Paint and Bank",
     "Steer to paint tiles, grab a pickup to bank them.", "The most points when time is up wins!"},
    {13, "Checkers", "13_Checkers", "Pawn Flick",
     "Pull one of your pawns back and let go.", "Knock all the others off the board to win!"},
    {14, "Sliders", "14_Skaters", "Chair Curling",
     "Pull your chair back and let go.", "Stop on the target. The highest total wins!"},
    {15, "Zuvozid", "15_Zuvozid", "Run Race",
     "Tap your corner to flip to the other road.", "Keep up, and reach the finish first to win!"},
    {16, "Matchers", "16_Matchers", "Pair Grab",
     "Drag two toys of a kind to your hatch.", "The first to six pairs wins!"},
    {17, "Memory", "17_Memory", "Vanishing Floor",
     "Remember the pictures, steer to the right one.", "The last one standing wins!"},
    {18, "Buca", "18_Buca", "Puck Putt",
     "Pull your puck back and let go.", "The first into the last hole wins!"},
    {19, "Connect", "19_Connect", "Four in a Row",
     "Tap a column to drop your disc.", "Four in a line, in any direction, wins!"},
    {20, "Virazoru", "20_Virazoru", "Bomb Bounce",
     "Tap your corner to shoot the bomb away.", "The last turret standing wins!"},
    {21, "VuduriRivi", "21_VuduriRivi", "Rocket Race",
     "Hold your corner to fly, let go to drift back.", "Wait for gaps in the belts. First to the planet wins!"},
};
// clang-format on

GameInfoSO Describe(const Game& game) {
    const std::string icon = fmt::format("icons/{}.png", game.buildIndex);
    const std::string preview = fmt::format("previews/{}.ogv", game.buildIndex);
    // Neither picture nor video has to exist: a missing icon becomes the plain tile, and a missing
    // preview leaves gameVideo empty. The description is two lines, what to press above how to
    // win.
    return {
        .gameSceneNr = game.buildIndex,
        .gameName = game.title,
        .gameIcon = {assets::Exists(icon) ? icon : "sprites/plain-tile.png"},
        .gameDescription = fmt::format("{}\n{}", game.whatToPress, game.howToWin),
        .gameVideo = assets::Exists(preview) ? preview : "",
    };
}

}  // namespace

std::vector<GameInfoSO> Catalogue() {
    std::vector<GameInfoSO> games;
    for (const Game& game : kGames) games.push_back(Describe(game));
    return games;
}

std::vector<SceneEntry> Scenes() {
    // The menu's build function asks for the catalogue each time it runs, so the asset checks in
    // Describe are made anew with each menu.
    std::vector<SceneEntry> entries{
        {kMenuScene, "MainMenu", [](Scene& scene) { MainMenu::BuildScene(scene, Catalogue()); }}};
    const auto built = BuiltGames();
    for (const Game& game : kGames) {
        // Skipping a row makes an entry's place in the list differ from its buildIndex: with only
        // Pong built, Pong is entry 1 but keeps buildIndex 11. The check also means that `at`
        // below finds its key.
        if (!built.contains(game.code)) continue;
        entries.push_back(
            {.buildIndex = game.buildIndex, .name = game.sceneName, .build = built.at(game.code), .keepsShape = true});
    }
    return entries;
}

}  // namespace kb::app
