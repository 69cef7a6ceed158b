#pragma once

#include "engine/core/Json.h"

#include <string>
#include <string_view>

namespace Drive {

/// One line of a script, read from left to right. A read that finds nothing of its kind throws a StepFailure.
class ScriptLine {
public:
    /// A `#` at the start or after a space begins a comment.
    explicit ScriptLine(std::string_view text);

    bool IsAtEnd() const { return _rest.empty(); }
    /// `what` names the missing thing in the failure.
    std::string Word(std::string_view what);
    /// All that is left, spaces included.
    std::string Rest(std::string_view what);
    float Number(std::string_view what);
    /// Not negative.
    float Seconds();
    /// How far the wall clock moves; may be negative, since a player can set it back.
    double ClockSeconds();
    Engine::Json RestAsJson();
    void ExpectEnd() const;

private:
    double NumberIn(std::string_view what, double min, double max);
    std::string Take(std::size_t length, std::string_view what);

    std::string_view _rest;
};

} // namespace Drive
