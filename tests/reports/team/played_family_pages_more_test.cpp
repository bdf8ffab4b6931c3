// The pages of the fielding, schedule, positional strength and person families from a
// league made as the new game makes it, with triple-A affiliates, played for ten days:
// golden pages, strictly parsed, the same when written a second time and when the
// season's players are walked in another order, and again with hostile names everywhere
// a name is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <functional>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "model/mail/mail_message.h"
#include "reports/league/league_financial_page.h"
#include "reports/league/league_news_article_page.h"
#include "reports/league/schedule_evaluation_page.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "reports/person/coach_report.h"
#include "reports/person/person_cards.h"
#include "reports/team/team_fielding_stats_report.h"
#include "reports/team/team_positional_strength_overview.h"
#include "reports/team/team_financial_report.h"
#include "reports/team/team_personnel_page.h"
#include "reports/team/team_player_salary_report.h"
#include "reports/team/team_schedule_page.h"
#include "reports/team/team_stats_report.h"
#include "tests/common/test_files.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/report_page_fixture.h"
#include "tests/reports/report_sets/simulated_league.h"
#include "tests/reports/strict_html.h"

namespace played_family_pages_more_test
{
using PlayedFamilyPagesMoreTest = simulated_league::SimulatedLeagueTest;

// One page to check. Inside this namespace PAGE means this type; the parsed page is written
// strict_html::PAGE.
struct PAGE
{
    // Base of the golden file's name. check_all adds its suffix and ".html", so "coach_played"
    // serves both "coach_played.html" and "coach_played_hostile.html".
    const char* golden;
    // Starts with a slash, since read() joins it to the report folder's path without adding one.
    std::string folder;
    std::string name;
};

// Reads the file as it is now on disk. Every write of the pages replaces it, so the text to
// compare with must be fetched before the next write.
std::string read(const PAGE& page)
{
    return kwel_test::read_file(std::string(get_open_game_folder(OPEN_GAME_FOLDER_HTML)->get_path()) + page.folder +
                                "/" + page.name);
}

// Runs the same checks twice, first with the names the league was made with and then with hostile
// ones. The counts of rows and calendar cells are made in between, on the plain pages.
TEST_F(PlayedFamilyPagesMoreTest, GoldenPagesOfAPlayedLeague)
{
    // A fatal failure inside a helper only leaves that helper. The macro ends the test here too,
    // so that nothing below runs on a half-made league.
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2, true));
    ASSERT_NO_FATAL_FAILURE(play_days(10));
    TEAM* team = nullptr;
    // Takes the first club of the top league that has affiliates; the team pages are all written
    // for this one.
    for (int32_t i = 0; i < db->teams.count && team == nullptr; ++i)
    {
        auto* candidate = static_cast<TEAM*>(db->teams.items[i]);
        if (candidate->league_id == top && candidate->has_affiliates())
            team = candidate;
    }
    ASSERT_NE(team, nullptr);
    const int32_t id = team->team_id;
    const std::string t = std::to_string(id);
    // Read after the ten days are played. The schedule page, its file name and the count of game
    // days below must all use the same month.
    const int32_t month = db->world->date.get_month();
    // A news item of the league as the game posts one, naming a player of the club.
    auto* news = new MAIL_MESSAGE();
    news->distribution = MAIL_DISTRIBUTION_NEWS;
    news->add_league_link(top);
    news->add_team_link(id);
    news->stamp_date(db->world);
    news->subject = "Opening stretch";
    news->body = "The club has played ten days.";
    db->post_message(news, false);
    // The id is read after posting, since it is needed for the page call and for the file name.
    // The assertion stops the test if the message has none.
    const int32_t article = news->message_id;
    ASSERT_GT(article, 0);
    // The club's first staff member, and a human manager taking the club over.
    COACH* coach = nullptr;
    for (int32_t i = 0; i < db->coaches.count && coach == nullptr; ++i)
    {
        auto* candidate = static_cast<COACH*>(db->coaches.items[i]);
        if (candidate != nullptr && candidate->team_id == id)
            coach = candidate;
    }
    ASSERT_NE(coach, nullptr);
    auto* manager = new HUMAN_MANAGER();
    manager->set_first_name("Pat", db);
    manager->set_last_name("Player", db);
    // The manager joins the database before the club and league are set on him, and manager->id is
    // used only after this call.
    db->add_human_manager(manager);
    manager->team_id = id;
    manager->league_id = top;
    manager->date_of_birth.set_date(1, 5, 1975);
    // Captures by reference and takes the names from the database at each call, so the same lambda
    // writes the plain pages and later the hostile ones.
    const auto write_all = [&]
    {
        make_team_fielding_stats_report(id);
        make_team_stats_report(id);
        make_team_schedule_page(id, month);
        make_team_positional_strength_overview(id);
        make_league_news_article_page(top, article);
        make_coach_report(coach->id);
        make_human_manager_report(manager->id);
        make_team_personnel_report(id);
        make_team_financial_report(id);
        make_league_financial_page(top);
        make_team_player_salary_report(id);
        evaluate_schedule(top);
    };
    // The order matters: check_all returns the texts in this order, and the counts below take
    // plain[0] as the fielding page and plain[2] as the schedule page. File names are built from
    // ids, the month and fixed words, so they stay valid when people and clubs are renamed.
    const std::vector<PAGE> pages = {
        {"team_fielding_stats_played", "/teams", "team_" + t + "_fielding_stats.html"},
        {"team_leaders_played", "/teams", "team_" + t + "_stats.html"},
        {"team_schedule_played", "/teams", "team_" + t + "_schedule_" + std::to_string(month) + ".html"},
        {"team_positional_strength_played", "/teams", "team_" + t + "_positional_strength_overview.html"},
        {"league_news_article_played", "/leagues",
         "league_" + std::to_string(top) + "_news_" + std::to_string(article) + ".html"},
        {"coach_played", "/coaches", "coach_" + std::to_string(coach->id) + ".html"},
        {"human_manager_played", "/coaches", "human_manager_" + std::to_string(manager->id) + ".html"},
        {"team_personnel_played", "/teams", "team_" + t + "_personnel.html"},
        {"team_financial_played", "/teams", "team_" + t + "_financial_report.html"},
        {"league_financial_played", "/leagues", "league_" + std::to_string(top) + "_financial_report.html"},
        {"team_salary_played", "/teams", "team_" + t + "_player_salary_report.html"},
        {"schedule_evaluation_played", "/leagues", "league_" + std::to_string(top) + "_schedule_evaluation.html"},
    };
    // Writes the pages four times: once for the strict reading and the golden files, once more
    // unchanged, then with the active players reversed and with them rotated. Each later result
    // must equal the first byte for byte. Returns the first texts.
    const auto check_all = [&](const char* suffix)
    {
        std::vector<std::string> first;
        write_all();
        for (const PAGE& page : pages)
        {
            first.push_back(read(page));
            // Checked on its own because an empty text has no markup to object to and would pass
            // the strict reading.
            EXPECT_FALSE(first.back().empty()) << page.name;
            const strict_html::PAGE parsed = strict_html::read(first.back());
            EXPECT_TRUE(parsed.errors.empty()) << page.name << ": " << strict_html::join(parsed.errors);
            EXPECT_EQ(first.back().find("stand-in"), std::string::npos) << page.name;
            report_page_fixture::expect_golden(first.back(), std::string(page.golden) + suffix + ".html");
        }
        write_all();
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(read(pages[i]), first[i]) << pages[i].name << " changed when written again";
        // A reference to the database's own list, so the changes of order below act on what the
        // pages walk. The order is not put back, and the hostile round starts from what the plain
        // round left.
        PTRARRAY& walk = db->active_players;
        std::reverse(walk.items, walk.items + walk.count);
        write_all();
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(read(pages[i]), first[i]) << pages[i].name << " changed with the players' order reversed";
        // Works on the list already reversed. With nine players it stands at 9 8 7 6 5 4 3 2 1,
        // and a turn by 9 / 3 = 3 gives 6 5 4 3 2 1 9 8 7. This catches a dependence on order that
        // a plain reversal may hide.
        std::rotate(walk.items, walk.items + walk.count / 3, walk.items + walk.count);
        write_all();
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(read(pages[i]), first[i]) << pages[i].name << " changed with the players' order rotated";
        return first;
    };
    const std::vector<std::string> plain = check_all("");

    // Hand-counted from the game lines: every player who fielded for the club has a row in
    // each table of a position he played there, and nobody else.
    int32_t expected_rows = 0;
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->active_players.items[i]);
        if (!player->has_played_for_team_in_year(id, 0))
            continue;
        for (int32_t position = 1; position <= 9; ++position)
        {
            // Leaves its result in player->fielding_stats, which the next position overwrites, so
            // the games must be read straight after the call.
            player->total_fielding_stats_this_season(0, 0, id, position, -1);
            expected_rows += player->fielding_stats.g > 0 ? 1 : 0;
        }
    }
    int32_t rows = 0;
    // The search text has no closing quote, so rows whose class merely begins with "line" are
    // counted too.
    for (size_t at = plain[0].find("<tr class=\"line"); at != std::string::npos;
         at = plain[0].find("<tr class=\"line", at + 1))
        ++rows;
    // Needed beside the equality below, which would also hold if both counts were 0.
    EXPECT_GT(rows, 9);
    EXPECT_EQ(rows, expected_rows);

    // Hand-counted from the schedule: one played cell per day the club played this month,
    // one coming cell per day it has only games to come.
    std::vector<int32_t> played_days, coming_days;
    for (int32_t i = 0; i < db->world->scheduled_games.count; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
        // Keeps the club's games, home or away, in the month and year shown on the page. Games of
        // type 4 are left out of the count.
        if (game->deleted || game->month != month || game->year != db->world->date.get_year() ||
            (game->home_team != id && game->away_team != id) || game->game_type == 4)
            continue;
        std::vector<int32_t>& days = game->played ? played_days : coming_days;
        // Days are listed once, so two games on one day count as one cell. A day with one game
        // played and one to come stands in both lists.
        if (std::find(days.begin(), days.end(), game->day) == days.end())
            days.push_back(game->day);
    }
    const auto count_of = [](const std::string& text, const std::string& what)
    {
        int32_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_GT(played_days.size(), 5u);
    // A played day has one cell, marked either won or lost, so the two counts together must give
    // the number of days.
    EXPECT_EQ(count_of(plain[2], "<td class=\"won\"") + count_of(plain[2], "<td class=\"lost\""),
              static_cast<int32_t>(played_days.size()));
    int32_t coming_only = 0;
    // A day already in played_days has its cell there and is not expected again. With played days
    // 3 and 4 and coming days 4 and 5, only day 5 counts and the result is 1.
    for (const int32_t day : coming_days)
        coming_only += std::find(played_days.begin(), played_days.end(), day) == played_days.end() ? 1 : 0;
    EXPECT_EQ(count_of(plain[2], "<td class=\"home\"") + count_of(plain[2], "<td class=\"away\""), coming_only);

    // Hostile names on the league, the clubs, their logos and every player.
    const std::vector<std::string>& names = league_pages_fixture::hostile_names();
    LEAGUE* league = db->get_league(top);
    league->name = (std::string("League ") + league_pages_fixture::HOSTILE_SCRIPT).c_str();
    league->logo_file = "logo \"<x>\".png";
    // Renames every club, not just the one under test, because opponents and affiliates can be
    // named on its pages too.
    for (int32_t i = 0; i < db->teams.count; ++i)
    {
        auto* club = static_cast<TEAM*>(db->teams.items[i]);
        club->name = (names[static_cast<size_t>(i) % names.size()] + " City").c_str();
        // Shifted by one entry, so a club's name and nickname differ in kind. The remainder wraps
        // around the list: with five names, club 4 takes entry 4 for its name and entry 0 for its
        // nickname.
        club->nickname = names[static_cast<size_t>(i + 1) % names.size()].c_str();
        club->logo_file = "team \"logo\" <1>.png";
    }
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        player->set_first_name(names[static_cast<size_t>(i) % names.size()].c_str(), db);
        player->set_last_name(("m" + names[static_cast<size_t>(i + 1) % names.size()]).c_str(), db);
    }
    // The coach named like a path, the manager with markup.
    coach->set_first_name("../x", db);
    coach->set_last_name(league_pages_fixture::HOSTILE_SCRIPT, db);
    manager->set_last_name(league_pages_fixture::HOSTILE_SCRIPT, db);
    // A forged link and a script in the article's own texts.
    news->subject = (std::string("News ") + league_pages_fixture::HOSTILE_SCRIPT).c_str();
    news->body = (std::string("<a href=\"http://evil.example\">click</a> ") + league_pages_fixture::HOSTILE_SCRIPT).c_str();
    const std::vector<std::string> hostile = check_all("_hostile");
    for (size_t i = 0; i < hostile.size(); ++i)
    {
        // Goes together with the check of parsed.text below. The raw script must not be in the
        // file, yet the decoded text must show it, so a page that escapes the name passes and one
        // that drops it fails.
        EXPECT_EQ(hostile[i].find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos) << pages[i].name;
        const strict_html::PAGE parsed = strict_html::read(hostile[i]);
        EXPECT_NE(parsed.text.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos) << pages[i].name;
        for (const strict_html::LINK& link : parsed.links)
        {
            EXPECT_EQ(link.href.find('<'), std::string::npos) << pages[i].name << ": " << link.href;
            // The only link to that word stands in the article's body. Finding it among the parsed
            // links would mean that the body was written as markup.
            EXPECT_EQ(link.href.find("evil"), std::string::npos) << pages[i].name << ": " << link.href;
        }
    }
    // front() is evaluated only when the check fails, so it is not called on an empty list.
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}
} // namespace played_family_pages_more_test

