/*
 * Spawns a floating number at the object's position, with the Spawn overloads sharing one template
 * that applies the optional colour and attaches the result.
 */
#include "torvelin/hud/FloatingTextSpawner.h"

#include "engine/effects/FloatingNumber.h"

using namespace Engine;

namespace Torvelin {

template <class Content>
void FloatingTextSpawner::Show(const Content& content)
{
    FloatingNumber& number = FloatingNumber::Spawn(Prefab, GetTransform().Position(), content);
    if (CustomColor) {
        number.SetColor(Color);
    }
    number.GetTransform().SetParent(&GetTransform());
    // A local scale is relative to the parent, so it is set once the parent is in place.
    number.GetTransform().SetLocalScale(1.0f);
}

void FloatingTextSpawner::Spawn() { Show(Message); }

void FloatingTextSpawner::Spawn(float number) { Show(number); }

void FloatingTextSpawner::Spawn(const std::string& message) { Show(message); }

} // namespace Torvelin
