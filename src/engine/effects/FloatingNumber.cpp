#include "engine/effects/FloatingNumber.h"

#include "engine/core/Static.h"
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

/// Steps through the unit square that never land near their last few places, so numbers spawned together fan out.
constexpr Vector2 FAN_STEP{0.7548777f, 0.5698403f};
/// The share of its rise that a number may fall short by.
constexpr float RISE_VARIATION = 0.4f;

Static<Vector2> fan;

Vector2 NextPlaceInFan()
{
    *fan = {std::fmod(fan->X + FAN_STEP.X, 1.0f), std::fmod(fan->Y + FAN_STEP.Y, 1.0f)};
    return *fan;
}

} // namespace

FloatingNumber& FloatingNumber::Spawn(const Prefab& prefab, Vector3 position, std::string_view message)
{
    FloatingNumber& number = *Pool::Spawn(prefab, position).GetComponent<FloatingNumber>();
    number._label->SetText(number.Prefix + std::string(message) + number.Suffix);
    number._age = 0.0f;
    const Vector2 place = NextPlaceInFan();
    number._flight = {Lerp(-number.Scatter, number.Scatter, place.X), number.Rise * (1.0f - RISE_VARIATION * place.Y),
                      0};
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
    mover.SetPosition(GetTransform().Position() + _flight * flown);
    mover.SetLocalScale(popped * Height / Style.FontSize);
    _label->Color = _shownColor.WithAlpha(_shownColor.A * InverseLerp(1.0f, FADES_FROM, share));
}

} // namespace Engine
