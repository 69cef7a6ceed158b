#include "engine/effects/FloatingNumber.h"

#include "engine/core/Random.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/TextBlock.h"

namespace Engine {

namespace {

// As shares of the lifetime.
constexpr float POPPED_AT = 0.22f;
constexpr float FADES_FROM = 0.7f;

constexpr float POP_OVERSHOOT = 4.0f;

Static<RandomGenerator> driftChance;

} // namespace

FloatingNumber& FloatingNumber::Spawn(const Prefab& prefab, Vector3 position, std::string_view message)
{
    FloatingNumber& number = *Pool::Spawn(prefab, position).GetComponent<FloatingNumber>();
    number._label->SetText(number.Prefix + std::string(message) + number.Suffix);
    number._age = 0.0f;
    number._drift = driftChance->Range(-number.Scatter, number.Scatter);
    number.SetColor(number.Color);
    return number;
}

FloatingNumber& FloatingNumber::Spawn(const Prefab& prefab, Vector3 position, float number)
{
    return Spawn(prefab, position, std::to_string(RoundToInt(number)));
}

void FloatingNumber::SetColor(Engine::Color color)
{
    _shownColor = color;
    Show();
}

void FloatingNumber::Created()
{
    // The label hangs from a plain object, which is free to move without any layout.
    Build(
        "Mover",
        [this](SceneObject& mover) {
            SceneObject& label = mover.AddChild("Label");
            label.Add<WorldSpace>();
            _label = label.Add<TextBlock>().SetStyle(Style);
        },
        &GetTransform());
}

void FloatingNumber::Update()
{
    _age += Time::Delta();
    if (_age >= Lifetime) {
        Pool::Despawn(GetObject());
        return;
    }
    Show();
}

void FloatingNumber::Show()
{
    const float share = _age / Lifetime;
    const float flown = Eased(Ease::OutCubic, share);
    const float popped = Eased(Ease::OutBack, share / POPPED_AT, POP_OVERSHOOT);
    Transform& mover = *_label->GetTransform().Parent();
    mover.SetPosition(GetTransform().Position() + Vector3(_drift, Rise, 0.0f) * flown);
    mover.SetLocalScale(popped * Height / Style.FontSize);
    _label->Color = _shownColor.WithAlpha(_shownColor.A * InverseLerp(1.0f, FADES_FROM, share));
}

} // namespace Engine
