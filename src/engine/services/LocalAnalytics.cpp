/*
 * Holds analytics events in memory until data collection is allowed, then appends them to a local
 * journal in the order they came. Later events pass through the same list and are written at once,
 * so both cases share one writing path.
 */
#include "engine/services/Analytics.h"
#include "engine/services/ServiceJournal.h"
#include "engine/tween/Tween.h"

namespace Engine {

namespace {

/// Analytics that never leave the device.
class LocalAnalytics final : public Analytics {
public:
    void Initialize(const std::string& /*environment*/, const Object& owner,
                    std::function<void()> onInitialized) override
    {
        Tweens::DelayedCall(*this, 0.0f, std::move(onInitialized)).SetOwner(owner);
    }

    void StartDataCollection() override
    {
        _isCollecting = true;
        WriteHeldEvents();
    }

    void CustomEvent(const std::string& name, const Json::Fields& fields) override
    {
        _held.emplace_back(Json::Fields{{"name", name}, {"fields", fields}});
        if (_isCollecting) {
            WriteHeldEvents();
        }
    }

private:
    void WriteHeldEvents()
    {
        // The list is emptied before the first write, so a second `StartDataCollection` finds
        // nothing to write again.
        for (const Json& event : std::exchange(_held, {})) {
            _journal.Append(event);
        }
    }

    ServiceJournal _journal{"analytics.jsonl"};
    Json::List _held;
    bool _isCollecting = false;
};

} // namespace

std::unique_ptr<Analytics> Analytics::MakeLocal() { return std::make_unique<LocalAnalytics>(); }

} // namespace Engine
