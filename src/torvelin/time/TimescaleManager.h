#pragma once

/// Changes the time scale smoothly, and keeps the physics step in proportion. Overlapping calls each run on, and the
/// last update wins. An effect begun below scale 1 returns to 1.
namespace Torvelin::TimescaleManager {

void SetTimescale(float newScale);
/// Eases to the target, holds it for so many seconds of real time, and eases back.
void EnterSlowMotion(float targetTimescale, float transitionDurationInSeconds, float slowMotionDurationInSeconds);
void ChangeTimescale(float targetTimescale, float transitionDurationInSeconds);
/// Stops game time for so many times the last frame's length.
void FrameFreeze(int frameCount);

} // namespace Torvelin::TimescaleManager
