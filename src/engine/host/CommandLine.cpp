/*
 * Declares a program's options and commands on top of CLI11 and runs the chosen action. A
 * CommandLine is a handle on one level of a shared Program: the constructor makes the first level,
 * Command adds more, and the declaring methods act on the handle's own level. Run comes last, as
 * it parses into what was declared and turns the outcome into an exit code.
 */
#include "engine/host/CommandLine.h"

#include "engine/core/Format.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <list>

namespace Engine {

namespace {

constexpr int EXIT_BAD_USAGE = 2;

bool IsArgument(const std::string& name) { return !name.starts_with('-'); }

} // namespace

/// The program itself, or one of its commands.
struct CommandLine::Level {
    CLI::App& App;
    Action Act;
};

struct CommandLine::Program {
    CLI::App App;
    // A list, because handles point at their level and a vector would move the levels as it grows.
    std::list<Level> Levels;
};

CommandLine::CommandLine(const std::string& program, const std::string& version, const std::string& description)
    : _program(std::make_shared<Program>()), _level(&_program->Levels.emplace_back(Level{_program->App, {}}))
{
    // Subcommands inherit fallthrough when they are added, so it is set first; it lets the
    // program's own options follow a command's name.
    _program->App.name(program)->description(description)->fallthrough();
    _program->App.set_version_flag("--version", program + " " + version);
}

void CommandLine::Option(const std::string& name, const std::string& shape, const std::string& help, Parser parse)
{
    const auto take = [=](const CLI::results_t& texts) {
        if (!parse(texts.back())) {
            // Reaches Run as a ParseError, and so ends in the exit code for bad usage.
            throw CLI::ValidationError(name, Format("expected {}, found \"{}\"", shape, texts.back()));
        }
        return true;
    };
    _level->App.add_option(name, CLI::callback_t(take), help)->type_name(shape)->required(IsArgument(name));
}

void CommandLine::Option(const std::string& name, const std::string& shape, const std::string& help, std::string& value)
{
    // The variable is bound by reference and must live until Run has parsed; the same goes for the
    // overloads and methods below.
    Option(name, shape, help, [&value](const std::string& text) { return !(value = text).empty(); });
}

void CommandLine::Option(const std::string& name, const std::string& help, int& value, int min)
{
    Option(name, Format("N>={}", min), help, [&value, min](const std::string& text) {
        const std::optional<int> number = ParseNumber<int>(text);
        // Text that is no number leaves the value alone. With a minimum of 1, a 0 is stored but
        // still refused, so no action runs on it.
        value = number.value_or(value);
        return number && value >= min;
    });
}

void CommandLine::Flag(const std::string& name, const std::string& help, bool& value)
{
    _level->App.add_flag_callback(
        name, [&value] { value = true; }, help);
}

void CommandLine::List(const std::string& name, const std::string& help, std::vector<std::string>& values)
{
    _level->App.add_option(name, values, help)->required(IsArgument(name));
}

CommandLine CommandLine::Command(const std::string& name, const std::string& help)
{
    // From the first command on, a call must name exactly one.
    _level->App.require_subcommand(1);
    return {_program, _program->Levels.emplace_back(Level{*_level->App.add_subcommand(name, help), {}})};
}

void CommandLine::SetAction(Action action) { _level->Act = std::move(action); }

int CommandLine::Run(int argumentCount, const char* const* arguments)
{
    CLI::App& app = _program->App;
    try {
        app.parse(argumentCount, arguments);
        for (const Level& level : _program->Levels) {
            // At most one action runs. The program's own level comes first in the list, so its
            // action, if set, goes ahead of a command's.
            if (level.Act && level.App.parsed()) {
                return level.Act();
            }
        }
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive here. Success derives from ParseError, so it has to be
        // caught first or they would count as bad usage.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << app.get_name() << ": " << error.what() << " (see --help)\n";
        return EXIT_BAD_USAGE;
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace Engine
