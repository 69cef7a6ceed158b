#include "content/Install.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "drive/commands/Commands.h"

#include <fstream>
#include <iostream>

using namespace Engine;

namespace Drive {

namespace {

int Run(const std::string& path, const HeadlessOptions& options)
{
    const bool isPiped = path == "-";
    std::ifstream file;
    if (!isPiped) {
        file.open(path);
        // A folder opens, and only fails once it is read.
        file.peek();
        if (!file) {
            throw StepFailure("cannot read the script " + path);
        }
    }
    Driver driver(Content::DefineGame(), options);
    RunScript(driver, isPiped ? std::cin : file, isPiped ? "stdin" : path, std::cout);
    // Even a script without a step launches the game once.
    driver.Launch();
    return Finish(driver);
}

} // namespace

void AddRunCommand(CommandLine& program, const HeadlessOptions& options)
{
    const auto path = std::make_shared<std::string>();
    CommandLine command = program.Command("run", "Launches the game, runs a script and quits");
    command.Option("script", "FILE", "The script, or - for standard input", *path);
    command.SetAction([path, &options] { return Run(*path, options); });
}

} // namespace Drive
