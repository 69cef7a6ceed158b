#pragma once

#include "engine/core/Signal.h"
#include "engine/services/Service.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

enum class AdButtonType { Interstitial, RewardedVideo };

/// The publisher's side of the game: remote settings, level notices, ads and the privacy screen.
class PublishingSdk : public Service<PublishingSdk> {
public:
    static std::unique_ptr<PublishingSdk> MakeLocal();

    /// A rewarded video was watched to its end; carries its placement's name.
    Signal<const std::string&> OnRewardConfirmed;

    /// Readiness follows later, never inside this call.
    virtual void Initialize() = 0;
    bool IsReady() const { return _isReady; }
    /// Calls `listener` when the SDK becomes ready, or at once when it already is.
    void AddReadyListener(const Object& owner, std::function<void()> listener);
    void RemoveReadyListener(const Object& owner) { _onReady.Disconnect(owner); }

    virtual std::string GetRemoteSetting(const std::string& key, const std::string& fallback) const = 0;

    virtual void LevelStarted(std::int64_t level, const std::string& customText) = 0;
    virtual void LevelFailed(std::int64_t level, const std::string& customText) = 0;
    virtual void LevelCompleted(std::int64_t level, const std::string& customText) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void OpenPrivacyScreen() = 0;

protected:
    void BecomeReady();

private:
    Signal<> _onReady;
    bool _isReady = false;
};

} // namespace Engine
