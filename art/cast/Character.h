#pragma once

#include "art/cast/Acts.h"
#include "art/cast/CastClips.h"
#include "art/cast/Face.h"
#include "art/mesh/Assembler.h"

namespace kb::art {

// At scale 1 a character stands on its origin and faces +z. It is 1.9 tall without its ears, its head is 1.4 wide,
// and its ring 2 across.
inline constexpr float kCharacterHeight = 1.9f;
inline constexpr float kCharacterRadius = 0.65f;
// All of it, ears, arms and tail included, however it is turned or posed: this far from its origin over the ground,
// and this high.
inline constexpr float kCharacterReach = 1.4f;
inline constexpr float kCharacterTop = 2.4f;

// Names to give to FindChild.
namespace parts {
inline constexpr const char* kHead = "Head";
inline constexpr const char* kCrown = "Crown";  // Just above the head: for stun stars.
inline constexpr const char* kLeftHand = "LeftHand";
inline constexpr const char* kRightHand = "RightHand";
inline constexpr const char* kCarry = "Carry";  // Between the hands of the carry pose. It is never squashed.
inline constexpr const char* kRing = "Ring";
}  // namespace parts

struct CharacterOptions {
    Pose pose;
    ControllerPtr controller = MakeController({{"Idle", clips::Idle()}});  // Empty: no animator.
    bool ring = true;
    float lookUp = 25;  // Degrees, so that the face reads from a high camera. 5 suits a level one.
    Detail detail = Detail::Game;
    MaterialPtr material = MakeMaterial();  // Shared by all its parts but the ring.
};

// Adds the seat's animal as a child named "Character", which carries the animator: a state behaviour finds `parent`
// as the parent of its animator's object.
Object& AddCharacter(Object& parent, int seat, const CharacterOptions& options = {});

// The head alone, around its centre, with a calm face. A Rider brings one to life.
Object& AddHead(Object& parent, int seat, const ModelOptions& options = {});

// The seat's colour and emblem on the ground, with the emblem at the front.
Object& AddSeatRing(Object& parent, int seat, const ModelOptions& options = {});

}  // namespace kb::art