namespace played_family_more_saved_bytes_test
{
using PlayedFamilyMoreSavedBytesTest = simulated_league::SimulatedLeagueTest;

// Every file of the saved game outside its report folders, with each data file's save
// time blanked and the save's checksums left out (they change with it).
std::map<std::string, std::string> saved_files()
{
    // Blanks the 24 bytes from offset 87 to 110.
    constexpr size_t SAVE_TIME_AT = 1 + 86, SAVE_TIME_SIZE = 6 * 4;
    std::map<std::string, std::string> files;
    const std::filesystem::path game = get_open_game_folder(OPEN_GAME_FOLDER_GAME)->get_path();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game))
    {
        const std::string relative = std::filesystem::relative(entry.path(), game).string();
        // rfind with position 0 tests only the start of the path, so anything whose relative path
        // begins with "news" is left out.
        if (!entry.is_regular_file() || relative.rfind("news", 0) == 0 || relative == "save.sums")
            continue;
        std::string bytes = kwel_test::read_file(entry.path().string());
        // A file must have at least 111 bytes to hold the whole save time; a shorter one is
        // compared as it is.
        if (entry.path().extension() == ".dat" && bytes.size() >= SAVE_TIME_AT + SAVE_TIME_SIZE)
            bytes.replace(SAVE_TIME_AT, SAVE_TIME_SIZE, SAVE_TIME_SIZE, '\0');
        files[relative] = bytes;
    }
    return files;
}

