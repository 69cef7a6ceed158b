/*
 * Drives an application by hand: Launch replaces the running one, and Step advances the clock and
 * runs one frame of fixed length. The application reads that clock through a callback, so a caller
 * that sets it changes what the game reads next. Drawing is separate from stepping and selects the
 * offscreen context first.
 */
#include "engine/host/HeadlessHost.h"

#include "engine/host/CommandLine.h"
#include "engine/host/DrawingCheck.h"
#include "engine/render/Graphics.h"
#include "engine/render/gpu/OffscreenContext.h"

namespace Engine {

namespace {

/// Rounded up, so that sixty frames never fall short of a second.
constexpr TimeSpan FRAME_SPAN{TimeSpan::TICKS_PER_SECOND / 60 + 1};

/// A parser that stores what `parse` makes of the text, if anything.
template <class T, class Parse>
CommandLine::Parser Into(T& target, Parse parse)
{
    return [&target, parse](const std::string& text) {
        const std::optional<T> value = parse(text);
        // A refused text leaves the target as it was.
        target = value.value_or(target);
        return value.has_value();
    };
}

} // namespace

void HeadlessOptions::AddTo(CommandLine& commandLine)
{
    HostOptions::AddTo(commandLine);
    commandLine.Option("--seed", "N", "The seed of all chance", Into(Seed, ParseNumber<std::uint64_t>));
    commandLine.Option("--clock", "YYYY-MM-DDTHH:MM:SS", "The wall clock at launch", Into(Clock, DateTime::Parse));
}

HeadlessHost::HeadlessHost(GameDefinition game, HeadlessOptions options)
    : Clock(options.Clock), _game(std::move(game)), _options(std::move(options)), _nextSeed(_options.Seed)
{
    // The folder belongs to the host, not to a launch, so a relaunch gets the same one.
    if (_options.DataFolder.empty()) {
        _options.DataFolder = _temporaryFolder.emplace().Path();
    }
}

void HeadlessHost::Launch()
{
    // The old application must go before the new one is made; the assignment below would destroy
    // it only afterwards.
    Quit();
    DrawingCheck checkDrawing;
    if (_options.ChecksDrawing) {
        checkDrawing = [](AssetLoader& loader) {
            UseOffscreenContext();
            CheckDrawing(loader);
        };
    }
    // A launch that throws has used up its seed too: after 1, the next attempt gets 2.
    _application = LaunchApplication(_game, {.Seed = _nextSeed++, .WallClock = [this] { return Clock; }}, _options,
                                     _temporaryFolder ? Durability::Unsynced : Durability::Synced, checkDrawing);
}

void HeadlessHost::Step()
{
    Clock = Clock + FRAME_SPAN;
    Require(_application.get(), "the running game").RunFrame(FRAME);
}

void HeadlessHost::Draw()
{
    UseOffscreenContext();
    Graphics::DrawFrameOffscreen();
}

void HeadlessHost::SaveScreenshot(const std::string& path)
{
    UseOffscreenContext();
    Graphics::Capture().SavePng(path);
}

} // namespace Engine
