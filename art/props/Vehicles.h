#pragma once

#include "art/Palette.h"
#include "art/mesh/Assembler.h"
#include "art/props/MovingParts.h"
#include "engine/anim/AnimatorController.h"

// Each adds a child that stands on its origin and faces +z. Sizes are width x height x length at scale 1, and names in
// quotes are for FindChild. A Rider is found with GetInChildren<Rider>().
namespace kb::art {

// 1.9 x 1.3 x 2, and 2.1 tall with its Rider. "Turret" turns about y; "Barrel" below it slides along z, and ends in
// "Muzzle", at (0, 1.02, 1.45).
Object& AddTank(Object& parent, int seat, const ModelOptions& options = {});

// 1.3 x 2 x 2.8, under a rotor 2.8 across; the cabin's centre is at a height of 0.9.
// "Rotor" and "TailRotor" each have a Spinner.
Object& AddHelicopter(Object& parent, int seat, const ModelOptions& options = {});
// The same in any colour, without an emblem.
Object& AddPlainHelicopter(Object& parent, Color color, const ModelOptions& options = {});

// 1.45 x 1.35 x 2.4. "Body" can rock above "FrontAxle" and "RearAxle", which roll by themselves.
Object& AddCar(Object& parent, int seat, const ModelOptions& options = {});
// The same in any colour, without an emblem.
Object& AddTrafficCar(Object& parent, Color color, const ModelOptions& options = {});

// 1.4 x 1 x 2.75, and 1.6 tall with its Rider; it floats at a height of about 0.2. "Motor" turns about y, and "Wake" is
// at the stern.
Object& AddBoat(Object& parent, int seat, const ModelOptions& options = {});

// 1.1 x 2.2 x 1.1, and 1.7 across its fins. It points up, with its porthole and a Rider towards +z. "Flame" flickers
// below it, down to -0.6.
Object& AddRocket(Object& parent, int seat, const ModelOptions& options = {});

// 1.4 x 1.7 x 2.8. "Body", "FrontAxle" and "RearAxle" as on a car. "Door" is on its right, at (0.66, 0.35, 0.28).
Object& AddBus(Object& parent, Color color = kOrange, const ModelOptions& options = {});
// For an animator on the bus or on its door: slides the door open while the flag is set.
ControllerPtr BusDoorController(const std::string& flag);

// 1.4 x 2 x 1.4. "Swivel" turns about y, and "Seat" on it, at a height of 0.97, suits a sitting character at scale 0.8.
Object& AddOfficeChair(Object& parent, Color color = Hex(0x2FB8B0), const ModelOptions& options = {});

}  // namespace kb::art
