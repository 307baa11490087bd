#pragma once

#include "engine/base/Time.h"
#include "engine/scene/Component.h"

namespace kb::common {

// On the camera: circles the winner during a celebration.
class CameraOrbit : public Component {
public:
    static constexpr float kDegreesPerSecond = 10;

    void Begin(Object& winner) {
        karakter = winner;
        cameradonus = true;
    }

    void End() { cameradonus = false; }

    Ref<Object> karakter;      // Who is circled.
    bool cameradonus = false;  // The camera is circling.

protected:
    void OnFrame() override {
        if (!cameradonus || !karakter) return;
        transform().RotateAround(karakter->Position(), karakter->Up(), kDegreesPerSecond * time::Delta());
    }
};

}  // namespace kb::common
