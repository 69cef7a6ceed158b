#pragma once

#include <functional>

namespace Engine {

class Object;
class SceneObject;

/// The full-screen cards of the local publishing SDK. Each lies over the whole game, outlives scene loads, and is
/// destroyed when it closes.
namespace ServiceCards {

inline constexpr float REWARDED_VIDEO_SECONDS = 3.0f;

/// Counts down in real time, then closes and calls `onWatched` if `owner` still lives. Its button "CloseAd" gives up.
SceneObject& ShowRewardedVideo(const Object& owner, std::function<void()> onWatched);
/// Closed by its button "CloseAd".
SceneObject& ShowInterstitial();
/// Closed by its button "ClosePrivacy".
SceneObject& ShowPrivacy();

} // namespace ServiceCards

} // namespace Engine
