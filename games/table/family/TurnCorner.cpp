/*
 * Builds one seat's corner of the screen for a table game and returns references to the parts that
 * change during play. The light comes back switched off and the plate in its resting tint, so
 * showing a turn is left to the caller. With CornerStyle::BadgeOnly the returned `score` stays
 * empty and must be checked before use.
 */
#include "games/table/family/TurnCorner.h"

#include <fmt/core.h>

#include "art/ui/PopIn.h"
#include "art/ui/SeatWidgets.h"
#include "art/ui/Widgets.h"
#include "core/ScoreText.h"
#include "core/decorators/ButtonHeartBeatEffect.h"

namespace kb::table {
namespace {

constexpr float kPanelSize = 180;

Object& AddLight(Object& place, int seat) {
    const art::SeatStyle& style = art::kSeats.at(seat);
    Object& light = place.AddChild("Light");
    light.Add<art::PopIn>();
    // The heartbeat sits on the ring alone, so the tag beside it under "Light" keeps its size
    // while the ring swells to 1.1.
    art::AddShape(light, "Ring", {0, 0}, Vec2(kPanelSize),
                  {.cornerRadius = ui::kRound, .outlineWidth = 9, .outlineColor = art::kWhite, .hollow = true})
        .object()
        .Add<ButtonHeartBeatEffect>({.endValue = Vec3(1.1f), .duration = 0.45f});

    const art::Skin skin{{Mix(style.color, art::kWhite, 0.25f), style.color}, style.shade};
    Object& tag = art::AddCard(light, "Tag", {.position = {0, 136}, .size = {276, 76}, .skin = skin});
    art::AddTitle(tag, "YOUR TURN", {.position = {0, 5}, .size = 40, .width = 246});
    light.SetActive(false);
    return light;
}

ui::Text& AddScore(Object& root, int seat) {
    ui::Text& score = art::AddScoreLabel(root, seat);
    // The marker goes on the seat's root, where ScoreText, told to look for its parent, finds it.
    root.Add<ScoreTextMainParent>();
    score.object().Add<ScoreText>({.LookForParent = true});
    return score;
}

}  // namespace

TurnCorner AddTurnCorner(Object& canvas, int seat, CornerStyle style) {
    Object& root = ui::AddCover(canvas, fmt::format("Seat{}", seat + 1));
    TurnCorner corner{.root = root};
    if (style == CornerStyle::WithScore) corner.score = AddScore(root, seat);

    // The panel and the light go where the badge stands, and under it.
    Object& place = art::AddSeatCorner(root, "Turn", seat);
    // The corner is added before the badge, which keeps the plate under it; swapping the two calls
    // would change that.
    place.SetLocalPosition(art::AddSeatBadge(root, seat).LocalPosition());
    corner.panel = art::AddShape(place, "Panel", {0, 0}, Vec2(kPanelSize), {.cornerRadius = ui::kRound});
    corner.panel->color = kTurnPanelAtRest;
    corner.light = AddLight(place, seat);
    return corner;
}

}  // namespace kb::table
