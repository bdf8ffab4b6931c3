/*
 * Starts and stops the text engines as the program would, with settings taken from the app
 * configuration, and checks what is loaded, what is freed and what is logged. Configuration values
 * and files must be in place before start_text_engines() runs.
 */
#include <string>

#include "text/text_startup.h"
#include "text_test_support.h"
#include "util/app_config_hooks.h"
#include "util/log_file.h"

namespace
{
class TextStartupTest : public TEXT_TEST
{
  public:
    // The configuration and log are this fixture's own additions; the base class restores the rest
    // and so runs last.
    void TearDown() override
    {
        reset_app_config_defaults();
        reset_log_file();
        TEXT_TEST::TearDown();
    }
};

TEST_F(TextStartupTest, LoadsTextAndBasicTemplatesAndFreesThemAgain)
{
    write_text_file("<TEXT_FILE><TEXT_CATEGORY id='1'><TEXT_OBJECT id='1' text='hi'/></TEXT_CATEGORY></TEXT_FILE>");
    // Each basic template needs a file, since the count of cached templates is checked below.
    for (int32_t n = 0; n < BASIC_TEMPLATE_COUNT; ++n)
        write_template(get_basic_template_file_name(n), "x");
    app_config_hooks().write_app_config_string("compress_html", "0");
    EXPECT_TRUE(start_text_engines());
    EXPECT_FALSE(text_settings.compress_html);
    ASSERT_NE(g_text_engine, nullptr);
    EXPECT_STREQ(g_text_engine->get_text(1, nullptr, STRING_OBJECT).c_str(), "hi");
    EXPECT_EQ(g_basic_templates.count, 30);

    // Set before stopping, so that the usage log is written. Its single row is the one request
    // made above.
    trace_mode = true;
    stop_text_engines();
    EXPECT_EQ(g_text_engine, nullptr);
    EXPECT_EQ(g_basic_templates.count, 0);
    EXPECT_EQ(kwel_test::read_file(custom + "/text_engine.log"), "Cat.ID.\tObj.ID.\tCond.#\tCounter\n1\t1\t0\t1\n");
}

TEST_F(TextStartupTest, WithoutTemplateCachingNothingIsPreloaded)
{
    kwel_test::folder_at(custom + "/text");
    app_config_hooks().write_app_config_string("cache_templates", "0");
    EXPECT_TRUE(start_text_engines());
    EXPECT_FALSE(text_settings.cache_templates);
    EXPECT_EQ(g_basic_templates.count, 0);
    EXPECT_STREQ(g_text_engine->get_text(1, nullptr, STRING_OBJECT).c_str(), "#Error: category not found");
    stop_text_engines();
}
}  // namespace
