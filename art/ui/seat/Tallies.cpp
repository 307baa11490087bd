/*
 * Builds the two tallies that go with a player's corner control: a row of hearts with a number,
 * and a score. Both stand on the same kind of dark strip, which AddBar places and turns to the
 * player. Their contents are then laid out in the strip's own coordinates, with Inwards giving the
 * sign of x that leads to the screen's middle. Each heart carries an Animator, whose "CanDus"
 * condition breaks or mends it.
 */
#include "art/ui/SeatWidgets.h"
#include "art/ui/seat/Parts.h"

namespace kb::art {
namespace {

using namespace seat;

constexpr float kBarHeight = 72;
constexpr float kBarDrop = 76;      // From the control's centre towards the screen's edge.
constexpr float kBarCovered = 112;  // So much of its length lies under the control.
constexpr Vec2 kHeartSize{56, 56};
constexpr float kHeartPitch = 62;

// 1 where the screen's middle is to the player's right, -1 where it is to the left.
float Inwards(int seat) {
    // A seat with side 1 and end -1 gives -1. An unknown seat throws, through at().
    return kSeats.at(seat).side * kSeats.at(seat).end;
}

// A dark strip that comes out from under the control. The element is the part of it that shows.
Object& AddBar(Object& canvas, std::string name, int seat, float length) {
    // With a length of 130 the centre is 112 + 65 = 177 from the control's, so the element begins
    // at 112, just where the covered part ends.
    const Vec2 shift{kBarCovered + length / 2, -kBarDrop};
    Object& bar = AddToCorner(canvas, std::move(name), seat, {length, kBarHeight}, shift);
    TurnToPlayer(bar, seat);

    // The shapes are longer than their element by the covered part, all on the control's side. For
    // length 130 and Inwards 1 they span -177 to 65, and 65 is also the element's inner end.
    const Vec2 centre{-Inwards(seat) * kBarCovered / 2, 0};
    const Vec2 size{length + kBarCovered, kBarHeight};
    const Vec2 shadowDrop{0, 5 * kSeats.at(seat).end};
    AddShape(bar, "Shadow", centre + shadowDrop, size, {.cornerRadius = ui::kRound, .softness = 8}).color =
        kInk.WithAlpha(0.3f);
    AddShape(bar, "Strip", centre, size, {.cornerRadius = ui::kRound}).color = kInk;
    return bar;
}

ClipPtr HeartClip(float length, std::vector<Key> scale, std::vector<Key> rotation = {}) {
    // The track finds its target by name, so it must match the "heart" sprite that AddHeart adds.
    AnimationClip clip{.length = length, .tracks = {{"heart", Channel::Scale, std::move(scale)}}};
    if (!rotation.empty()) clip.tracks.push_back({"heart", Channel::Rotation, std::move(rotation)});
    return std::make_shared<AnimationClip>(std::move(clip));
}

ControllerPtr MakeHeartController() {
    // Swells to 1.7 while rocking from side to side, then shrinks to nothing and leaves
    // "heart-lost" in view.
    const ClipPtr breaking =
        HeartClip(0.55f, {{0, kOne}, {0.12f, Vec3(1.7f), Ease::OutQuad}, {0.55f, kZero, Ease::InBack}},
                  {{0, kZero}, {0.12f, {0, 0, 18}}, {0.24f, {0, 0, -18}}, {0.36f, {0, 0, 12}}, {0.55f, kZero}});
    const ClipPtr mending = HeartClip(0.3f, {{0, kZero}, {0.3f, kOne, Ease::OutBack}});
    // Only Broken leads to Mended, so a heart that was never lost does not play the mending clip.
    return std::make_shared<AnimatorController>(AnimatorController{
        .states = {{"Whole"}, {"Broken", breaking}, {"Mended", mending}},
        .transitions = {{.to = "Broken", .when = {If("CanDus")}, .fade = 0},
                        {.from = {"Broken"}, .to = "Mended", .when = {Unless("CanDus")}, .fade = 0}},
    });
}

Animator& AddHeart(Object& bar, int index, Vec2 position) {
    // Built at the first call and shared by the hearts of all seats; each icon still has its own
    // Animator.
    static const ControllerPtr controller = MakeHeartController();
    Object& icon = ui::AddElement(bar, Numbered("Heart", index), position, {.size = kHeartSize});
    AddSprite(icon, "heart-lost", {0, 0}, kHeartSize - 2.0f);
    AddSprite(icon, "heart", {0, 0}, kHeartSize);
    return icon.Add<Animator>(controller);
}

}  // namespace

Hearts AddHearts(Object& canvas, int seat, int count) {
    const float length = count * kHeartPitch + 26;
    Object& bar = AddBar(canvas, Numbered("Hearts", seat), seat, length);
    Hearts hearts{.root = bar};
    // Centred on the strip: three hearts stand at -62, 0 and 62, on a strip 3 * 62 + 26 = 212
    // long.
    for (int i = 0; i < count; ++i)
        hearts.icons.emplace_back(AddHeart(bar, i, {(i - (count - 1) / 2.0f) * kHeartPitch, 0}));
    // Centred 26 beyond the strip's inner end, and empty until somebody sets it.
    hearts.count = AddTitle(bar, "", {.position = {Inwards(seat) * (length / 2 + 26), 0}, .size = 44, .width = 60});
    return hearts;
}

ui::Text& AddScoreLabel(Object& canvas, int seat) {
    constexpr float kLength = 130;
    Object& bar = AddBar(canvas, Numbered("Score", seat), seat, kLength);
    ui::Text& score = AddLabel(bar, "0", {.position = {-Inwards(seat) * 10, 0}, .size = 58, .width = kLength - 16});
    score.color = kWhite;
    score.gradient = ui::Gradient{kWhite, Mix(kSeats.at(seat).color, kWhite, 0.3f)};
    score.weight = 0.035f;
    return score;
}

}  // namespace kb::art
