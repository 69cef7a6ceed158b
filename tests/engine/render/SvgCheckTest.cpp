/*
 * Holds the SVG checker to both sides of its work: text it must accept, text it must refuse with a
 * telling message, and shipped icons that are damaged on disk and then loaded with the render
 * assets. The refused texts sit in one table that drives a parameterised test, where each row
 * gives a fragment to look for in the message. The icon test overwrites a file, so it works on its
 * own copy of the asset folder.
 */
#include "engine/render/SvgCheck.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Format.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "support/SourceFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Engine;

namespace {

// Packs in spellings a checker could trip over. In the path, `m1-2.5.5 3` is four numbers, 1,
// -2.5, .5 and 3, because a sign or a second point starts a new number, and the last two are a
// line that needs no letter. The offsets of the gradient mix a plain number with a percentage.
constexpr const char* GOOD = R"svg(<?xml version="1.0"?>
<!-- A coin -->
<svg viewBox="0 0 100 100" xmlns="http://www.w3.org/2000/svg" stroke-linejoin="round">
  <defs><linearGradient id="g" x1="0" y1="10" x2="0" y2="90"><stop offset="0" stop-color="#FFF"/><stop offset="100%" stop-color="#C9D4F5"/></linearGradient></defs>
  <circle cx="50" cy="50" r="40" fill="url(#g)" stroke="#150F3A" stroke-width="6"/>
  <path d="M29 8H8V29L59 72 72 59Z m1-2.5.5 3a5 5 0 1 0 10 0" fill="none" stroke-opacity="0.5" transform="rotate(-14 12 40)"/>
</svg>
)svg";

struct SvgCase {
    // Becomes the end of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char* Name;
    const char* Text;
    const char* Mistake; ///< Text within it.
};

constexpr SvgCase CASES[] = {
    {"CutInAValue", R"svg(<svg viewBox="0 0 10 10"><path d="M0 0H1)svg",
     "line 1: <path> d: expected a value in quotes"},
    {"CutInATag", "<svg viewBox=\"0 0 10 10\">\n<path d=\"M0 0H10\"/>\n<pa",
     "line 3: expected a shape, a path, a group or a gradient, found \"<pa\""},
    {"CutAfterATag", "<svg viewBox=\"0 0 10 10\">\n<g>\n<path d=\"M0 0H10\"/>\n",
     "expected </g> to close the <g> of line 2"},
    {"GarbageInPathData", R"svg(<svg viewBox="0 0 10 10"><path d="M0 0x@#! ]H10"/></svg>)svg",
     "expected a path command"},
    {"GarbageBetweenTags", "<svg viewBox=\"0 0 10 10\">\n%$ Zq<path d=\"M0 0H10\"/></svg>",
     "line 2: expected only elements"},
    {"GarbageInAName", R"svg(<svg viewBox="0 0 10 10"><pa#th d="M0 0H10"/></svg>)svg", "found \"<pa#th"},
    {"GarbageAfterTheEnd", "<svg viewBox=\"0 0 10 10\"></svg>\n~", "line 2: expected nothing after </svg>"},
    {"NotUtf8", "<svg viewBox=\"0 0 10 10\">\n<path d=\"M0 0H10\" fill=\"#F\xE9\" \"F\"/></svg>",
     "line 2: expected UTF-8 text"},
    {"WrongColour", R"svg(<svg viewBox="0 0 10 10"><path d="M0 0H10" fill="#FFFF"/></svg>)svg",
     "fill: expected a colour"},
    {"MissingGradient", R"svg(<svg viewBox="0 0 10 10"><path d="M0 0H10" fill="url(#h)"/></svg>)svg",
     "expected a gradient with the id \"h\""},
    {"TooFewNumbers", R"svg(<svg viewBox="0 0 10 10"><path d="M0 0C1 2 3"/></svg>)svg", "expected 6 numbers after C"},
    {"UndrawnElement", R"svg(<svg viewBox="0 0 10 10"><text>Hi</text></svg>)svg",
     "expected a shape, a path, a group or a gradient"},
    {"UnknownAttribute", R"svg(<svg viewBox="0 0 10 10"><path d="M0 0H10" style="x"/></svg>)svg",
     "<path> style: unknown attribute"},
    {"OpacityInPercent", R"svg(<svg viewBox="0 0 10 10"><path d="M0 0H10" fill-opacity="50%"/></svg>)svg",
     "fill-opacity: expected nothing more, found \"%\""},
    {"NoViewBox", R"svg(<svg width="10"><path d="M0 0H10"/></svg>)svg", "expected an <svg> with a viewBox"},
    {"Empty", "", "expected the <svg> element, found the end"},
};

