// The season almanac: running its report set and filing the pages by year.
#include "util/season_almanac.h"

#include "common/recording_hooks.h"
#include "common/test_support.h"
#include "util/fake_open_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace season_almanac_test
{
namespace fs = std::filesystem;

// Creates the parent folders first, because an ofstream does not make them and would fail without
// a word.
void write_file(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A missing file reads as an empty string, so comparing with a non-empty text also proves that the
// file exists.
std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A report layer that "generates" by writing the file list it is given.
class FAKE_REPORT_SETS : public REPORT_SET_HOOKS
{
  public:
    // Held by reference, so the game must be declared before this object and outlive it.
    FAKE_OPEN_GAME& game;
    std::string file_list;
    bool loads = true;
    bool succeeds = true;
    bool keeps_live = false;
    std::string loaded_name;
    std::string progress_title;
    int frees = 0;

    // Installs itself for its own lifetime and hands the previous hooks back in the destructor.
    // Nested fakes must therefore go away in reverse order, as locals do.
    explicit FAKE_REPORT_SETS(FAKE_OPEN_GAME& g) : game(g) { previous_ = install_report_set_hooks(this); }
    ~FAKE_REPORT_SETS() override { install_report_set_hooks(previous_); }

    bool load_report_set(const char* name) override
    {
        loaded_name = name;
        return loads;
    }
    // Writes the list even when succeeds is false, so a cancelled run leaves a list behind that
    // the caller must not act on.
    bool create_reports(const char* title) override
    {
        progress_title = title;
        write_file(game.path("import_export/reports_set_season_almanac_files.txt"), file_list);
        return succeeds;
    }
    void free_report_set() override { ++frees; }
    bool keeps_live_site() override { return keeps_live; }

  private:
    REPORT_SET_HOOKS* previous_ = nullptr;
};

class PROGRESS_HOOKS : public RECORDING_HOOKS
{
  public:
    // -1 means the bar was never shown, which keeps that apart from a bar of 0 steps.
    int32_t shown_steps = -1;
    std::string last_message;
    void show_progress_bar(const char*, const char*, int32_t steps, bool) override { shown_steps = steps; }
    void set_progress_bar_message(const char* text) override { last_message = text; }
};

TEST(SeasonAlmanac, FilesTheReportsOfTheYear)
{
    RECORDING_HOOKS hooks;
    FAKE_OPEN_GAME game("almanac");
    FAKE_REPORT_SETS sets(game);
    // A line is a one-letter code, a tab and a file name. The code picks the subfolder: a for the
    // html folder itself, j for scripts, d for players and e for box_scores. It does not settle
    // copy or move alone, since index.html and styles.css share the code a, yet the first is moved
    // and the second copied.
    sets.file_list = "a\tindex.html\n"
                     "a\tstyles.css\n"
                     "j\tsorttable.js\n"
                     "d\tplayer_12.html\n"
                     "e\tbox_1.html\n"
                     "x\tstray.html\n" // no such code
                     "d\n"             // too short
                     "dXplayer_13.html\n";
    write_file(game.path("news/html/index.html"), "index");
    write_file(game.path("news/html/styles.css"), "css");
    write_file(game.path("news/html/scripts/sorttable.js"), "js");
    write_file(game.path("news/html/players/player_12.html"), "p12");
    // This page and stray.html exist in the live folder, so their absence from the almanac shows
    // that their lines were skipped, not that the files were missing.
    write_file(game.path("news/html/players/player_13.html"), "p13");
    write_file(game.path("news/html/box_scores/box_1.html"), "box");
    write_file(game.path("news/html/stray.html"), "stray");
    // Not named in the list; images reach the almanac without a line of their own.
    write_file(game.path("news/html/images/dot1.jpg"), "dot");

    create_season_almanac(2007);
    EXPECT_EQ(sets.loaded_name, "reports_set_season_almanac");
    EXPECT_EQ(sets.progress_title, "Generating Almanac reports... (Hit ESC to cancel)");
    // The report set is released exactly once after a run that loaded it.
    EXPECT_EQ(sets.frees, 1);
    std::string almanac = game.path("news/almanac_2007");
    // Copied: what the live folder's later pages share, and the box scores.
    EXPECT_EQ(read_file(almanac + "/styles.css"), "css");
    EXPECT_TRUE(fs::exists(game.path("news/html/styles.css")));
    EXPECT_EQ(read_file(almanac + "/scripts/sorttable.js"), "js");
    EXPECT_TRUE(fs::exists(game.path("news/html/scripts/sorttable.js")));
    EXPECT_EQ(read_file(almanac + "/box_scores/box_1.html"), "box");
    EXPECT_TRUE(fs::exists(game.path("news/html/box_scores/box_1.html")));
    // Moved: no home page is left in the live folder pointing at pages that left.
    EXPECT_EQ(read_file(almanac + "/index.html"), "index");
    EXPECT_FALSE(fs::exists(game.path("news/html/index.html")));
    EXPECT_EQ(read_file(almanac + "/players/player_12.html"), "p12");
    EXPECT_FALSE(fs::exists(game.path("news/html/players/player_12.html")));
    // Ignored lines.
    EXPECT_FALSE(fs::exists(almanac + "/players/player_13.html"));
    EXPECT_FALSE(fs::exists(almanac + "/stray.html"));
    // The report images come along into the almanac's own images folder.
    EXPECT_EQ(read_file(almanac + "/images/dot1.jpg"), "dot");
    EXPECT_EQ(game.almanac_list_loads, 1);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST(SeasonAlmanac, NothingIsFiledWhenTheSetFailsOrIsCancelled)
{
    RECORDING_HOOKS hooks;
    FAKE_OPEN_GAME game("almanac");
    FAKE_REPORT_SETS sets(game);
    sets.file_list = "a\tindex.html\n";
    write_file(game.path("news/html/index.html"), "index");

    // When the set does not load, create_reports is never reached, which the empty progress title
    // shows.
    sets.loads = false;
    create_season_almanac(2008);
    EXPECT_TRUE(sets.progress_title.empty());
    EXPECT_FALSE(fs::exists(game.path("news/almanac_2008")));
    // The almanac list is loaded again even though nothing was filed, and the count rises to 2
    // after the cancelled run below.
    EXPECT_EQ(game.almanac_list_loads, 1);

    sets.loads = true;
    // Here the file list does get written, so the missing folder proves that the result of
    // create_reports is checked before filing.
    sets.succeeds = false;
    create_season_almanac(2008);
    EXPECT_FALSE(fs::exists(game.path("news/almanac_2008")));
    EXPECT_EQ(game.almanac_list_loads, 2);
}

// A list that exists but is empty is a success and makes no folder for the year; a missing list is
// a failure, as the next test shows.
TEST(SeasonAlmanac, EmptyListFilesNothingAndSucceeds)
{
    RECORDING_HOOKS hooks;
    FAKE_OPEN_GAME game("almanac");
    write_file(game.path("import_export/reports_set_season_almanac_files.txt"), "");
    EXPECT_TRUE(move_files_to_almanac(2009));
    EXPECT_FALSE(fs::exists(game.path("news/almanac_2009")));
}

TEST(SeasonAlmanac, FailuresAreReported)
{
    RECORDING_HOOKS hooks;
    FAKE_OPEN_GAME game("almanac");
    // No list has been written in this game's folder, so opening it fails and one error is
    // recorded.
    EXPECT_FALSE(move_files_to_almanac(2009));
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "move_files_to_almanac - could not open file list");

    // With no game open the call fails quietly: the error count stays at the 1 left by the call
    // above.
    game.open = false;
    EXPECT_FALSE(move_files_to_almanac(2009));
    EXPECT_EQ(hooks.errors.size(), 1u);
    EXPECT_FALSE(prepare_almanac_folder(nullptr, 2009, false));
}

// The bar gets one step for every ten lines with the remainder dropped, so 95 lines give 9. The
// hooks must also end up counting 9 steps, so the bar is filled exactly.
TEST(SeasonAlmanac, ProgressStepsFollowTheLineCount)
{
    PROGRESS_HOOKS hooks;
    FAKE_OPEN_GAME game("almanac");
    std::string list;
    for (int i = 0; i < 95; ++i)
        list += "d\tplayer_" + std::to_string(i) + ".html\n";
    // Just the list is written and none of the pages it names, yet the filing still returns true.
    write_file(game.path("import_export/reports_set_season_almanac_files.txt"), list);
    EXPECT_TRUE(move_files_to_almanac(2010));
    EXPECT_EQ(hooks.shown_steps, 9);
    EXPECT_EQ(hooks.progress_steps, 9);
}
// A live folder kept whole after every day keeps every page the almanac took a copy of.
TEST(SeasonAlmanac, AKeptLiveSiteKeepsItsPages)
{
    RECORDING_HOOKS hooks;
    FAKE_OPEN_GAME game("almanac");
    FAKE_REPORT_SETS sets(game);
    // With the flag off, index.html and player_12.html leave the live folder, as the first test
    // checks; with it on they are copied instead.
    sets.keeps_live = true;
    sets.file_list = "a\tindex.html\nd\tplayer_12.html\n";
    write_file(game.path("news/html/index.html"), "index");
    write_file(game.path("news/html/players/player_12.html"), "p12");
    EXPECT_TRUE(create_season_almanac(2007));
    EXPECT_EQ(read_file(game.path("news/almanac_2007/index.html")), "index");
    EXPECT_EQ(read_file(game.path("news/almanac_2007/players/player_12.html")), "p12");
    EXPECT_TRUE(fs::exists(game.path("news/html/index.html")));
    EXPECT_TRUE(fs::exists(game.path("news/html/players/player_12.html")));
}

// After the filing the user is told where the almanac is and asked whether to open it;
// a run that filed nothing says nothing.
TEST(SeasonAlmanac, TheUserIsToldWhereTheAlmanacIs)
{
    PROGRESS_HOOKS hooks;
    FAKE_OPEN_GAME game("almanac");
    FAKE_REPORT_SETS sets(game);
    sets.file_list = "a\tindex.html\n";
    write_file(game.path("news/html/index.html"), "index");
    // The answer is queued beforehand because the message box is asked during the call; answering
    // No declines the offer to open the page.
    hooks.answers = {MSGBOX_ANSWER_NO};
    EXPECT_TRUE(create_season_almanac(2007));
    ASSERT_EQ(hooks.messages.size(), 1u);
    // The path shown to the user is the resolved one, so the expected text goes through
    // weakly_canonical before it is compared.
    const std::string home = fs::weakly_canonical(game.path("news/almanac_2007/index.html")).string();
    EXPECT_EQ(get_almanac_home_page(2007), home);
    EXPECT_EQ(hooks.last_message, "The almanac is in " + home);
    EXPECT_EQ(hooks.messages[0],
              "Almanac|The almanac of 2007 was written to\n" + home + "\n\nOpen it in your web browser now?");

    sets.succeeds = false;
    EXPECT_FALSE(create_season_almanac(2008));
    // Still the one message from 2007: the failed run for 2008 adds none.
    EXPECT_EQ(hooks.messages.size(), 1u);
}
} // namespace season_almanac_test
