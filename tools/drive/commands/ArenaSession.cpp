/*
 * Starts the game on a throwaway copy of the data folder, gets it past its loading screen and
 * enters the arena asked for. The saves in the given folder thus stay as they were, however the
 * battle goes.
 */
#include "drive/commands/ArenaSession.h"

#include "content/Install.h"
#include "drive/commands/Commands.h"
#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"

#include <filesystem>

using namespace Engine;
using namespace Content;

namespace Drive {

namespace {

constexpr const char* CHAPTER_SAVE_KEY = "CurrentChapter";

// The options come by value, so the caller's keep their folder. If they name none, the session
// starts from the copy's own folder with nothing copied into it.
HeadlessOptions OnCopy(HeadlessOptions options, const TemporaryFolder& copy)
{
    if (!options.DataFolder.empty()) {
        MakeDataFolder(options.DataFolder);
        std::error_code error;
        std::filesystem::copy(options.DataFolder, copy.Path(), std::filesystem::copy_options::recursive, error);
        if (error) {
            throw StepFailure(Format("Cannot copy the data folder {}: {}", options.DataFolder, error.message()));
        }
    }
    options.DataFolder = copy.Path();
    return options;
}

} // namespace

// `_dataCopy` is declared before `_driver` and so is built first, which OnCopy needs; it is also
// destroyed last, once the driver is done with the folder.
ArenaSession::ArenaSession(const HeadlessOptions& options, SceneIndex arena, std::optional<int> chapter)
    : _driver(DefineGame(), OnCopy(options, _dataCopy))
{
    _driver.PresetTutorials(true);
    if (chapter) {
        _driver.PresetSave(CHAPTER_SAVE_KEY, *chapter);
    }
    _driver.Launch();
    // The remote settings, which choose the bots' difficulty, arrive behind the loading screen.
    if (!_driver.WaitUntil([] { return Scenes::ActiveIndex() != BuildIndex(SceneIndex::Boot); })) {
        throw StepFailure("the game does not get past its loading screen");
    }
    _driver.EnterScene(BuildIndex(arena));
}

} // namespace Drive
