#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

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

// A page may ask from one buffer that names one template, then another: each request
// answers the template the buffer names now, also across an emptied cache.
TEST_F(TemplateCacheTest, ANameBufferThatChangesFindsEachTemplateItNames)
{
    write_template("row_a.tpl", "a");
    write_template("row_b.tpl", "b");
    char name[16] = "row_a.tpl";
    TEMPLATES_ENGINE* a = get_template(name, true, TEMPLATE_KIND_REPORT);
    EXPECT_EQ(get_template(name, true, TEMPLATE_KIND_REPORT), a);
    name[4] = 'b';
    TEMPLATES_ENGINE* b = get_template(name, true, TEMPLATE_KIND_REPORT);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_STREQ(b->get_work_buffer(), "b");
    name[4] = 'a';
    EXPECT_EQ(get_template(name, true, TEMPLATE_KIND_REPORT), a);
    name[4] = 'A';
    EXPECT_EQ(get_template(name, true, TEMPLATE_KIND_REPORT), a);
    clear_templates();
    write_template("row_a.tpl", "fresh");
    name[4] = 'a';
    TEMPLATES_ENGINE* again = get_template(name, true, TEMPLATE_KIND_REPORT);
    ASSERT_NE(again, nullptr);
    EXPECT_STREQ(again->get_work_buffer(), "fresh");
    EXPECT_EQ(g_template_cache.count, 1);
}

