/*
 * Holds the program's entry point and the helpers its commands share. Main declares the commands
 * around one set of common options, and Run then picks and runs one.
 */
#include "drive/commands/Commands.h"

#include "content/Install.h"
#include "drive/Driver.h"
#include "engine/core/Format.h"

#include <filesystem>

int Drive::Finish(Driver& driver)
{
    // Quitting comes first, so that errors logged on the way out count too.
    driver.Quit();
    if (!driver.Errors.empty()) {
        throw StepFailure(
            Engine::Format("errors logged: {}; the first: {}", driver.Errors.size(), driver.Errors.front()));
    }
    return EXIT_SUCCESS;
}

void Drive::MakeDataFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The first test short-circuits, so the message keeps the error of create_directories, which
    // is_directory would overwrite.
    if (error || !std::filesystem::is_directory(folder, error)) {
        throw StepFailure(Engine::Format("Cannot use {} as the data folder: {}", folder,
                                         error ? error.message() : "it is not a folder"));
    }
}

// 1.23456 becomes 1234.56, then 1235, then 1.235.
double Drive::Rounded(double figure) { return std::round(figure * 1000.0) / 1000.0; }

int main(int argumentCount, char** arguments)
{
    Engine::CommandLine program("quorby-drive", Content::DefineGame().Version,
                                "Runs Quorby without a window, for tests, screenshots and measurements");
    // The commands keep a reference to this, so it must live until Run returns.
    Engine::HeadlessOptions options;
    options.AddTo(program);
    Drive::AddCheckAssetsCommand(program, options);
    Drive::AddRunCommand(program, options);
    Drive::AddBattlesCommand(program, options);
    Drive::AddCareerCommand(program, options);
    Drive::AddBenchCommand(program, options);
    Drive::AddLoadTimesCommand(program, options);
    Drive::AddDamageCommand(program, options);
    Drive::AddDamageAssetsCommand(program, options);
    Drive::AddRoundsCommand(program, options);
    Drive::AddSheetCommand(program, options);
    Drive::AddClipsCommand(program, options);
    return program.Run(argumentCount, arguments);
}
