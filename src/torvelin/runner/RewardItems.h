#pragma once

#include "engine/assets/Asset.h"

namespace Torvelin {

/// Base of a reward that can be given again and again.
class RewardItemConsumable : public Engine::Asset {
public:
    // An authored range, which GetAmount does not draw from.
    bool RandomAmount = false;
    int MinAmount = 0;
    int MaxAmount = 0;
    int Amount = 0;

    int GetAmount() const { return Amount; }

protected:
    RewardItemConsumable() = default;
};

/// Base of a reward that is given once, and remembers it.
class RewardItemNonConsumable : public Engine::Asset {
public:
    bool IsPaidBefore = false;

    virtual std::string SaveKey() const = 0;
    virtual void Pay() = 0;
    void Load();
    void Save() const;

private:
    std::string PaidKey() const { return SaveKey() + "_isPaid"; }
};

} // namespace Torvelin
