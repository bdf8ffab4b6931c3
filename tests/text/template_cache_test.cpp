#include <cstdio>
#include <string>
#include <vector>

#include "text_test_support.h"
#include "util/fake_open_game.h"

namespace
{
class TemplateCacheTest : public TEXT_TEST
{
  protected:
    void write_basic_templates()
    {
        for (int32_t n = 0; n < BASIC_TEMPLATE_COUNT; ++n)
            write_template(get_basic_template_file_name(n), "basic " + std::to_string(n) + " [%v]");
    }
};

TEST_F(TemplateCacheTest, SameEngineInAnyLetterCaseWithValuesCleared)
{
    write_template("page_footer.tpl", "footer [%year]");
    TEMPLATES_ENGINE* first = get_template("page_footer.tpl", true, TEMPLATE_KIND_REPORT);
    ASSERT_NE(first, nullptr);
    first->set_value("year", "2012");
    EXPECT_STREQ(first->get_work_buffer(), "footer 2012");
    EXPECT_EQ(get_template("page_footer.tpl", true, TEMPLATE_KIND_REPORT), first);
    EXPECT_STREQ(first->get_work_buffer(), "footer ");
    EXPECT_EQ(get_template("PAGE_Footer.TPL", false, TEMPLATE_KIND_HELP), first);
    EXPECT_EQ(g_template_cache.count, 1);
    EXPECT_EQ(get_template(nullptr, true, TEMPLATE_KIND_REPORT), nullptr);
}

TEST_F(TemplateCacheTest, ManyTemplatesAreFoundByNameAndAClearedCacheReadsThemAgain)
{
    std::vector<TEMPLATES_ENGINE*> engines;
    for (int i = 0; i < 40; ++i)
    {
        const std::string name = "t" + std::to_string(i) + ".tpl";
        write_template(name.c_str(), "v" + std::to_string(i));
        engines.push_back(get_template(name.c_str(), true, TEMPLATE_KIND_REPORT));
    }
    for (int i = 39; i >= 0; --i)
    {
        std::string upper = "T" + std::to_string(i) + ".TPL";
        EXPECT_EQ(get_template(upper.c_str(), true, TEMPLATE_KIND_REPORT), engines[static_cast<size_t>(i)])
            << i;
    }
    EXPECT_EQ(g_template_cache.count, 40);
    // After the cache is emptied the files are read afresh, never an engine of before.
    clear_templates();
    write_template("t7.tpl", "new");
    TEMPLATES_ENGINE* again = get_template("t7.tpl", true, TEMPLATE_KIND_REPORT);
    ASSERT_NE(again, nullptr);
    EXPECT_STREQ(again->get_work_buffer(), "new");
    EXPECT_EQ(g_template_cache.count, 1);
}

TEST_F(TemplateCacheTest, UncachedEnginesAreLoadedAgain)
{
    write_template("one.tpl", "v1");
    TEMPLATES_ENGINE* a = get_template("one.tpl", false, TEMPLATE_KIND_REPORT);
    write_template("one.tpl", "v2");
    TEMPLATES_ENGINE* b = get_template("one.tpl", false, TEMPLATE_KIND_REPORT);
    EXPECT_NE(a, b);
    EXPECT_STREQ(b->get_work_buffer(), "v2");
    EXPECT_EQ(g_template_cache.count, 0);
    delete a;
    delete b;
}

TEST_F(TemplateCacheTest, MissingTemplateIsCachedEmptyAndReportedOnce)
{
    TEMPLATES_ENGINE* engine = get_template("nowhere.tpl", true, TEMPLATE_KIND_REPORT);
    ASSERT_NE(engine, nullptr);
    EXPECT_STREQ(engine->get_work_buffer(), "");
    EXPECT_EQ(get_template("nowhere.tpl", true, TEMPLATE_KIND_REPORT), engine);
    EXPECT_EQ(hooks.errors.size(), 1u);
    // With caching off the page's own engines come and go, and still one report.
    clear_templates();
    delete get_template("nowhere.tpl", false, TEMPLATE_KIND_REPORT);
    delete get_template("nowhere.tpl", false, TEMPLATE_KIND_REPORT);
    EXPECT_EQ(hooks.errors.size(), 1u);
}

TEST_F(TemplateCacheTest, BasicTemplatesByNumberAndAgainAfterClearing)
{
    write_basic_templates();
    TEMPLATES_ENGINE* page = TEMPLATES_ENGINE::load_template_from_cache(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(g_basic_templates.count, 30);
    EXPECT_STREQ(page->get_template_file_name(), "boxscores_page.tpl");
    page->set_value("v", "x");
    TEMPLATES_ENGINE* last = TEMPLATES_ENGINE::load_template_from_cache(29);
    ASSERT_NE(last, nullptr);
    EXPECT_STREQ(last->get_template_file_name(), "league_title_bar_logo.tpl");
    EXPECT_STREQ(TEMPLATES_ENGINE::load_template_from_cache(0)->get_work_buffer(), "basic 0 ");

    EXPECT_EQ(TEMPLATES_ENGINE::load_template_from_cache(-1), nullptr);
    EXPECT_EQ(TEMPLATES_ENGINE::load_template_from_cache(30), nullptr);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0],
              "TEMPLATES_ENGINE::load_template_from_cache - invalid number of elements in g_basic_templates");

    EXPECT_TRUE(clear_templates());
    EXPECT_EQ(g_basic_templates.count, 0);
    TEMPLATES_ENGINE* again = TEMPLATES_ENGINE::load_template_from_cache(0);
    ASSERT_NE(again, nullptr);
    EXPECT_STREQ(again->get_template_file_name(), "boxscores_page.tpl");
    EXPECT_EQ(g_basic_templates.count, 30);
}

TEST_F(TemplateCacheTest, MissingBasicTemplateKeepsThoseBeforeIt)
{
    write_basic_templates();
    std::remove((custom + "/templates/scoreboard.tpl").c_str()); // number 4
    EXPECT_EQ(TEMPLATES_ENGINE::load_template_from_cache(2), nullptr);
    EXPECT_EQ(hooks.errors.back(), "TEMPLATES_ENGINE::load_template_from_cache - could not load templates");
    EXPECT_EQ(g_basic_templates.count, 4);
    EXPECT_NE(TEMPLATES_ENGINE::load_template_from_cache(3), nullptr);
    EXPECT_EQ(TEMPLATES_ENGINE::load_template_from_cache(4), nullptr);
    EXPECT_EQ(hooks.errors.back(),
              "TEMPLATES_ENGINE::load_template_from_cache - invalid number of elements in g_basic_templates");
}

TEST_F(TemplateCacheTest, GameTemplatesTakePrecedence)
{
    write_template("team.tpl", "program");
    FAKE_OPEN_GAME game("tplgame");
    kwel_test::write_file(game.game_path + "/templates/team.tpl", "game");
    TEMPLATES_ENGINE* engine = get_template("team.tpl", true, TEMPLATE_KIND_REPORT);
    EXPECT_STREQ(engine->get_work_buffer(), "game");
    // Opening a game clears the cache; without a game the program's copy is read.
    clear_templates();
    game.open = false;
    EXPECT_STREQ(get_template("team.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "program");
}
}  // namespace
