// The game's pages folder and the live site: a game saved when its pages lay in
// news/html opens with them moved to news/pages, and the in-game browser still finds its
// box scores there and writes the pages it is asked for beside them, never into news/html.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "html/report_link_resolver.h"
#include "platform/folder.h"
#include "tests/common/test_files.h"
#include "tests/reports/report_sets/simulated_league.h"
#include "util/file_operations.h"
#include "util/open_game.h"
#include "util/kept_game_file.h"

namespace live_pages_test
{
namespace fs = std::filesystem;
using LivePagesTest = simulated_league::SimulatedLeagueTest;

std::string news_path(const char* sub)
{
    return std::string(get_open_game_folder(OPEN_GAME_FOLDER_GAME)->get_path()) + "/news/" + sub;
}

// The first box score of the pages folder, or an empty name.
std::string first_box_score()
{
    for (const auto& entry : fs::directory_iterator(news_path("pages/box_scores")))
        if (const std::string name = entry.path().filename().string(); name.rfind("game_box_", 0) == 0)
            // The page's name; the program keeps it compressed beside it.
            return name.size() > 3 && name.compare(name.size() - 3, 3, ".gz") == 0 ? name.substr(0, name.size() - 3)
                                                                                    : name;
    return std::string();
}

// What a click on the link shows in the in-game browser: the page made or found, and
// the folder it is read from.
std::string shown_page(const std::string& link, FOLDER* folder)
{
    KWEL_STRING lowered(link.c_str());
    lowered.to_lower();
    const KWEL_STRING name = make_report_link_page(resolve_report_link(lowered.c_str()), folder);
    return name.c_str();
}

TEST_F(LivePagesTest, AGameSavedWithItsPagesInTheLiveFolderStillShowsItsBoxScoresAndPlayers)
{
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2));
    ASSERT_NO_FATAL_FAILURE(play_days(2));
    // Played games keep their box scores in the pages folder; news/html is not made.
    EXPECT_FALSE(fs::exists(fs::symlink_status(news_path("html"))));
    const std::string box = first_box_score();
    ASSERT_FALSE(box.empty());

    // The folder as the previous version left it: every page under news/html.
    fs::rename(news_path("pages"), news_path("html"));
    ASSERT_TRUE(db->create_folder_tree());
    EXPECT_FALSE(fs::exists(fs::symlink_status(news_path("html"))));
    ASSERT_TRUE(fs::is_regular_file(news_path("pages/box_scores/") + box));

    FOLDER folder;
    ASSERT_EQ(shown_page("../box_scores/" + box, &folder), box);
    EXPECT_TRUE(does_kept_file_exist(box.c_str(), folder));
    EXPECT_EQ(fs::path(folder.get_path()).lexically_normal(),
              fs::path(news_path("pages/box_scores")).lexically_normal());

    // A player the box score names: his page is made where the browser reads it.
    std::string text;
    ASSERT_TRUE(read_kept_file(folder, box.c_str(), &text));
    std::smatch player;
    ASSERT_TRUE(std::regex_search(text, player, std::regex("\\.\\./players/player_[0-9]+\\.html")));
    const std::string page = shown_page(player.str(), &folder);
    ASSERT_FALSE(page.empty());
    EXPECT_TRUE(does_file_exist(page.c_str(), folder));
    EXPECT_NE(kwel_test::read_file(std::string(folder.get_path(page.c_str()))).find("</html>"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(news_path("pages/players/") + page));
    EXPECT_FALSE(fs::exists(fs::symlink_status(news_path("html"))));
}

TEST_F(LivePagesTest, APageTheBrowserAsksForTakesDownASiteNoLongerKeptDaily)
{
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2));
    ASSERT_NO_FATAL_FAILURE(play_days(1));
    // The site was kept whole daily until the user turned the setting off.
    fs::create_directory_symlink("pages", news_path("html"));
    FOLDER folder;
    ASSERT_FALSE(shown_page("../box_scores/" + first_box_score(), &folder).empty());
    EXPECT_FALSE(fs::exists(fs::symlink_status(news_path("html"))));
    EXPECT_TRUE(fs::is_directory(news_path("pages/box_scores")));
}

TEST_F(LivePagesTest, AFolderOfTheUsersNamedHtmlBesideThePagesFolderIsLeftAlone)
{
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2));
    // Both there: nothing is moved over the pages the game has now, nothing is lost.
    kwel_test::write_file(news_path("html/mine.html"), "<p>mine</p>");
    ASSERT_TRUE(db->create_folder_tree());
    EXPECT_EQ(kwel_test::read_file(news_path("html/mine.html")), "<p>mine</p>");
    EXPECT_TRUE(fs::is_directory(news_path("pages/box_scores")));
}
} // namespace live_pages_test
