#include "drive/commands/Commands.h"

#include "content/Install.h"
#include "drive/Driver.h"
#include "engine/core/Format.h"

int Drive::Finish(Driver& driver)
{
    driver.Quit();
    if (!driver.Errors.empty()) {
        throw StepFailure(
            Engine::Format("errors logged: {}; the first: {}", driver.Errors.size(), driver.Errors.front()));
    }
    return EXIT_SUCCESS;
}

double Drive::Rounded(double figure) { return std::round(figure * 1000.0) / 1000.0; }

int main(int argumentCount, char** arguments)
{
    Engine::CommandLine program("quorby-drive", Content::DefineGame().Version,
                                "Runs Quorby without a window, for tests, screenshots and measurements");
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
