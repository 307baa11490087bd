#pragma once

#include "art/cast/Face.h"
#include "art/mesh/Assembler.h"
#include "engine/scene/Component.h"

// What keeps a vehicle alive without its game's help.
namespace kb::art {

struct SpinnerSettings {
    Vec3 degreesPerSecond{0, 900, 0};
};

class Spinner : public ComponentWith<SpinnerSettings> {
protected:
    void OnLateFrame() override;
};

struct AxleSettings {
    float wheelRadius = 0.3f;
};

// Rolls as far as its parent travels forwards.
class Axle : public ComponentWith<AxleSettings> {
protected:
    void OnEnable() override { lastPosition_ = transform().Position(); }
    void OnLateFrame() override;

private:
    Vec3 lastPosition_ = kZero;
};

class Flicker : public Component {
protected:
    void OnLateFrame() override;
};

struct RiderSettings {
    int seat = 0;
    // However the vehicle turns, so that the face reads from above.
    bool facesCamera = false;
};

// A head in a vehicle, which sways and blinks.
class Rider : public ComponentWith<RiderSettings> {
public:
    void Show(Face face) { mood_ = face; }
    // Shows the face for a moment, with a start.
    void React(Face face, float seconds = 0.8f);

protected:
    void OnLateFrame() override;

private:
    Face CurrentFace(float clock) const;

    Face mood_ = Face::Calm;
    Face reaction_ = Face::Calm;
    Face shown_ = Face::Calm;
    float reactionSeconds_ = 0;
    float sinceReaction_ = 0;
};

// A child named "Rider", with the head's centre at the pose.
Rider& AddRider(Object& parent, int seat, const ModelOptions& options = {});

}  // namespace kb::art
