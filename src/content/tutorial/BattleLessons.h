#pragma once

namespace Game {
class ActorHealth;
}

namespace Content {

class Lessons;

namespace Ui {
class Builder;
}

/// The steps of the first battle, with all that they bring onto the field. Nothing is there before its step, so
/// nothing can be used up too early. The last one raises the win.
void AddBattleLessons(Lessons& lessons, Game::ActorHealth& player, const Ui::Builder& hud);

} // namespace Content
