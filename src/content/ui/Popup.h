#pragma once

#include "content/ui/Builder.h"

namespace Content::Ui {

/// A titled panel over a dimmer, hidden until its Root is activated.
struct Popup {
    Builder Root;
    Builder Title; ///< The label.
    Builder Body;  ///< A column that the panel grows with.
    /// The button "Close" + name. A tap on the dimmer does whatever it does, once the popup has been open a moment.
    Builder Close;

    /// Its Close only hides it.
    static Popup Add(const Builder& parent, const std::string& name, std::string_view title);
    /// Its Close is left to wire.
    static Popup AddUnwired(const Builder& parent, const std::string& name, std::string_view title);
};

} // namespace Content::Ui
