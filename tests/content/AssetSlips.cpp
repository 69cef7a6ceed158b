/*
 * Checks that one wrong edit of a shipped JSON file is reported as exactly one mistake. The edit
 * is made in a temporary copy of one asset folder, which a second loader then reads.
 */
#include "content/AssetSlips.h"

#include "content/Install.h"
#include "support/SourceFolder.h"

#include <filesystem>
#include <fstream>

using namespace Engine;

namespace Testing {

SlipTest::SlipTest() : Shipped(AssetFolder()) { Content::LoadEngineAssets(Shipped); }

void SlipTest::ExpectOneMistake(const std::string& folder, void (*load)(AssetLoader&))
{
    const Slip& slip = GetParam();
    const TemporaryFolder copy;
    std::filesystem::create_directories(copy.Path() + "/" + folder);
    // Copies only the files directly in the folder, as no recursive option is given.
    std::filesystem::copy(Shipped.Folder() + "/" + folder, copy.Path() + "/" + folder);

    const std::string path = Format("{}/{}.json", folder, slip.File);
    std::string text = Shipped.ReadText(path).value();
    const std::size_t place = text.find(slip.Right);
    ASSERT_NE(place, std::string::npos);
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the loader opens the file.
    std::ofstream(copy.Path() + "/" + path) << text.replace(place, std::string_view(slip.Right).size(), slip.Wrong);

    AssetLoader loader(copy.Path());
    load(loader);

    ASSERT_EQ(loader.Mistakes().size(), 1U) << ::testing::PrintToString(loader.Mistakes());
    EXPECT_NE(loader.Mistakes()[0].find(slip.Mistake), std::string::npos) << loader.Mistakes()[0];
}

} // namespace Testing
