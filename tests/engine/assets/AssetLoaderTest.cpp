/*
 * Feeds faulty JSON to an AssetLoader and compares the complete list of mistakes, including its
 * order. Reading goes on after a mistake, so one pass collects them all, while text that cannot be
 * parsed or a file that cannot be opened must not reach the reader function.
 */
#include "engine/assets/AssetLoader.h"
#include "engine/tween/Ease.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

struct Crate final : Asset {};

using AssetLoaderTest = Testing::EngineTest;

TEST_F(AssetLoaderTest, ReportsEveryMistakeOnceWithItsFileAndPath)
{
    AssetLoader loader("nowhere");
    const char* text = R"({"Crates": [
        {"Name": "Gold", "Price": 5, "Next": "Gold"},
        {"Name": "Gold", "Price": "ten", "Next": "Tin", "Prize": 1},
        {"Name": "Wood", "Price": 0}], "Crates": []})";
    // Keys are known by being read: Prize is never asked for and so is reported, once the reader
    // has returned. The Ease that no crate has yields its default without a mistake. Of the two
    // Crates lists, the first is the one read.
    loader.ReadJson("store.json", text, [](const AssetNode& root) {
        for (const AssetNode& crate : root["Crates"].Items()) {
            crate["Name"].Define<Crate>(crate["Name"].Text());
            crate["Price"].IntIn(1);
            crate["Next"].OptionalReference<Crate>();
            EXPECT_EQ(crate["Ease"].Enum(Ease::OutBack), Ease::OutBack);
        }
        root["Title"].Text();
    });
    loader.ReadFile("gone.json", [](const AssetNode&) { FAIL(); });

    EXPECT_EQ(loader.Mistakes(),
              (std::vector<std::string>{
                  R"(store.json: Crates[1].Name: expected only one Crate named "Gold", found "Gold")",
                  R"(store.json: Crates[1].Price: expected a whole number, found "ten")",
                  R"(store.json: Crates[1].Next: expected the name of a Crate, found "Tin")",
                  "store.json: Crates[2].Price: expected 1 or more, found 0",
                  "store.json: Title: expected a text, found nothing",
                  "store.json: Crates[1].Prize: unknown key",
                  "store.json: Crates: repeated key",
                  "gone.json: expected a readable file",
              }));
}

TEST_F(AssetLoaderTest, ASyntaxErrorNamesItsLine)
{
    AssetLoader loader("nowhere");
    loader.ReadJson("bad.json", "{\n\"a\": 1,\n}", [](const AssetNode&) { FAIL(); });
    ASSERT_EQ(loader.Mistakes().size(), 1U);
    EXPECT_TRUE(loader.Mistakes()[0].starts_with("bad.json: parse error at line 3")) << loader.Mistakes()[0];
}

} // namespace