class SvgCheckTest : public ::testing::TestWithParam<SvgCase> {};

TEST(SvgCheck, AGoodPictureHasNoMistake) { EXPECT_EQ(FindSvgMistake(GOOD), std::nullopt); }

TEST_P(SvgCheckTest, ABrokenPictureIsRefusedWithItsLine)
{
    // The assertion below stops the test when there is no mistake, since the line after it reads
    // the value.
    const std::optional<std::string> mistake = FindSvgMistake(GetParam().Text);
    ASSERT_TRUE(mistake.has_value());
    EXPECT_NE(mistake->find(GetParam().Mistake), std::string::npos) << *mistake;
}

// Without this function the rows would be numbered, and a failure would not say which picture it
// was.
INSTANTIATE_TEST_SUITE_P(Pictures, SvgCheckTest, ::testing::ValuesIn(CASES),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(SvgCheck, AnAcceptedViewBoxGivesThePictureItsShape)
{
    // The same box in three spellings, with spaces, with commas, and with single quotes and a gap
    // around the equals sign. The shape is 20 / 10 = 2 in each; the corner at -5 in the last one
    // must not enter into it.
    for (const char* viewBox : {R"(viewBox="0 0 20 10")", R"(viewBox="0,0,20,10")", R"(viewBox = '-5, 0 20,10')"}) {
        const std::string text = Format(R"(<svg {}><path d="M0 0H10"/></svg>)", viewBox);
        EXPECT_EQ(FindSvgMistake(text), std::nullopt) << viewBox;
        EXPECT_FLOAT_EQ(SvgSprite(text).Aspect(), 2.0f) << viewBox;
    }
}

/// A copy of the shipped assets with one icon changed.
class DamagedIconTest : public Testing::EngineTest {
protected:
    DamagedIconTest()
    {
        // Icons lie in nested folders, so the copy has to be recursive.
        std::filesystem::copy(Testing::AssetFolder(), _copy.Path(), std::filesystem::copy_options::recursive);
    }

    std::string Read(const std::string& path) const
    {
        std::ostringstream text;
        // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
        // string.
        text << std::ifstream(_copy.Path() + "/" + path, std::ios::binary).rdbuf();
        return std::move(text).str();
    }

    std::vector<std::string> LoadWith(const std::string& path, const std::string& text)
    {
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before the loader reads it. The relaunch then gives each round a fresh engine
        // to load into.
        std::ofstream(_copy.Path() + "/" + path, std::ios::binary) << text;
        Relaunch();
        AssetLoader loader(_copy.Path());
        LoadRenderAssets(loader);
        return loader.Mistakes();
    }

private:
    TemporaryFolder _copy;
};

TEST_F(DamagedIconTest, EachWayOfBreakingAnIconNamesItsFile)
{
    const std::string path = "icons/ui/TabBattle.svg";
    // Read once before the loop, so each damage is done to the intact icon and not to the previous
    // round's.
    const std::string icon = Read(path);
    // Cut in half, cut just before its end, garbage a third of the way in, a stray byte that
    // breaks the UTF-8, and nothing at all. The second needs an icon of at least ten bytes, as the
    // subtraction is unsigned.
    const std::string damaged[] = {icon.substr(0, icon.size() / 2), icon.substr(0, icon.size() - 10),
                                   icon.substr(0, icon.size() / 3) + "x@#! ]" + icon.substr(icon.size() / 3),
                                   icon.substr(0, icon.size() / 2) + "\xE9" + icon.substr(icon.size() / 2), ""};
    for (const std::string& text : damaged) {
        const std::vector<std::string> mistakes = LoadWith(path, text);
        // Exactly one mistake shows that the other assets still load without complaint; it also
        // has to hold before the first is read below.
        ASSERT_EQ(mistakes.size(), 1U) << ::testing::PrintToString(mistakes);
        EXPECT_TRUE(mistakes[0].starts_with(path + ": line ")) << mistakes[0];
    }
}

} // namespace
