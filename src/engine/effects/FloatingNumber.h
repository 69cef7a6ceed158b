#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/TextStyle.h"

namespace Engine {

class TextBlock;

/// A number or a word that pops up at a place in the world, rises, fades and returns to the pool. A template is an
/// object with this component; it makes its own text block.
class FloatingNumber final : public Component {
public:
    TextStyle Style{.FontSize = 100.0f, .OutlineWidth = 0.12f, .OutlineDrop = 0.05f};
    Engine::Color Color = Engine::Color::White();
    /// Before and after what is shown; alone, for a template that is spawned without a message.
    std::string Prefix;
    std::string Suffix;
    float Height = 1.0f;   ///< World units an em.
    float Lifetime = 0.9f; ///< Seconds of game time.
    float Rise = 1.6f;     ///< World units, at most.
    float Scatter = 0.7f;  ///< How far it may drift sideways, so that quick hits do not hide each other.

    static FloatingNumber& Spawn(const Prefab& prefab, Vector3 position, std::string_view message = {});
    /// Shows the nearest whole number.
    static FloatingNumber& Spawn(const Prefab& prefab, Vector3 position, float number);

    /// For this one showing.
    void SetColor(Engine::Color color);

private:
    void Created() override;
    void Update() override;
    void Show();

    Ref<TextBlock> _label;
    Engine::Color _shownColor;
    float _age = 0.0f;
    Vector3 _flight;
};

} // namespace Engine
