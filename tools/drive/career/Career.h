#pragma once

#include "drive/career/MenuHand.h"

namespace Drive {

/// What one visit to the menu found to do.
struct MenuVisit {
    int Claimed = 0;
    int Perks = 0;
    int Crates = 0;
    int Forged = 0;
    int Equipped = 0;
    int ItemLevels = 0;

    bool HadSomethingToDo() const { return Claimed + Perks + Crates + ItemLevels > 0; }
};

/// A new player who gets on by tapping alone. Every step begins and ends in the main menu, but for the first.
class Career {
public:
    explicit Career(Driver& driver) : _driver(driver), _hand(driver) {}

    /// From the first launch, on an empty data folder.
    void PlayTutorials();
    /// Answers whether it was won.
    bool PlayBattle();
    /// Claims all there is, and spends it.
    MenuVisit RunErrands();
    /// Launches the game again, `seconds` after it was left.
    void ComeBack(double seconds);

private:
    void AwaitScene(std::string_view name);
    void LeaveBattle();
    void Outfit(MenuVisit& visit);

    Driver& _driver;
    MenuHand _hand;
};

} // namespace Drive
