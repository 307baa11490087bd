/*
 * Builds three signs for a seat: a badge, a marker for a player who is out, and a hint to tap. The
 * badge stays upright and turns only its emblem, while the other two are turned whole, so their
 * parts are laid out as for a bottom seat.
 */
#include "art/ui/SeatWidgets.h"
#include "art/ui/seat/Parts.h"

namespace kb::art {

using namespace seat;

Object& AddSeatBadge(Object& canvas, int seat) {
    constexpr float kSize = 148;
    // Shifted so that it covers the near end of a score label.
    Object& badge = AddToCorner(canvas, Numbered("Badge", seat), seat, Vec2(kSize), {22, -46});
    DressAsToken(badge, seat, kSize);
    return badge;
}

Object& AddOutMarker(Object& canvas, int seat) {
    Object& marker = AddSeatCorner(canvas, Numbered("Out", seat), seat);
    AddDisc(marker, "Edge", {0, 0}, kControlSize, {}).color = kInk;
    AddDisc(marker, "Disc", {0, 0}, kControlSize - 3,
            {.gradient = Solid(Hex(0x212A4E)), .outlineWidth = 7, .outlineColor = Hex(0x8E98BC)});
    // The marker is turned already, so this is a plain sprite: AddEmblem would turn it again and
    // stand it upright for a top seat.
    AddSprite(marker, Numbered("emblem-", seat), {0, 46}, {74, 74}).color = Mix(kSeats.at(seat).color, kSteel, 0.2f);

    Object& plate = ui::AddElement(marker, "Plate", {0, -30}, {});
    plate.SetLocalEuler({0, 0, 7});
    AddShape(plate, "Lip", {0, -3}, {150, 62}, {.cornerRadius = 17}).color = kCreamLip;
    AddShape(plate, "Face", {0, 2}, {150, 60}, {.cornerRadius = 17}).color = kCream;
    AddLabel(plate, "OUT", {.position = {0, 1}, .size = 46}).weight = 0.035f;
    marker.SetActive(false);
    return marker;
}

TapHint AddTapHint(Object& canvas, int seat) {
    constexpr Vec2 kFingertip{0.4f, 0.88f};
    const SeatStyle& style = kSeats.at(seat);
    // A seat at side 1 and end -1 gets 0.75 and 0.25, the centre of its quarter in fractions of
    // the canvas.
    const Vec2 middleOfQuarter = 0.5f + Vec2(style.side, style.end) / 4.0f;
    Object& root = ui::AddElement(canvas, Numbered("TapHint", seat), {0, 0}, {.anchor = middleOfQuarter});
    TurnToPlayer(root, seat);

    ui::Image& print =
        AddDisc(root, "TouchArea", {0, 0}, 60,
                {.gradient = Solid(style.color.WithAlpha(0.7f)), .outlineWidth = 4, .outlineColor = kWhite});
    // The pivot is the fingertip, so it rests on the middle of the print and stays there when the
    // hand is tilted.
    Object& hand = ui::AddElement(root, "Hand", {0, 0}, {.size = {90, 90}, .pivot = kFingertip});
    hand.SetLocalEuler({0, 0, 20});
    hand.Add<ui::Image>({.sprite = {"sprites/tap-hand.png"}});
    AddShape(hand, "Cuff", {7.5f, -34}, {43, 14},
             {.cornerRadius = 6, .gradient = Glaze(seat), .outlineWidth = 3, .outlineColor = kInk});
    return {.root = root, .hand = hand, .touchArea = print};
}

}  // namespace kb::art
