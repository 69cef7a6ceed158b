/*
 * Reads the current frame as a player would and turns names or texts into places to tap. Locate
 * gathers candidates, best first, and takes the first one whose visible middle would really
 * deliver the tap to it; the reasons why others failed go into the error. Place skips that test.
 * Nothing here runs a frame, so results hold only until the next step.
 */
#include "drive/Screen.h"

#include "drive/Driver.h"
#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/GestureRecognizer.h"
#include "engine/ui/UiQueries.h"

#include <ranges>

using namespace Engine;

namespace Drive::Screen {

namespace {

std::string Reading(const TextBlock& block)
{
    // Line breaks become spaces and the ends are trimmed, so "Play\nnow " reads "Play now" and
    // fits on one line of a script.
    std::string text = block.PlainText();
    std::ranges::replace(text, '\n', ' ');
    // An inline picture leaves its space behind.
    text.erase(0, text.find_first_not_of(' '));
    // In a text of spaces only, the line above has erased everything; here npos + 1 wraps to 0,
    // which is a valid place to erase from.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string Quoted(const std::vector<std::string>& texts)
{
    std::string list;
    for (const std::string& text : texts) {
        list += Format(" \"{}\"", text);
    }
    // Brings its own leading space, as the quoted texts do, because Describe puts none after its
    // colons.
    return list.empty() ? " none" : list;
}

bool HasRecognizer(const UiBlock& block) { return static_cast<bool>(block.GetComponent<GestureRecognizer>()); }

/// Whether a tap that `hit` takes is what a player aiming at `target` meant.
bool Answers(const UiBlock& hit, const UiBlock& target)
{
    // A block can be hit and still do nothing with a tap.
    if (!HasRecognizer(hit)) {
        return false;
    }
    // The hit is the target or lies inside it.
    for (const UiBlock* block = &hit; block != nullptr; block = block->ParentBlock()) {
        if (block == &target) {
            return true;
        }
    }
    // The target lies inside what was hit, as a label in a button does. Only the nearest
    // recognizer at or above the target counts: if that is another block than the hit, the tap
    // would go astray.
    for (const UiBlock* block = &target; block != nullptr; block = block->ParentBlock()) {
        if (HasRecognizer(*block)) {
            return block == &hit;
        }
    }
    // A caption beside the block that takes its taps, as "Tap to continue" is.
    return hit.ParentBlock() == target.ParentBlock();
}

/// The best first: buttons by name, then any block by name, then texts.
std::vector<Ref<UiBlock>> Candidates(std::string_view what)
{
    std::vector<Ref<UiBlock>> candidates;
    // The queries list from back to front, so each is reversed to try the topmost block first.
    for (const auto& blocks : {UiQueries::TappableBlocks(), SceneObject::FindAll<UiBlock>()}) {
        std::ranges::copy_if(blocks | std::views::reverse, std::back_inserter(candidates),
                             [&](const Ref<UiBlock>& block) { return block->GetObject().Name == what; });
    }
    const std::vector<Ref<TextBlock>> texts = UiQueries::VisibleTexts();
    std::ranges::copy_if(texts | std::views::reverse, std::back_inserter(candidates),
                         [&](const Ref<TextBlock>& text) { return Reading(*text) == what; });
    return candidates;
}

} // namespace

std::vector<std::string> Texts()
{
    std::vector<std::string> texts;
    for (const Ref<TextBlock>& block : UiQueries::VisibleTexts()) {
        texts.push_back(Reading(*block));
    }
    return texts;
}

std::vector<std::string> Buttons()
{
    std::vector<std::string> names;
    for (const Ref<UiBlock>& block : UiQueries::TappableBlocks()) {
        names.push_back(block->GetObject().Name);
    }
    return names;
}

bool Shows(std::string_view text)
{
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

Vector2 Locate(std::string_view what)
{
    std::string obstacles;
    for (const Ref<UiBlock>& block : Candidates(what)) {
        const Rect visible = UiQueries::VisibleRect(*block);
        // A block with no visible area has no middle to test.
        const Ref<UiBlock> hit = visible.IsEmpty() ? nullptr : UiQueries::HitTest(visible.Center());
        // Something else may lie on top, so the block hit must also be one that acts for the
        // candidate; otherwise the search goes on and notes why.
        if (hit && Answers(*hit, *block)) {
            return visible.Center();
        }
        const std::string reason = visible.IsEmpty() ? "is out of sight"
                                   : hit             ? "leaves its tap to " + hit->GetObject().Describe()
                                                     : "takes no taps";
        obstacles += Format("\n  {} {}", block->GetObject().Describe(), reason);
    }
    throw StepFailure(Format("nothing within reach is named or reads \"{}\"{}{}", what, obstacles, Describe()));
}

Vector2 Place(std::string_view name)
{
    for (const Ref<UiBlock>& block : SceneObject::FindAll<UiBlock>() | std::views::reverse) {
        if (block->GetObject().Name == name) {
            // The full rectangle, not the visible part, so that a hidden or clipped object still
            // has a place.
            return UiQueries::ScreenRect(*block).Center();
        }
    }
    throw StepFailure(Format("no active object is named \"{}\"{}", name, Describe()));
}

// Turns shares of the screen into pixels: (0.5, 0.5) on 800 by 600 is (400, 300).
Vector2 FromViewport(Vector2 viewport) { return Scale(viewport, Application::Current().ScreenSize()); }

std::string Describe()
{
    return Format("\n  scene: {}\n  buttons:{}\n  texts:{}", Scenes::ActiveName(), Quoted(Buttons()), Quoted(Texts()));
}

} // namespace Drive::Screen
