#pragma once

#include "engine/assets/AssetLoader.h"
#include "support/EngineTest.h"

namespace Testing {

/// One wrong edit of a shipped JSON file.
struct Slip {
    const char* Name;
    const char* File; ///< Without its folder and its extension.
    const char* Right;
    const char* Wrong;
    const char* Mistake; ///< Part of the one line that reports it.
};

/// An application with the engine's assets, for a table of slips.
class SlipTest : public EngineTest, public ::testing::WithParamInterface<Slip> {
public:
    static std::string NameOf(const ::testing::TestParamInfo<Slip>& row) { return row.param.Name; }

protected:
    SlipTest();

    /// Runs `load` on a copy of that asset folder with the slip made in it.
    void ExpectOneMistake(const std::string& folder, void (*load)(Engine::AssetLoader&));

    Engine::AssetLoader Shipped;
};

} // namespace Testing
