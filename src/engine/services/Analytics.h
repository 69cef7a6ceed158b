#pragma once

#include "engine/core/Json.h"
#include "engine/services/Service.h"

#include <functional>
#include <string>

namespace Engine {

/// The analytics service that takes the game's custom events.
class Analytics : public Service<Analytics> {
public:
    static std::unique_ptr<Analytics> MakeLocal();

    /// `onInitialized` runs in a later frame, if `owner` still lives. A failure is logged, and it then never runs.
    virtual void Initialize(const std::string& environment, const Object& owner,
                            std::function<void()> onInitialized) = 0;
    /// Events sent before this are held back until then.
    virtual void StartDataCollection() = 0;
    virtual void CustomEvent(const std::string& name, const Json::Fields& fields) = 0;
};

} // namespace Engine
