/*
 * Starts the analytics service and stamps events with the game's identity. Created copies the ids
 * to static storage before it starts the service, and LogEvent reads them there, so it needs no
 * instance.
 */
#include "game/menus/analytics/AnalyticsInit.h"

#include "engine/scene/Application.h"
#include "engine/services/Analytics.h"

#include <algorithm>

using namespace Engine;

namespace Game {

const std::string& AnalyticsInit::BundleId() { return Application::Current().BundleIdentifier(); }

const std::string& AnalyticsInit::AppVersion() { return Application::Current().Version(); }

void AnalyticsInit::LogEvent(const std::string& eventName, Json::Fields eventData)
{
    // Works on LogEvent's own copy of the fields. A caller that passes app_version fails at the
    // fourth append, before anything is sent.
    const auto append = [&eventData](const std::string& name, Json value) {
        if (std::ranges::any_of(eventData, [&name](const auto& field) { return field.first == name; })) {
            throw std::invalid_argument(Format("The event already has a field \"{}\"", name));
        }
        eventData.emplace_back(name, std::move(value));
    };
    append("bundle_id", BundleId());
    append("ios_appstore_id", _ids->AppStore);
    append("brontavell_game_id", _ids->Publisher);
    append("app_version", AppVersion());
    Analytics::Current().CustomEvent(eventName, eventData);
}

void AnalyticsInit::Created()
{
    TorvelinSingletonPersistent::Created();
    _isReporting = IsRegistered();
    // A second copy must not overwrite the ids or start the service again, nor report a session
    // end in Disabled.
    if (_isReporting) {
        *_ids = {IOS_APPSTORE_ID, BRONTAVELL_GAME_ID};
        Analytics::Current().Initialize("production", *this, [] { Analytics::Current().StartDataCollection(); });
    }
}

void AnalyticsInit::Disabled()
{
    if (_isReporting) {
        // Reports step -1 when no tutorial step was set.
        LogEvent("session_end", {{"tutorial_step", CurrentTutorialStep()}});
    }
}

} // namespace Game
