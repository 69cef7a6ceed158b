/*
 * Turns places in UI units into pointer events and runs a frame after each, so that the interface
 * has handled one before the next is sent. A tap is therefore two frames, a press and a release.
 */
#include "support/UiTest.h"

#include "engine/scene/Input.h"

using namespace Engine;

namespace Testing {

namespace {

void Push(PointerEvent::Kind kind, Vector2 place)
{
    Input::Push({kind, ScreenSpace::WorldToScreen({place.X, place.Y, 0.0f})});
}

} // namespace

UiTest::UiTest() : Screen(Make<ScreenSpace>()) { App().SetScreenSize(ScreenSpace::REFERENCE_SIZE); }

Vector2 UiTest::CenterOf(const UiBlock& block)
{
    // Without this the position could predate the latest change of size or place.
    block.CalculateLayout();
    return {block.GetTransform().Position().X, block.GetTransform().Position().Y};
}

void UiTest::PressAt(Vector2 place)
{
    Push(PointerEvent::Kind::Down, place);
    Step();
}

void UiTest::MoveTo(Vector2 place)
{
    Push(PointerEvent::Kind::Move, place);
    Step();
}

void UiTest::ReleaseAt(Vector2 place)
{
    Push(PointerEvent::Kind::Up, place);
    Step();
}

void UiTest::Tap(Vector2 place)
{
    PressAt(place);
    ReleaseAt(place);
}

} // namespace Testing
