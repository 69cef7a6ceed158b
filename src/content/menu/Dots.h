#pragma once

#include "content/ui/Builder.h"

namespace Content {

/// The red and the pink notification dot on the upper right corner of a block.
struct Dots {
    Ui::Builder Holder;
    Ui::Builder Red;
    Ui::Builder Pink;

    static Dots Add(const Ui::Builder& parent);

    /// Red shows while any of its flags is set, and otherwise pink while any of its own is. Each call adds flags.
    void Follow(const std::vector<Torvelin::BoolRef*>& red, const std::vector<Torvelin::BoolRef*>& pink = {}) const;
};

} // namespace Content
