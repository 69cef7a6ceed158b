/*
 * Stands in for the publishing SDK and the analytics service, so that a test can read what the
 * game asked of them and decide when they answer. Calls go out as text into `Calls` and `Events`,
 * in the order they were made. Answers come back from public fields that the test sets beforehand,
 * or when it calls `BecomeReady` or invokes `OnInitialized`. Neither fake completes its
 * initialisation by itself, so code that waits for it keeps waiting until the test acts.
 */
#pragma once

#include "engine/core/Format.h"
#include "engine/services/Analytics.h"
#include "engine/services/PublishingSdk.h"

#include <map>
#include <string>
#include <vector>

namespace Testing {

/// A publishing SDK that the test steers: `PublishingSdk::Install<FakeSdk>()`. A reward is `OnRewardConfirmed.Invoke`.
class FakeSdk final : public Engine::PublishingSdk {
public:
    /// As "Initialize", "LevelStarted 3", "ShowRewardedVideo Gems", "ShowInterstitial Menu", "OpenPrivacyScreen".
    std::vector<std::string> Calls;
    std::map<std::string, std::string> RemoteSettings;
    bool HasRewardedVideo = true;

    using PublishingSdk::BecomeReady;

    std::string GetRemoteSetting(const std::string& key, const std::string& fallback) const override
    {
        // A key that is present wins even when its value is empty; the fallback serves absent keys
        // alone.
        return RemoteSettings.contains(key) ? RemoteSettings.at(key) : fallback;
    }

    void Initialize() override { Calls.emplace_back("Initialize"); }
    // The second argument is dropped from the record, so tests compare the level number alone.
    void LevelStarted(std::int64_t level, const std::string&) override { Record("LevelStarted", level); }
    void LevelFailed(std::int64_t level, const std::string&) override { Record("LevelFailed", level); }
    void LevelCompleted(std::int64_t level, const std::string&) override { Record("LevelCompleted", level); }
    bool IsRewardedVideoAvailable() const override { return HasRewardedVideo; }
    void ShowRewardedVideo(const std::string& placement) override { Record("ShowRewardedVideo", placement); }
    void ShowInterstitial(const std::string& placement) override { Record("ShowInterstitial", placement); }
    void OpenPrivacyScreen() override { Calls.emplace_back("OpenPrivacyScreen"); }

private:
    // Takes a number or a string alike: "LevelFailed" with 3 becomes "LevelFailed 3".
    void Record(std::string_view call, const auto& argument)
    {
        Calls.push_back(Engine::Format("{} {}", call, argument));
    }
};

/// An analytics service that keeps what it is sent: `Analytics::Install<FakeAnalytics>()`.
class FakeAnalytics final : public Engine::Analytics {
public:
    std::string Environment;
    /// Invoke it to complete the initialisation.
    Engine::Signal<> OnInitialized;
    bool IsCollecting = false;
    /// As `chapter_unlocked {"chapter_no":2}`.
    std::vector<std::string> Events;

    void Initialize(const std::string& environment, const Engine::Object& owner,
                    std::function<void()> onInitialized) override
    {
        Environment = environment;
        // The callback is stored, not run, which lets a test look at the state between the request
        // and its completion.
        OnInitialized.Connect(owner, std::move(onInitialized));
    }

    void StartDataCollection() override { IsCollecting = true; }

    void CustomEvent(const std::string& name, const Engine::Json::Fields& fields) override
    {
        Events.push_back(name + " " + Engine::Json(fields).Dump());
    }
};

} // namespace Testing
