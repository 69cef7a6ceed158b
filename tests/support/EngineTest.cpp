/*
 * Runs a real application frame by frame on a clock that the test controls, and records what is
 * logged so that an unclaimed error fails the test.
 */
#include "support/EngineTest.h"

#include "engine/core/Format.h"

using namespace Engine;

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to live in the namespace of the
// vectors.
void Engine::PrintTo(const Vector2& vector, std::ostream* stream) { *stream << Format("({}, {})", vector.X, vector.Y); }

void Engine::PrintTo(const Vector3& vector, std::ostream* stream)
{
    *stream << Format("({}, {}, {})", vector.X, vector.Y, vector.Z);
}

namespace Testing {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance)
{
    if (Distance(actual, expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance << " of "
                                         << ::testing::PrintToString(expected);
}

EngineTest::EngineTest()
    : _sink([this](LogLevel level, std::string_view message, std::string_view context) {
          _log.push_back({level, Format("{} [{}]", message, context)});
      })
{
    Launch();
}

EngineTest::~EngineTest()
{
    // Quitting comes first so that errors logged during shutdown are still checked below.
    _application.reset();
    for (const Line& line : _log) {
        if (line.Level == LogLevel::Error) {
            ADD_FAILURE() << "Unexpected error: " << line.Text;
        }
    }
}

void EngineTest::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        Clock = Clock + TimeSpan{RoundToInt(FRAME * TimeSpan::TICKS_PER_SECOND)};
        _application->RunFrame(FRAME);
    }
}

// The small subtraction absorbs float error: 0.3 s is 18 frames, and a quotient just above 18
// would otherwise round up to 19.
void EngineTest::RunFor(float seconds) { Step(CeilToInt(seconds / FRAME - 1e-3f)); }

void EngineTest::Relaunch()
{
    _application.reset();
    Launch();
}

bool EngineTest::TakeLog(LogLevel level, std::string_view text)
{
    const auto line = std::ranges::find_if(
        _log, [&](const Line& entry) { return entry.Level == level && entry.Text.find(text) != std::string::npos; });
    if (line == _log.end()) {
        return false;
    }
    // Only one line goes, so an error logged twice must be taken twice.
    _log.erase(line);
    return true;
}

void EngineTest::Launch()
{
    // The lambda reads Clock at each call, so a time set by the test counts without a relaunch.
    _application.emplace(ApplicationSettings{
        .Version = "1.2.3", .BundleIdentifier = "test.quorby", .WallClock = [this] { return Clock; }});
    SaveStore::Open(DataFolder(), Durability::Unsynced);
}

} // namespace Testing
