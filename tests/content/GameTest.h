#pragma once

#include "content/SceneIndex.h"
#include "drive/Driver.h"
#include "engine/scene/Component.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Testing {

/// The whole game with its real assets, played in this process from a fresh save in which both tutorials are completed.
/// It starts with the first script line or EnterScene. A logged error that the test does not take fails it.
class GameTest : public ::testing::Test, public Engine::Object {
protected:
    GameTest();
    explicit GameTest(Engine::GameDefinition game);
    ~GameTest() override;

    /// Runs script lines (docs/drive.md): `ASSERT_TRUE(Play("tap Play\n wait-scene Arena"));`
    ::testing::AssertionResult Play(const std::string& script);
    /// Starts the game if need be, so that Boot's services are up, and goes straight to a scene.
    void EnterScene(Content::SceneIndex scene);

    /// The first object of that name, active or not. Throws when there is none.
    Engine::SceneObject& Find(std::string_view name) const;

    /// The component on or below the object of that name, or the first active one anywhere. Throws when there is none.
    template <class T>
    T& Find(std::string_view name = {}) const
    {
        return name.empty() ? *Engine::SceneObject::FindAny<T>()
                            : *Find(name).GetComponentInChildren<T>(Engine::Inactive::Include);
    }

    /// Removes the first logged error that holds `text`, and tells whether there was one.
    bool TakeError(std::string_view text);

    Drive::Driver Player;
    std::ostringstream Printed; ///< By `texts` and `buttons`.
};

} // namespace Testing
