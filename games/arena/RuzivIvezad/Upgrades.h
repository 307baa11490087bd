#pragma once

#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

namespace kb::RuzivIvezad {

// A pickup on the road that changes the traffic for a while. It can be taken for 3.5 s, and then goes in a puff.
class CarPickup : public Component {
public:
    static constexpr float kLifetime = 3.5f;
    static constexpr float kVanishing = 0.5f;

    Ref<Object> particalefekt;  // The puff.
    Ref<Object> altText;
    Ref<Object> altEfekt;  // Its glow on the ground.

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnStart() override { StartRoutine(Expire()); }

    // What taking it asks of the street.
    virtual void Take() = 0;

private:
    Routine Expire();
};

// Makes the traffic fast.
class FastCarActive : public CarPickup {
protected:
    void Take() override;
};

// Makes the traffic slow.
class SlowCarActive : public CarPickup {
protected:
    void Take() override;
};

// A crate that breaks open, once, where it lands, and leaves one of the pickups.
class BoxCrash : public Component {
public:
    Ref<Object> BoxCrashObje;  // The broken crate, off at first.
    Ref<Object> AsilObje;      // The whole one.
    Template HizlanmaObje;
    Template YavaşlamaObje;
    bool tekObjeOlustur = false;  // It has broken.

    void OnTriggerEnter(Collider& other) override;
};

// Sends a helicopter over the street every few seconds, seldom the same one twice.
class UpgradeHeli : public Component {
public:
    Template Heli1;
    Template Heli2;
    int oncekisayi = 0;  // Which came last.

protected:
    void OnStart() override { StartRoutine(Fly()); }

private:
    Routine Fly();
};

}  // namespace kb::RuzivIvezad
