#pragma once

#include <vector>

#include "art/cast/Character.h"
#include "art/effects/Streams.h"
#include "games/arena/family/AnimationStates.h"
#include "games/arena/family/PlayerPushTime.h"

// Puts the characters into the slots that AddSeats has made:
//
//     for (const auto& player : players) {
//         DressSlot<Game>(*player, {.scale = 2});
//         AddPush<Game>(*player, 2);
//     }
namespace kb::arena {

// The states of every arena animator. A later one overrules an earlier one, and a game's own come after the shove.
// A hit has to reach the animator in the middle of a shove too, or the player would die without ever falling.
template <class Game>
std::vector<art::Act> Acts(const std::vector<art::Act>& own = {}) {
    namespace clips = art::clips;
    const BehaviourFactory onItsFeet = Behaviour<OnItsFeet<Game>>();
    std::vector<art::Act> acts{
        {"Idle", clips::Idle(), "", {Behaviour<Idle<Game>>()}},
        {"Walking", clips::Run(), "isWalking", {Behaviour<Walking<Game>>()}},
        {.state = "Punch", .clip = clips::Punch(), .flag = "punch", .behaviours = {onItsFeet}, .playsOnce = true},
        {.state = "Damage", .clip = clips::Hit(), .flag = "isDamage", .behaviours = {onItsFeet}, .playsOnce = true},
    };
    acts.insert(acts.end(), own.begin(), own.end());
    acts.push_back({"Lose", clips::Lose(), "Lose"});
    acts.push_back({"Dead", clips::KnockedOver(), "isDead", {Behaviour<Dead<Game>>()}});
    acts.push_back({"Win", clips::Win(), "Win", {Behaviour<FacesTheCamera>()}});
    return acts;
}

// One animator controller that all four seats can share.
template <class Game>
ControllerPtr CastController(const std::vector<art::Act>& own = {}) {
    return art::MakeController(Acts<Game>(own));
}

// A push switches off its victim's first box collider: that is the body if it is a box, and else the push trigger.
enum class BodyShape { Capsule, Box };

struct Outfit {
    float scale = 2;  // Of the character, and all that goes with it. The slot's own scale stays 1.
    BodyShape shape = BodyShape::Capsule;
    ControllerPtr controller;  // Empty: that of Acts<Game>().
    std::optional<Color> dustColor;
    MaterialPtr material = MakeMaterial();  // Keep it to flash the character.
};

// A collider without friction that stands on the slot's origin.
Collider& AddBodyCollider(Object& slot, BodyShape shape, float scale);

// Three hearts in the seat's colour at that height over the character, which stay upright whichever way it turns.
Object& AddHeadHearts(Object& slot, int seat, float height, const char* name, const char* heartName);

// Gives a slot its collider, its seat's character with ring and animator, and its foot dust. Returns the character.
template <class Game>
Object& DressSlot(typename Game::PlayerController& player, const Outfit& outfit = {}) {
    Object& slot = player.object();
    AddBodyCollider(slot, outfit.shape, outfit.scale);
    const ControllerPtr controller = outfit.controller ? outfit.controller : CastController<Game>();
    Object& character = art::AddCharacter(
        slot, player.index,
        {.pose = {.scale = Vec3(outfit.scale)}, .controller = controller, .material = outfit.material});
    const art::EffectStyle dust{.scale = outfit.scale / 2, .color = outfit.dustColor, .playOnWake = true};
    player.pPhysics->FootDustPFX = art::AddFootDust(slot, dust).object();
    player.pPhysics->FootDustPFX->SetActive(false);
    return character;
}

// Lets a character of this scale shove whoever is within arm's reach. `Push` is PlayerPushTime or derived from it.
template <class Game, class Push = PlayerPushTime>
Push& AddPush(typename Game::PlayerController& player, float scale) {
    Object& trigger = AddPushTrigger(player.object(), Vec3{0, 0.8f, 0.7f} * scale, Vec3{0.6f, 0.8f, 0.4f} * scale);
    Push& push = trigger.Add<Push>();
    push.PlayerThis = player.pMovement;
    return push;
}

}  // namespace kb::arena
