// The one check of typed names and the folder names it makes.
#include "util/safe_file_name.h"

#include <gtest/gtest.h>

#include "common/typed_name_cases.h"

// A case with an empty folder is one that must be refused. Both outputs start with marker texts,
// which shows that a refusal leaves folder alone and sets problem, while an accepted name resets
// problem to null.
TEST(TypedFileName, EveryCaseIsRefusedWithItsMessageOrBecomesItsFolderName)
{
    for (const auto& c : typed_name_cases::cases())
    {
        SCOPED_TRACE(c.what);
        KWEL_STRING folder("untouched");
        const char* problem = "not set";
        const bool accepted = make_typed_folder_name(c.name, ".lg", &folder, &problem);
        if (c.folder.empty())
        {
            EXPECT_FALSE(accepted);
            ASSERT_NE(nullptr, problem);
            EXPECT_EQ(c.message, problem);
            EXPECT_STREQ("untouched", folder.c_str());
            EXPECT_STREQ(problem, check_typed_file_name(c.name));
        }
        else
        {
            EXPECT_TRUE(accepted);
            EXPECT_EQ(nullptr, problem);
            EXPECT_EQ(c.folder, folder.c_str());
        }
    }
}

TEST(TypedFileName, AnExtensionInAnyCaseIsKeptAsTypedAndTheLimitIsInclusive)
{
    KWEL_STRING folder;
    // The extension is matched without regard to case, so "Old.LG" does not become "Old.LG.lg".
    // The bare name "lg" has no dot and still gets one added. A null problem pointer is accepted.
    ASSERT_TRUE(make_typed_folder_name("Old.LG", ".lg", &folder, nullptr));
    EXPECT_STREQ("Old.LG", folder.c_str());
    ASSERT_TRUE(make_typed_folder_name("lg", ".lg", &folder, nullptr));
    EXPECT_STREQ("lg.lg", folder.c_str());
    EXPECT_EQ(nullptr, check_typed_file_name(std::string(TYPED_FILE_NAME_LIMIT, 'y')));
    EXPECT_NE(nullptr, check_typed_file_name(std::string(TYPED_FILE_NAME_LIMIT + 1, 'y')));
    // The control character 0x7f is refused even inside a short name.
    EXPECT_NE(nullptr, check_typed_file_name("a\x7f"));
}
