#pragma once

#include <charconv>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Nothing unless the whole text is one number of that type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// A program's options and commands. A name that begins with dashes is an option; any other is a required argument.
/// The variables it is given must live until Run returns.
class CommandLine {
public:
    /// Takes an option's text, and answers whether it was acceptable.
    using Parser = std::function<bool(const std::string&)>;
    /// Answers the program's exit code.
    using Action = std::function<int()>;

    /// --help and --version are built in.
    CommandLine(const std::string& program, const std::string& version, const std::string& description);

    /// `shape` is what the help and the errors call the value: "DIR", "N".
    void Option(const std::string& name, const std::string& shape, const std::string& help, Parser parse);
    void Option(const std::string& name, const std::string& shape, const std::string& help, std::string& value);
    /// Accepts `min` and above.
    void Option(const std::string& name, const std::string& help, int& value, int min);
    void Flag(const std::string& name, const std::string& help, bool& value);
    /// All remaining arguments.
    void List(const std::string& name, const std::string& help, std::vector<std::string>& values);
    /// A program with commands needs exactly one. Its own options may stand before or after it.
    CommandLine Command(const std::string& name, const std::string& help);
    /// What this program or command does.
    void SetAction(Action action);

    /// Parses and acts. A bad option is told in one line and answers 2; an exception from the action likewise, and 1.
    int Run(int argumentCount, const char* const* arguments);

private:
    struct Program;
    struct Level;

    CommandLine(std::shared_ptr<Program> program, Level& level) : _program(std::move(program)), _level(&level) {}

    std::shared_ptr<Program> _program;
    Level* _level = nullptr;
};

} // namespace Engine
