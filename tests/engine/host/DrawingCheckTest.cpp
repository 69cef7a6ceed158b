/*
 * Damages one shader at a time in a temporary copy of the shader folder and checks that the
 * mistakes reported name the file, the line and, where it matters, the variant. Each row of
 * DAMAGES runs as its own test: DoHarm edits the copy and answers the line, the sources are
 * loaded, CheckDrawing builds the programs, and the loader's list of mistakes is compared with the
 * row. Undamaged shaders must give no mistakes at all. A last test skips the check and lets a
 * program fail while drawing.
 */
#include "engine/host/DrawingCheck.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/draw/EdgeSmoothing.h"
#include "engine/render/gpu/GpuProgram.h"
#include "engine/render/gpu/GpuTarget.h"
#include "engine/render/gpu/OffscreenContext.h"
#include "support/EngineTest.h"
#include "support/SourceFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace Engine;

namespace {

/// What is done to one shader file.
enum class Harm { GarbageAtTheEnd, CutInHalf, Emptied, NotText, Missing, Folder, BrokenInOneVariant };

struct ShaderDamage {
    const char* Name;
    const char* File;
    Harm Done;
    /// Text within the mistake; LINE stands for the line that the harm is on.
    const char* Mistake;
    /// The define of the one variant that BrokenInOneVariant breaks.
    const char* Variant = "";
};

// A row may use LINE where its harm yields a line number: garbage, bad text or a broken variant.
// For the other kinds DoHarm answers 0.
constexpr ShaderDamage DAMAGES[] = {
    {"Garbage", "toon.frag", Harm::GarbageAtTheEnd, "shaders/toon.frag: line LINE: error"},
    {"IncludeCutShort", "lava.glsl", Harm::CutInHalf, ", where lava.glsl ends: error"},
    {"StageCutShort", "unlit.vert", Harm::CutInHalf, "shaders/unlit.vert: line"},
    {"Emptied", "ui.frag", Harm::Emptied, "shaders/ui.frag: expected GLSL, found an empty file"},
    {"NotText", "sky.frag", Harm::NotText, "shaders/sky.frag: line LINE: expected UTF-8 text"},
    {"Missing", "ui.vert", Harm::Missing, "shaders/ui.vert: expected a readable file"},
    {"MissingInclude", "mesh.glsl", Harm::Missing, ": includes mesh.glsl, which is not there"},
    {"Folder", "smooth.frag", Harm::Folder, "shaders/smooth.frag: expected a readable file"},
    {"OnlyInSkinnedVariants", "toon.vert", Harm::BrokenInOneVariant, "shaders/toon.vert: line LINE: error", "SKINNED"},
    {"OnlyWhereSceneryGivesWay", "toon.frag", Harm::BrokenInOneVariant, "shaders/toon.frag: line LINE: error",
     "SEE_THROUGH"},
};

int LineCount(const std::string& text) { return static_cast<int>(std::ranges::count(text, '\n')); }

/// Does the harm to the file, and answers the line it is on.
int DoHarm(const std::string& path, Harm harm, const std::string& variant)
{
    // Binary reading and writing keep the bytes as they are, so the harm is the one difference
    // from the shipped file.
    std::ostringstream read;
    read << std::ifstream(path, std::ios::binary).rdbuf();
    std::string text = std::move(read).str();
    int line = 0;
    switch (harm) {
    case Harm::GarbageAtTheEnd:
        text += "garbage !!\n";
        // Counted after the garbage is added: its own newline makes the count equal to the number
        // of its line, whether or not the file ended in a newline before.
        line = LineCount(text);
        break;
    case Harm::CutInHalf:
        text.resize(text.size() / 2);
        break;
    case Harm::Emptied:
        text = "\n";
        break;
    case Harm::NotText:
        // Newlines before the middle, plus one, give the line of the middle byte. 0xE9 opens a
        // three-byte sequence in UTF-8, so it is invalid when no continuation bytes follow.
        line = LineCount(text.substr(0, text.size() / 2)) + 1;
        text.insert(text.size() / 2, "\xE9");
        break;
    case Harm::BrokenInOneVariant: {
        const std::string opening = "#ifdef " + variant + "\n";
        const std::size_t branch = text.find(opening);
        line = LineCount(text.substr(0, branch)) + 2;
        text.insert(branch + opening.size(), "broken;\n");
        break;
    }
    case Harm::Missing:
    case Harm::Folder:
        std::filesystem::remove(path);
        if (harm == Harm::Folder) {
            std::filesystem::create_directory(path);
        }
        // Returns before the write below, which would otherwise put a file back in place of the
        // missing one.
        return 0;
    }
    std::ofstream(path, std::ios::binary) << text;
    return line;
}

class DrawingCheckTest : public Testing::EngineTest, public ::testing::WithParamInterface<ShaderDamage> {
protected:
    DrawingCheckTest() { UseOffscreenContext(); }

