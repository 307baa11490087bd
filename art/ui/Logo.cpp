#include "art/ui/Logo.h"

#include "art/ui/Widgets.h"

namespace kb::art {
namespace {

struct Letter {
    const char* glyph;
    float x;
};

constexpr Letter kLetters[] = {{"K", -236}, {"e", -153}, {"s", -80}, {"t", -20}, {"r", 36},
                               {"e", 103},  {"l", 161},  {"b", 228}, {"a", 311}, {"y", 392}};
constexpr int kFirstOrangeLetter = 7;

// The letters dance a little, so each is a text of its own, and each layer goes under all of the next.
void AddLettering(Object& logo, float rise, float weight, ui::Gradient kestrel, ui::Gradient bay) {
    int index = 0;
    for (const Letter& letter : kLetters) {
        const float sway = index % 2 == 0 ? 1 : -1;
        Object& element = ui::AddElement(logo, "Letter", {letter.x, rise + 2 * sway}, {.size = {200, 200}});
        element.SetLocalEuler({0, 0, 2.5f * sway});
        element.Add<ui::Text>({.text = letter.glyph,
                               .size = 138,
                               .weight = weight,
                               .gradient = index++ < kFirstOrangeLetter ? kestrel : bay});
    }
}

}  // namespace

Object& AddLogo(Object& parent, Vec2 position) {
    Object& logo = ui::AddElement(parent, "Logo", position, {.size = {880, 170}});
    AddShape(logo, "Badge", {-368, 0}, {156, 156}, {.sprite = {"sprites/kestrel.png"}});
    AddLettering(logo, -2, 0.17f, {kInk, kInk}, {kInk, kInk});
    AddLettering(logo, -1, 0.03f, {kCreamLip, kCreamLip}, {kOrangeLip, kOrangeLip});
    AddLettering(logo, 6, 0.03f, {kWhite, Hex(0xFFEFD0)}, {Hex(0xFFD25E), Hex(0xFF9420)});
    return logo;
}

}  // namespace kb::art
