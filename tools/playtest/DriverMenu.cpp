// How the driver finds its way through the menu and the panels.

#include "core/GameSettings.h"
#include "tools/playtest/Driver.h"

namespace kb::playtest {
namespace {

constexpr float kSettleTime = 0.5f;  // By then a panel has opened or closed, and a load has happened.
constexpr float kNoticeTime = 2.5f;  // By then the splash has gone and the first start's notice has come.
constexpr float kLongestWayBack = 120;

}  // namespace

void Driver::Launch(int game, int players) {
    OpenPopup(game);
    ChoosePlayers(game, players);
    RunFrames();
}

void Driver::OpenPopup(int game) {
    if (!scenes::Exists(game)) throw std::runtime_error(fmt::format("game {} is not in this build", game));
    if (!ReturnToMenu()) throw std::runtime_error("the menu cannot be reached");
    Tap(fmt::format("Game{}", game));
    RunFor(kSettleTime);
}

void Driver::ChoosePlayers(int game, int players) {
    Tap(fmt::format("Players{}", players));
    if (!RunUntil([&] { return scenes::ActiveIndex() == game; })) {
        throw std::runtime_error(fmt::format("game {} did not load", game));
    }
}

bool Driver::ReturnToMenu() {
    const bool pilotWasOn = pilotIsOn_;
    PilotOff();
    RunUntil([] { return time::UnscaledNow() >= kNoticeTime; });
    const auto hasArrived = [] { return scenes::ActiveIndex() == kMenuScene && FindButton("Game1"); };
    const double end = time::UnscaledNow() + kLongestWayBack;
    for (RunFor(kSettleTime); !hasArrived() && time::UnscaledNow() < end; RunFor(kSettleTime)) StepTowardsMenu();
    pilotIsOn_ = pilotWasOn;
    return hasArrived();
}

void Driver::StepTowardsMenu() {
    for (const char* button : {"CloseButton", "MainMenuButton"}) {
        if (FindButton(button)) return Tap(button);
    }
    PressBack();
}

}  // namespace kb::playtest
