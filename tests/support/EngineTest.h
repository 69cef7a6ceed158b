#pragma once

#include "engine/core/Log.h"
#include "engine/save/Files.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Engine {

void PrintTo(const Vector2& vector, std::ostream* stream);
void PrintTo(const Vector3& vector, std::ostream* stream);

} // namespace Engine

namespace Testing {

::testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-3f);

/// A running application with no scene, window or sound. A logged error that the test does not take fails it.
/// The fixture is an Object, so it can own subscriptions: `signal.Connect(*this, [&] { ... })`.
class EngineTest : public ::testing::Test, public Engine::Object {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    EngineTest();
    ~EngineTest() override;

    Engine::Application& App() { return *_application; }
    void Step(int frames = 1);
    /// Whole frames, until at least so much real time has passed.
    void RunFor(float seconds);
    /// Quits and starts again. Only what was saved is left: every asset and object is gone.
    void Relaunch();

    /// The save store's folder: the test's own, and empty at first.
    const std::string& DataFolder() const { return _dataFolder.Path(); }
    /// A key's file once everything saved so far is written; nothing when there is none.
    std::optional<std::string> ReadSaveFile(const std::string& key);
    /// Replaces a key's file, as if it had been there at launch.
    void WriteSaveFile(const std::string& key, std::string_view text);

    /// Removes the first logged line of that level that holds `text`, and tells whether there was one.
    bool TakeLog(Engine::LogLevel level, std::string_view text);
    bool TakeError(std::string_view text) { return TakeLog(Engine::LogLevel::Error, text); }

    /// A component on an object of its own, woken after `configure` has set its fields.
    template <class T, class Configure>
    T& Make(Configure configure)
    {
        T* component = nullptr;
        Engine::Build("Object", [&](Engine::SceneObject& object) {
            component = &object.Add<T>();
            configure(*component);
        });
        return *component;
    }

    template <class T>
    T& Make()
    {
        return Make<T>([](T&) {});
    }

    /// The wall clock; it moves on with the frames, and a test may set it.
    Engine::DateTime Clock{2026, 3, 5, 10, 0, 0};

private:
    struct Line {
        Engine::LogLevel Level;
        std::string Text;
    };

    void Launch();

    Engine::TemporaryFolder _dataFolder;
    std::vector<Line> _log;
    Engine::LogSink _sink;
    std::optional<Engine::Application> _application;
};

} // namespace Testing
