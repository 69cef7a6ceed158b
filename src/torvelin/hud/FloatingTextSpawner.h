#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Torvelin {

/// Floats a number or a word up from its object, as a child of that object.
class FloatingTextSpawner final : public Engine::Component {
public:
    Engine::Prefab Prefab; ///< A floating number's template.
    std::string Message;
    bool CustomColor = false; ///< Otherwise the template's colour stays.
    Engine::Color Color;

    /// Shows Message.
    void Spawn();
    void Spawn(float number);
    void Spawn(const std::string& message);

private:
    template <class Content>
    void Show(const Content& content);
};

} // namespace Torvelin
