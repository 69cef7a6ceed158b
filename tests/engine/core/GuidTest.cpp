/*
 * Checks that Guid text is read in either case, written in lower case, and refused in any other
 * layout.
 */
#include "engine/core/Guid.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(GuidText, ReadsEitherCaseAndWritesLowerCase)
{
    EXPECT_EQ(Guid::Parse("0F8FAD5B-d9cb-469f-a165-00007728950E").value().ToString(),
              "0f8fad5b-d9cb-469f-a165-00007728950e");
}

TEST(GuidText, RefusesAnyOtherForm)
{
    // In turn: empty, a digit short, a dash one place late, a letter beyond f, and a dash for a
    // digit.
    for (const char* text : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5bd-9cb-469f-a165-70867728950e",
                             "0f8fad5b-d9cb-469f-a165-70867728950g", "-f8fad5b-d9cb-469f-a165-70867728950e"}) {
        EXPECT_FALSE(Guid::Parse(text)) << text;
    }
}
