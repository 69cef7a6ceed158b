/*
 * Stands in for a publisher's SDK without a network. Readiness arrives from a short timer, and
 * both kinds of ad wait for it, while settings, level notices and the privacy screen do not. The
 * three kinds of card share `_card`, so a request made while one is open is dropped, not queued.
 */
#include "engine/scene/SceneObject.h"
#include "engine/services/PublishingSdk.h"
#include "engine/services/RemoteSettings.h"
#include "engine/services/ServiceCards.h"
#include "engine/services/ServiceJournal.h"
#include "engine/tween/Tween.h"

namespace Engine {

namespace {

constexpr float SECONDS_UNTIL_READY = 0.25f;

/// A publishing SDK that works offline: its settings are an asset, its ads are cards and its notices go to a file.
class LocalPublishingSdk final : public PublishingSdk {
public:
    void Initialize() override
    {
        // A repeated call does no harm: `BecomeReady` ignores it once readiness is set.
        Tweens::DelayedCall(*this, SECONDS_UNTIL_READY, [this] { BecomeReady(); });
    }

    // Gives `fallback` while the settings asset is absent and for a key it lacks; a key with an
    // empty text returns that text.
    std::string GetRemoteSetting(const std::string& key, const std::string& fallback) const override
    {
        const auto* settings = Assets::Find<RemoteSettings>(RemoteSettings::NAME);
        return settings && settings->Values.contains(key) ? settings->Values.at(key) : fallback;
    }

    void LevelStarted(std::int64_t level, const std::string& customText) override
    {
        Notify("started", level, customText);
    }
    void LevelFailed(std::int64_t level, const std::string& customText) override
    {
        Notify("failed", level, customText);
    }
    void LevelCompleted(std::int64_t level, const std::string& customText) override
    {
        Notify("completed", level, customText);
    }

    bool IsRewardedVideoAvailable() const override { return IsReady(); }

    void ShowRewardedVideo(const std::string& placement) override
    {
        if (IsRewardedVideoAvailable() && !_card) {
            // `placement` is copied because the reward comes seconds after this call has returned.
            _card = ServiceCards::ShowRewardedVideo(*this, [this, placement] { OnRewardConfirmed.Invoke(placement); });
        }
    }

    void ShowInterstitial(const std::string& /*placement*/) override
    {
        if (IsReady() && !_card) {
            _card = ServiceCards::ShowInterstitial();
        }
    }

    void OpenPrivacyScreen() override
    {
        if (!_card) {
            _card = ServiceCards::ShowPrivacy();
        }
    }

private:
    void Notify(const char* notice, std::int64_t level, const std::string& customText)
    {
        _levels.Append(Json::Fields{{"notice", notice}, {"level", level}, {"text", customText}});
    }

    ServiceJournal _levels{"levels.jsonl"};
    // Nothing here resets it, so the next card depends on this reading as empty once the last one
    // is destroyed.
    Ref<SceneObject> _card; ///< One at a time.
};

} // namespace

std::unique_ptr<PublishingSdk> PublishingSdk::MakeLocal() { return std::make_unique<LocalPublishingSdk>(); }

} // namespace Engine