// Names made afresh for each request find their engine again; names that share their
// length and their first and last eight letters, differing only in the middle, share a
// slot of the recent look-ups yet each answers its own template, in any order.
TEST_F(TemplateCacheTest, NamesAlikeButInTheMiddleEachFindTheirOwnTemplate)
{
    const std::string kinds[] = {"batting", "fielding", "pitching", "Batting"};
    write_template("career_stats_batting_line.tpl", "b");
    write_template("career_stats_fielding_line.tpl", "f");
    write_template("career_stats_pitching_line.tpl", "p");
    TEMPLATES_ENGINE* batting =
        get_template(("career_stats_" + kinds[0] + "_line.tpl").c_str(), true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* fielding =
        get_template(("career_stats_" + kinds[1] + "_line.tpl").c_str(), true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* pitching =
        get_template(("career_stats_" + kinds[2] + "_line.tpl").c_str(), true, TEMPLATE_KIND_REPORT);
    ASSERT_NE(batting, nullptr);
    ASSERT_NE(pitching, nullptr);
    EXPECT_NE(batting, pitching);
    for (int round = 0; round < 3; ++round)
        for (int k : {2, 0, 3, 1, 0, 2})
        {
            const std::string name = "career_stats_" + kinds[k] + "_line.tpl";
            TEMPLATES_ENGINE* engine = get_template(name.c_str(), true, TEMPLATE_KIND_REPORT);
            EXPECT_EQ(engine, k == 2 ? pitching : k == 1 ? fielding : batting) << name;
        }
    EXPECT_STREQ(batting->get_work_buffer(), "b");
    EXPECT_STREQ(pitching->get_work_buffer(), "p");
    EXPECT_EQ(g_template_cache.count, 3);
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

// The cache across pages: an engine stays, its file is looked at once after each page.
class TemplateCacheAcrossPagesTest : public TemplateCacheTest
{
  protected:
    void TearDown() override
    {
        hold_template_checks(false);
        TemplateCacheTest::TearDown();
    }
    // The file rewritten with other bytes of the same length and its old change time,
    // so only a read of the file could show them.
    static void rewrite_keeping_stamp(const std::string& path, const std::string& bytes)
    {
        struct stat before{};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        kwel_test::write_file(path, bytes);
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
};

TEST_F(TemplateCacheAcrossPagesTest, AnEngineOutlivesThePageAndAnEditedFileIsReadAgain)
{
    write_template("article.tpl", "one [%v]");
    TEMPLATES_ENGINE* engine = get_template("article.tpl", true, TEMPLATE_KIND_REPORT);
    ASSERT_NE(engine, nullptr);
    EXPECT_STREQ(engine->get_work_buffer(), "one ");
    // The next page: the file unchanged, so it is not read (bytes swapped under the same
    // stamp stay unseen).
    request_template_check();
    rewrite_keeping_stamp(custom + "/templates/article.tpl", "two [%v]");
    EXPECT_EQ(get_template("article.tpl", true, TEMPLATE_KIND_REPORT), engine);
    EXPECT_STREQ(engine->get_work_buffer(), "one ");
    // Edited within a page: that page keeps what it read.
    write_template("article.tpl", "three, longer [%v]");
    EXPECT_STREQ(get_template("article.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "one ");
    // The next page reads the edited file into the same engine.
    request_template_check();
    EXPECT_EQ(get_template("article.tpl", true, TEMPLATE_KIND_REPORT), engine);
    engine->set_value("v", "x");
    EXPECT_STREQ(engine->get_work_buffer(), "three, longer x");
    EXPECT_EQ(g_template_cache.count, 1);
    // Removed: the next page has an empty template, and reads it once it is back.
    std::filesystem::remove(custom + "/templates/article.tpl");
    request_template_check();
    EXPECT_STREQ(get_template("article.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "");
    write_template("article.tpl", "back");
    request_template_check();
    EXPECT_STREQ(get_template("article.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "back");
}

// Texts made from a template are kept beside its text's serial: the serial holds while
// the engine's text does and moves with every read of the file, its removal included.
TEST_F(TemplateCacheAcrossPagesTest, ATemplatesTextSerialMovesWithEveryReadOnly)
{
    write_template("link.tpl", "<a>[%v]</a>");
    TEMPLATES_ENGINE* engine = get_template("link.tpl", true, TEMPLATE_KIND_REPORT);
    ASSERT_NE(engine, nullptr);
    const uint64_t first = engine->get_text_serial();
    EXPECT_NE(first, 0u);
    request_template_check();
    EXPECT_EQ(get_template("link.tpl", true, TEMPLATE_KIND_REPORT)->get_text_serial(), first);
    write_template("link.tpl", "<b>[%v]</b> edited");
    request_template_check();
    ASSERT_EQ(get_template("link.tpl", true, TEMPLATE_KIND_REPORT), engine);
    const uint64_t edited = engine->get_text_serial();
    EXPECT_NE(edited, first);
    std::filesystem::remove(custom + "/templates/link.tpl");
    request_template_check();
    EXPECT_STREQ(get_template("link.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "");
    EXPECT_NE(engine->get_text_serial(), edited);
    EXPECT_NE(engine->get_text_serial(), first);
}

TEST_F(TemplateCacheAcrossPagesTest, AnotherDataFolderOrAGamesOwnCopyIsReadOnTheNextPage)
{
    write_template("card.tpl", "shipped");
    EXPECT_STREQ(get_template("card.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "shipped");
    // A game with its own copy opens without the cache being emptied.
    FAKE_OPEN_GAME game("tplpages");
    kwel_test::write_file(game.game_path + "/templates/card.tpl", "game's");
    request_template_check();
    EXPECT_STREQ(get_template("card.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "game's");
    game.open = false;
    // Another data folder of the same stamp is still another file.
    const std::string other = kwel_test::make_temp_folder("othercust");
    kwel_test::write_file(other + "/templates/card.tpl", "shipped");
    FOLDER folder;
    folder.set_from_absolute_path(other.c_str());
    set_path_variable("$MYCUSTDATA", folder);
    rewrite_keeping_stamp(other + "/templates/card.tpl", "other's");
    request_template_check();
    EXPECT_STREQ(get_template("card.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "other's");
}

// The open game gains its own copy of a template (its folder of them made, or a file put
// in it beside others) and loses it again: each is read on the next page.
TEST_F(TemplateCacheAcrossPagesTest, AnOwnCopyMadeOrTakenAwayInTheOpenGameIsReadOnTheNextPage)
{
    write_template("card.tpl", "shipped");
    write_template("note.tpl", "shipped note");
    FAKE_OPEN_GAME game("tplown");
    EXPECT_STREQ(get_template("card.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "shipped");
    EXPECT_STREQ(get_template("note.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "shipped note");
    kwel_test::write_file(game.game_path + "/templates/card.tpl", "game's");
    request_template_check();
    EXPECT_STREQ(get_template("card.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "game's");
    EXPECT_STREQ(get_template("note.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "shipped note");
    kwel_test::write_file(game.game_path + "/templates/note.tpl", "game's note");
    request_template_check();
    EXPECT_STREQ(get_template("note.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "game's note");
    std::filesystem::remove(game.game_path + "/templates/card.tpl");
    request_template_check();
    EXPECT_STREQ(get_template("card.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "shipped");
    std::filesystem::remove_all(game.game_path + "/templates");
    request_template_check();
    EXPECT_STREQ(get_template("note.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "shipped note");
}

TEST_F(TemplateCacheAcrossPagesTest, ARunHoldsTheChecksUntilItEndsAndBasicTemplatesAreCheckedToo)
{
    write_basic_templates();
    ASSERT_NE(TEMPLATES_ENGINE::load_template_from_cache(2), nullptr);
    write_template("team.tpl", "before");
    EXPECT_STREQ(get_template("team.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "before");
    hold_template_checks(true);
    write_template("team.tpl", "during the run");
    write_template(get_basic_template_file_name(2), "basic two, edited");
    request_template_check();
    EXPECT_STREQ(get_template("team.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "before");
    EXPECT_STREQ(TEMPLATES_ENGINE::load_template_from_cache(2)->get_work_buffer(), "basic 2 ");
    hold_template_checks(false);
    EXPECT_STREQ(get_template("team.tpl", true, TEMPLATE_KIND_REPORT)->get_work_buffer(), "during the run");
    EXPECT_STREQ(TEMPLATES_ENGINE::load_template_from_cache(2)->get_work_buffer(), "basic two, edited");
}
}  // namespace
