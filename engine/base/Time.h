#pragma once

#include <cstdint>

namespace kb::time {

inline constexpr float kDefaultPhysicsStep = 0.02f;
inline constexpr int kDefaultFrameRate = 60;
inline constexpr float kLongestFrame = 0.1f;

// The frame's duration in scaled seconds; inside a physics step, the step.
float Delta();
float UnscaledDelta();
// Scaled seconds since the app started, and since the scene was loaded.
double Now();
float SinceSceneLoad();
double UnscaledNow();
std::int64_t FrameNumber();
bool InPhysicsStep();

// These three are back at their defaults when a scene has been left.
float Scale();
void SetScale(float scale);
float PhysicsStep();
void SetPhysicsStep(float seconds);
// -1 stands for the platform's default.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// How many of the display's refreshes a frame waits for. While it is 0, the default, the target frame rate rules.
// It belongs to the run, not to the scene.
int VSyncCount();
void SetVSyncCount(int refreshes);

// What the target frame rate, or the vertical sync count, makes of one frame.
float TargetFrameDuration();
// How far the frame has got from the last physics step towards the next, from 0 to 1.
float PhysicsStepFraction();

// For the frame loop.
void Reset();
void BeginScene();
void BeginFrame(float seconds);
// True while a physics step is due; the step lasts until the next call.
bool NextPhysicsStep();

}  // namespace kb::time
