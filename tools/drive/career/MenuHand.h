#pragma once

#include <functional>
#include <string_view>

namespace Engine {
class UiBlock;
}

namespace Drive {

class Driver;

/// An unhurried player's hand on the menu: after every tap it waits for what that set off.
class MenuHand {
public:
    /// Picks among the buttons within reach.
    using Choice = std::function<bool(Engine::UiBlock&)>;

    explicit MenuHand(Driver& driver) : _driver(driver) {}

    static Choice Named(std::string_view name);

    /// By name or by text, as a script's line does. Throws a StepFailure when it is not there.
    void Tap(std::string_view what);
    /// Answers whether such a button was within reach.
    bool TryTap(const Choice& isWanted);
    bool TryTap(std::string_view name) { return TryTap(Named(name)); }
    /// Swipes the list of that name until such a button shows. Throws a StepFailure when none ever does.
    void TapInList(std::string_view list, const Choice& isWanted);
    /// Claims from the results and level-up panels until none is left. Answers how many there were.
    int ClaimPanels();

private:
    void Swipe(std::string_view list, float direction);

    Driver& _driver;
};

} // namespace Drive
