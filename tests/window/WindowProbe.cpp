// The whole game in its window, with a witness that prints what reaches it: for window_test.sh.

#include "content/Install.h"
#include "engine/core/Format.h"
#include "engine/host/WindowHost.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"

#include <iostream>

using namespace Engine;

namespace {

class Witness final : public Component {
    void Started() override { Say(Format("scene {}", Scenes::ActiveName())); }
    void FocusChanged(bool hasFocus) override { Say(Format("focus {}", hasFocus)); }
    void PauseChanged(bool isPaused) override { Say(Format("paused {}", isPaused)); }
    void Destroyed() override { SaveStore::Save("QuitCleanly", true); }

    void Update() override
    {
        if (const Vector2 size = Application::Current().ScreenSize(); std::exchange(_size, size) != size) {
            Say(Format("size {}x{}", size.X, size.Y));
        }
        if (Input::WasPointerReleased() && !Input::WasPointerCancelled()) {
            Say(Format("click {} {}", std::floor(Input::PointerPosition().X), std::floor(Input::PointerPosition().Y)));
        }
    }

    static void Say(const std::string& line) { std::cout << line << std::endl; }

    Vector2 _size;
};

} // namespace

/// Keeps the GL driver loaded to the end: once it is gone, the leak checker takes what its globals held for lost.
extern "C" int dlclose(void* /*library*/) { return 0; }

int main(int argumentCount, char** arguments)
{
    GameDefinition game = Content::DefineGame();
    game.Install = [](AssetLoader& loader) {
        Content::Install(loader);
        SceneObject& object = SceneObject::Create("Witness");
        object.KeepAcrossLoads();
        Scenes::OnLoaded().Connect(object, [&object] { object.GetOrAdd<Witness>(); });
    };
    return RunInWindow(game, argumentCount, arguments);
}
