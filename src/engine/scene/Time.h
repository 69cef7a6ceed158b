#pragma once

/// The frame loop's clocks, in seconds. Game time follows the time scale; real time does not. Both stand still within
/// a frame.
namespace Engine::Time {

inline constexpr float DEFAULT_FIXED_DELTA = 0.02f;
/// The most one frame may take, so that a stall does not teleport anything.
inline constexpr float MAX_DELTA = 0.1f;

/// Game time since the application began.
float Now();
/// This frame's game time; inside a physics step, the step's.
float Delta();
float RealNow();
float RealDelta();
int FrameCount();

float Scale();
/// Counts from the next frame on. Negative values and NaN count as 0.
void SetScale(float scale);
/// The game time of one physics step. No steps run while it is 0.
float FixedDelta();
void SetFixedDelta(float seconds);
/// How far this frame lies between the last physics step and the next, 0..1.
float StepFraction();

} // namespace Engine::Time