// Writing every page of these families and the three cards changes nothing the game
// saves: the working totals, lists and scratch values stay out of the saved records.
TEST_F(PlayedFamilyMoreSavedBytesTest, ASaveAfterThePagesAndCardsIsTheSaveBefore)
{
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2, true));
    ASSERT_NO_FATAL_FAILURE(play_days(10));
    auto* manager = new HUMAN_MANAGER();
    manager->set_first_name("Pat", db);
    manager->set_last_name("Player", db);
    // Added before the first save, so that the manager is in both saves and does not count as a
    // change himself.
    db->add_human_manager(manager);
    ASSERT_TRUE(db->save_database(false));
    const std::map<std::string, std::string> before = saved_files();
    // Guards against comparing two nearly empty maps, which would pass without showing anything.
    ASSERT_GT(before.size(), 5u);
    for (const int32_t league_id : {top, triple_a})
    {
        make_league_financial_page(league_id);
        evaluate_schedule(league_id);
        // Counts from 1 up to and including the number of messages, because the page call takes a
        // message id and not a list index.
        for (int32_t i = 1; i <= db->messages.count; ++i)
            make_league_news_article_page(league_id, i);
    }
    for (int32_t i = 0; i < db->teams.count; ++i)
    {
        const int32_t id = static_cast<TEAM*>(db->teams.items[i])->team_id;
        make_team_fielding_stats_report(id);
        make_team_stats_report(id);
        make_team_financial_report(id);
        make_team_player_salary_report(id);
        // Goes through the whole year, not just the month that was played, so pages for other
        // months are written as well.
        for (int32_t month = 1; month <= 12; ++month)
            make_team_schedule_page(id, month);
        make_team_positional_strength_overview(id);
        make_team_personnel_report(id);
    }
    for (int32_t i = 0; i < db->coaches.count; ++i)
        if (const auto* coach = static_cast<const COACH*>(db->coaches.items[i]))
        {
            make_coach_report(coach->id);
            make_coach_card(coach->id);
        }
    make_human_manager_report(manager->id);
    make_manager_card(manager);
    // The cards are made for the first 20 active players at most; the count test covers a shorter
    // list.
    for (int32_t i = 0; i < db->active_players.count && i < 20; ++i)
        make_player_card(static_cast<const PLAYER*>(db->active_players.items[i])->id);
    ASSERT_TRUE(db->save_database(false));
    const std::map<std::string, std::string> after = saved_files();
    // Fatal, because the loop below looks up each old name in the new map. If one file went and
    // another came, the sizes would agree, but at() would throw and the test would still fail.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before)
    {
        size_t at = 0;
        const std::string& now = after.at(name);
        // Finds the first differing byte for the message. If one file is the beginning of the
        // other, it stops at the shorter length, so the comparison of the whole texts below is
        // what decides.
        while (at < now.size() && at < bytes.size() && now[at] == bytes[at])
            ++at;
        EXPECT_TRUE(now == bytes) << name << " changed at " << at << " of " << bytes.size() << "/" << now.size();
    }
}
} // namespace played_family_more_saved_bytes_test
