/*
 * Draws the logo as a badge and then three passes over the same ten letters: heavy ink, the lip
 * colours, and the bright faces. The passes sit at heights 4, 6 and 12, so the earlier ones show
 * below the last as an outline and a lip.
 */
#include "art/ui/Logo.h"

#include "art/ui/Widgets.h"

namespace kb::art {
namespace {

struct Letter {
    const char* glyph;
    float x;
};

constexpr Letter kLetters[] = {{"K", -234}, {"e", -152}, {"s", -79}, {"t", -19}, {"r", 39},
                               {"e", 103},  {"l", 161},  {"b", 228}, {"a", 311}, {"y", 392}};
// Counted from 0: K to l take the first gradient, and b, a, y the second.
constexpr int kFirstOrangeLetter = 7;

// The letters dance a little, so each is a text of its own, and each layer goes under all of the next.
void AddLettering(Object& logo, float rise, float weight, ui::Gradient kestrel, ui::Gradient bay) {
    int index = 0;
    for (const Letter& letter : kLetters) {
        // Depends on the index alone, so a letter's three layers tilt alike. In the pass at 12, K
        // lies at 14 and the first e at 10.
        const float sway = index % 2 == 0 ? 1 : -1;
        Object& element = ui::AddElement(logo, "Letter", {letter.x, rise + 2 * sway}, {.size = {200, 200}});
        element.SetLocalEuler({0, 0, 2.5f * sway});
        element.Add<ui::Text>({.text = letter.glyph,
                               .size = 134,
                               .weight = weight,
                               .gradient = index++ < kFirstOrangeLetter ? kestrel : bay});
    }
}

}  // namespace

Object& AddLogo(Object& parent, Vec2 position) {
    Object& logo = ui::AddElement(parent, "Logo", position, {.size = {880, 170}});
    AddShape(logo, "Badge", {-368, 0}, {156, 156}, {.sprite = {"sprites/kestrel.png"}});
    AddLettering(logo, 4, 0.15f, {kInk, kInk}, {kInk, kInk});
    AddLettering(logo, 6, 0.012f, {kCreamLip, kCreamLip}, {kOrangeLip, kOrangeLip});
    AddLettering(logo, 12, 0.012f, {kWhite, Hex(0xFFEFD0)}, {Hex(0xFFD25E), Hex(0xFF9420)});
    return logo;
}

}  // namespace kb::art
