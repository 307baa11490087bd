/*
 * Builds the start panel from the canvas down, switched off, and hands back references to its root
 * and buttons so that the caller can show it and wire it up.
 */
#include "games/tap/VuduriRivi/Panel.h"

#include "art/ui/Buttons.h"
#include "art/ui/PopIn.h"

namespace kb::VuduriRivi {

StartPanel AddStartPanel(Object& canvas) {
    Object& root = ui::AddCover(canvas, "StartPanel");
    root.SetActive(false);
    art::AddDim(root, 0.6f);

    Object& content = ui::AddCover(root, "Content");
    content.Add<art::PopIn>();
    Object& card = art::AddCard(content, "Card", {.position = {0, -20}, .size = {860, 520}, .cornerRadius = 48});
    art::AddHeading(card, "Rocket Race", 560);
    art::AddLabel(card, "Hold your corner to fly. Wait for a gap!", {.position = {0, 120}, .size = 36, .width = 760});

    StartPanel panel{.root = root};
    for (int players = 2; players <= 4; ++players) {
        // Centres the row on three players: 2, 3 and 4 give -1, 0 and 1 times a button's width
        // plus a gap of 28. The array starts at two players, hence the index players - 2.
        const float x = (players - 3) * (art::kPlayerCountButtonSize.x + 28);
        panel.playerCountButtons.at(players - 2) = art::AddPlayerCountButton(card, players, {x, -10});
    }
    panel.mainMenuButton =
        art::AddButton(card, "MainMenuButton", {.label = "Main menu", .icon = "home", .position = {0, -180}});
    return panel;
}

}  // namespace kb::VuduriRivi
