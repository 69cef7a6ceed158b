#pragma once

#include "engine/core/Vector.h"

#include <string>
#include <string_view>
#include <vector>

/// What a player sees and can touch in this frame. Lists run from back to front; places are screen pixels.
namespace Drive::Screen {

/// Each on one line, without its tags.
std::vector<std::string> Texts();
/// The names of the objects that a tap reaches.
std::vector<std::string> Buttons();
/// Whether some visible text contains it.
bool Shows(std::string_view text);

/// Where to tap the topmost reachable object of that name or, failing that, text that reads so.
/// Throws a StepFailure that says what is in the way, or what there is instead.
Engine::Vector2 Locate(std::string_view what);
/// The middle of where the topmost active object of that name lies, reachable or not, and even while it has shrunk to
/// nothing, as a button that is yet to grow in has. Throws a StepFailure when there is none.
Engine::Vector2 Place(std::string_view name);
Engine::Vector2 FromViewport(Engine::Vector2 viewport);

/// The scene, its buttons and its texts, to end a failure's message with.
std::string Describe();

} // namespace Drive::Screen