    /// Reads a copy of the shaders with this damage for the programs to come, and answers the line the harm is on.
    int LoadDamaged(const ShaderDamage& damage)
    {
        // Copies the files directly in the folder, not those in subfolders. Existing files are not
        // overwritten but raise an error, so a test can call this once. The harm must be done
        // before the sources are loaded.
        std::filesystem::copy(Testing::AssetFolder() + "/shaders", _copy.Path() + "/shaders");
        const int line = DoHarm(Format("{}/shaders/{}", _copy.Path(), damage.File), damage.Done, damage.Variant);
        LoadShaderSources(_loader);
        return line;
    }

    /// Every mistake that the check finds in a copy of the shaders with this damage.
    std::vector<std::string> CheckDamaged(const ShaderDamage& damage, int& line)
    {
        line = LoadDamaged(damage);
        CheckDrawing(_loader);
        return _loader.Mistakes();
    }

private:
    // Declared before the loader, whose initializer reads the folder's path; members are built in
    // the order of their declaration.
    TemporaryFolder _copy;
    AssetLoader _loader{_copy.Path()};
};

TEST_F(DrawingCheckTest, TheShippedShadersAllBuild)
{
    AssetLoader loader(Testing::AssetFolder());
    LoadShaderSources(loader);
    CheckDrawing(loader);
    EXPECT_EQ(loader.Mistakes(), std::vector<std::string>());
}

TEST_P(DrawingCheckTest, ADamagedShaderIsNamedWithItsLine)
{
    int line = 0;
    const std::vector<std::string> mistakes = CheckDamaged(GetParam(), line);
    std::string expected = GetParam().Mistake;
    // The search is case-sensitive, so a row that merely says "line" is left alone.
    if (const std::size_t place = expected.find("LINE"); place != std::string::npos) {
        expected.replace(place, 4, std::to_string(line));
    }
    ASSERT_FALSE(mistakes.empty());
    EXPECT_TRUE(std::ranges::any_of(
        mistakes, [&](const std::string& mistake) { return mistake.find(expected) != std::string::npos; }))
        << expected << " is not among " << ::testing::PrintToString(mistakes);
    if (*GetParam().Variant != '\0') {
        EXPECT_NE(mistakes[0].find(Format("built with {}", GetParam().Variant)), std::string::npos) << mistakes[0];
    }
    // One line for a file, not one for each of the programs it is in.
    std::set<std::string> files;
    for (const std::string& mistake : mistakes) {
        // The text before the first ": " is the file. Two mistakes about the same file collapse
        // into one entry, which makes the set smaller than the list and fails the test.
        files.insert(mistake.substr(0, mistake.find(": ")));
    }
    EXPECT_EQ(files.size(), mistakes.size()) << ::testing::PrintToString(mistakes);
}

INSTANTIATE_TEST_SUITE_P(Shaders, DrawingCheckTest, ::testing::ValuesIn(DAMAGES),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(DrawingCheckTest, AFaultOnlyInSomeVariantsSaysWhichItWasBuiltWith)
{
    int line = 0;
    // Comparing as string_view matches the characters and not the pointers. The result is
    // dereferenced at once, so the table must keep a row of this name.
    const ShaderDamage& skinnedOnly =
        *std::ranges::find(DAMAGES, std::string_view("OnlyInSkinnedVariants"), &ShaderDamage::Name);
    const std::vector<std::string> mistakes = CheckDamaged(skinnedOnly, line);
    ASSERT_EQ(mistakes.size(), 1U) << ::testing::PrintToString(mistakes);
    EXPECT_NE(mistakes[0].find("built with SKINNED"), std::string::npos) << mistakes[0];
}

TEST_F(DrawingCheckTest, AProgramThatFailsWhileDrawingIsLoggedOnce)
{
    // As if the launch had not built it: every frame that asks for it again must not tell it again.
    LoadDamaged({"Garbage", "smooth.frag", Harm::GarbageAtTheEnd, ""});
    // CheckDrawing has not run here, so the first SmoothEdges call is what meets the broken
    // program.
    const TargetScope scope;
    const GpuTarget picture(1, 1, GpuTarget::Kind::Color);
    const GpuTarget result(1, 1, GpuTarget::Kind::Color);
    result.Bind();
    for (int frame = 0; frame < 3; ++frame) {
        Guarded(nullptr, [&] { SmoothEdges(picture.Texture()); });
    }
    EXPECT_TRUE(TakeError("shaders/smooth.frag: line"));
}

} // namespace
