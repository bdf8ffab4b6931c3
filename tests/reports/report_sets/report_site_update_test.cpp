// A league made as the new game makes it plays a month with the report site kept current
// after every day; the site is then the same, file for file, as one full run writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "model/database/player_league_leader.h"
#include "model/people/coach.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/league.h"
#include "model/world/division.h"
#include "model/world/world.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/report_sets/report_site_changes.h"
#include "reports/report_sets/reports_set.h"
#include "reports/report_sets/reports_set_league.h"
#include "tests/common/test_files.h"
#include "tests/reports/report_sets/simulated_league.h"
#include "tests/reports/report_sets/site_links.h"
#include "util/open_game.h"
#include "util/settings_profile.h"
#include "util/txt_file_cache.h"

namespace report_site_update_test
{
// "15-06-2011" of a title bar becomes "DATE", and so does the long form of a date: a page
// an update left alone names the day it was written.
std::string mask_dates(std::string page)
{
    const auto digit = [&](size_t at) { return std::isdigit(static_cast<unsigned char>(page[at])) != 0; };
    for (size_t at = 0; at + 10 <= page.size(); ++at)
        if (page[at + 2] == '-' && page[at + 5] == '-' && digit(at) && digit(at + 1) && digit(at + 3) &&
            digit(at + 4) && digit(at + 6) && digit(at + 7) && digit(at + 8) && digit(at + 9))
            page.replace(at, 10, "DATE");
    // The long form of the game's date ("Thursday, May 1st, 2008") heads the player pages.
    for (const char* weekday :
         {"Sunday, ", "Monday, ", "Tuesday, ", "Wednesday, ", "Thursday, ", "Friday, ", "Saturday, "})
    {
        const std::string head = weekday;
        for (size_t at = page.find(head); at != std::string::npos; at = page.find(head, at + 1))
        {
            size_t p = at + head.size();
            const auto letters = [&]()
            {
                const size_t from = p;
                while (p < page.size() && std::isalpha(static_cast<unsigned char>(page[p])))
                    ++p;
                return p - from;
            };
            const auto digits = [&]()
            {
                const size_t from = p;
                while (p < page.size() && digit(p))
                    ++p;
                return p - from;
            };
            if (letters() < 3 || p >= page.size() || page[p++] != ' ')
                continue;
            const size_t day_digits = digits();
            if (day_digits < 1 || day_digits > 2 || letters() != 2 || page.compare(p, 2, ", ") != 0)
                continue;
            p += 2;
            if (digits() != 4)
                continue;
            page.replace(at, p - at, "DATE");
        }
    }
    return page;
}

// Every page of the site, its dates masked.
std::map<std::string, std::string> read_site()
{
    std::map<std::string, std::string> pages;
    const std::string root = get_open_game_folder(OPEN_GAME_FOLDER_HTML)->get_path();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".html")
            pages[entry.path().string().substr(root.size())] =
                mask_dates(kwel_test::read_file(entry.path().string()));
    return pages;
}

using site_links::broken_links;

std::string live_folder()
{
    return std::string(get_open_game_folder(OPEN_GAME_FOLDER_GAME)->get_path()) + "/news/html";
}

class ReportSiteUpdateTest : public simulated_league::SimulatedLeagueTest
{
  protected:
    // A month of play (or `days`) with the site kept current daily by the set as
    // configure leaves it; then the site, file for file, against one full run of the
    // same set.
    // `compared` leaves out pages the comparison does not hold to (all pages by default).
    void expect_daily_updates_equal_a_full_run(
        const std::function<void(REPORTS_SET&)>& configure, int32_t days = 30, bool with_triple_a = false,
        const std::function<bool(const std::string&)>& compared = [](const std::string&) { return true; });
};

void ReportSiteUpdateTest::expect_daily_updates_equal_a_full_run(
    const std::function<void(REPORTS_SET&)>& configure, int32_t days, bool with_triple_a,
    const std::function<bool(const std::string&)>& compared)
{
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2, with_triple_a));
    REPORTS_SET set;
    ASSERT_NO_FATAL_FAILURE(keep_site_current_daily(set, configure));
    ASSERT_NO_FATAL_FAILURE(play_days(1));
    // The first update was a full run; the others wrote no upload list of their own: no
    // day's play made the whole site again.
    const std::string list = std::string(get_open_game_folder(OPEN_GAME_FOLDER_IMPORT_EXPORT)->get_path()) +
                             "/reports_set_online_league_files.txt";
    ASSERT_TRUE(std::filesystem::exists(list));
    const auto listed_at = std::filesystem::last_write_time(list);
    ASSERT_NO_FATAL_FAILURE(play_days(days - 1));
    EXPECT_EQ(std::filesystem::last_write_time(list), listed_at) << "a day's update made the whole site";

    // The site is whole after every day, and news/html, where the user opens it, is it.
    ASSERT_TRUE(std::filesystem::is_symlink(live_folder()));
    ASSERT_TRUE(
        std::filesystem::equivalent(live_folder(), get_open_game_folder(OPEN_GAME_FOLDER_HTML)->get_path()));
    const std::vector<std::string> broken = broken_links(live_folder() + "/");
    EXPECT_TRUE(broken.empty()) << broken.size() << " broken links, such as " << broken.front();

    const std::map<std::string, std::string> updated = read_site();
    KWEL_STRING title;
    ASSERT_TRUE(set.create_reports(title));
    EXPECT_NE(std::filesystem::last_write_time(list), listed_at);
    const std::map<std::string, std::string> full = read_site();
    EXPECT_EQ(updated.size(), full.size());
    int32_t differing = 0;
    for (const auto& [name, page] : full)
    {
        if (!compared(name))
            continue;
        auto at = updated.find(name);
        if (at == updated.end() || at->second != page)
        {
            std::string where;
            if (at != updated.end())
            {
                size_t first = 0;
                while (first < page.size() && first < at->second.size() && page[first] == at->second[first])
                    ++first;
                const size_t from = first > 80 ? first - 80 : 0;
                where =
                    "\n full:    " + page.substr(from, 160) + "\n updated: " + at->second.substr(from, 160);
            }
            ADD_FAILURE() << name << (at == updated.end() ? " missing after the updates" : " differs")
                          << where;
            if (++differing > 5)
                break;
        }
    }

    // Kept no longer: the next day leaves news/html out, the game's pages stay.
    app_config_hooks().write_app_config_string("report_site_daily_update", "0");
    ASSERT_NO_FATAL_FAILURE(play_days(1));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(live_folder())));
    EXPECT_TRUE(std::filesystem::exists(std::string(get_open_game_folder(OPEN_GAME_FOLDER_HTML)->get_path()) +
                                        "/index.html"));
}
TEST_F(ReportSiteUpdateTest, AMonthOfDailyUpdatesEqualsOneFullRun)
{
    expect_daily_updates_equal_a_full_run([](REPORTS_SET&) {});
}

// A long run: a suite of its own, so that it runs beside the others rather than after them.
class ReportSiteUpdateOffseasonTest : public ReportSiteUpdateTest
{
};

// Two leagues to the end of their seasons and on into the offseason: days when one
// plays and the other does not, the playoffs' few games, days of none, the awards. The
// daily scores pages of days long past are left out: a full run after the season's
// archive writes them from what is left of the season, while each day wrote its own.
TEST_F(ReportSiteUpdateOffseasonTest, DailyUpdatesIntoTheOffseasonEqualOneFullRun)
{
    expect_daily_updates_equal_a_full_run([](REPORTS_SET&) {}, 75, true,
                                          [](const std::string& name)
                                          { return name.find("_scores_") == std::string::npos; });
    EXPECT_EQ(db->get_league(top)->league_state, 4) << "the season did not end";
}

// Every report key and league switch on, at the complete level: every statistics set and
// split of every team, the players' and the prospects' lists, the history section. A
// suite of its own, so that it runs beside the other month rather than after it.
class ReportSiteUpdateEveryKeyTest : public ReportSiteUpdateTest
{
};

TEST_F(ReportSiteUpdateEveryKeyTest, AMonthOfDailyUpdatesEqualsOneFullRun)
{
    expect_daily_updates_equal_a_full_run(
        [](REPORTS_SET& set)
        {
            for (int32_t id = 0; id < REPORT_SETTING_COUNT; ++id)
                set.get_profile()->set_value(id, 1);
            for (int32_t i = 0; i < set.get_league_count(); ++i)
                for (uint8_t& flag : set.get_league_entry(i)->flags)
                    flag = 1;
            set.online_league_level = 0;
        });
}


// What a day's update rewrites follows what the money, staff and schedule pages show: a
// club's books, a coach's contract and a game's starting time each mark what they move.
TEST_F(ReportSiteUpdateTest, BooksStaffAndStartingTimesMarkWhatTheyMove)
{
    make_league_on_opening_day(2);
    REPORT_SITE_SNAPSHOT snapshot;
    snapshot.take(*db);
    EXPECT_TRUE(snapshot.compare(*db).teams.empty());
    PTRARRAY clubs{8};
    db->get_league(top)->get_teams(&clubs);
    ASSERT_GE(clubs.count, 2);
    auto* club = static_cast<TEAM*>(clubs.items[0]);
    // (A changed club's league is rewritten with every club of it.)
    club->finances.budget += 1000;
    EXPECT_EQ(snapshot.compare(*db).teams.count(club->team_id), 1u);
    EXPECT_EQ(snapshot.compare(*db).leagues.count(top), 1u);
    club->finances.budget -= 1000;
    COACH* coach = nullptr;
    for (int32_t i = 0; i < db->coaches.count && coach == nullptr; ++i)
        if (auto* c = static_cast<COACH*>(db->coaches.items[i]); c != nullptr && c->team_id != 0)
            coach = c;
    ASSERT_NE(coach, nullptr);
    EXPECT_TRUE(snapshot.compare(*db).teams.empty());
    coach->contract_salary += 1000;
    EXPECT_EQ(snapshot.compare(*db).teams.count(coach->team_id), 1u);
    coach->contract_salary -= 1000;
    SCHEDULED_GAME* game = nullptr;
    for (int32_t i = 0; i < db->world->scheduled_games.count && game == nullptr; ++i)
        if (auto* g = static_cast<SCHEDULED_GAME*>(db->world->scheduled_games.items[i]); g && g->league_id == top)
            game = g;
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(snapshot.compare(*db).schedules.empty());
    game->time = static_cast<int16_t>(game->time == 1905 ? 1305 : 1905);
    EXPECT_EQ(snapshot.compare(*db).schedules.count(top), 1u);
}
// A player's page is made again when what it shows moved: his ratings as the rating
// scale writes them, his injury's time as his page words it, his rank on a leader board,
// his club's name, or a game of his club. A man who only shares a league or a club with
// a changed one keeps his page as it stands, and so does a man whose rating or injury
// moved by less than his page shows; his club's pages, which may read them, are made
// again.
TEST_F(ReportSiteUpdateTest, APlayersPageIsMadeAgainOnlyWhenWhatItShowsMoved)
{
    make_league_on_opening_day(2);
    PTRARRAY clubs{8};
    db->get_league(top)->get_teams(&clubs);
    ASSERT_GE(clubs.count, 2);
    auto* club = static_cast<TEAM*>(clubs.items[0]);
    std::vector<PLAYER*> men, others;
    for (int32_t i = 0; i < db->players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(db->players.items[i]); p != nullptr && p->league_id == top)
            (p->team_id == club->team_id ? men : others).push_back(p);
    ASSERT_GE(men.size(), 2u);
    ASSERT_FALSE(others.empty());
    PLAYER* changed = men[0];
    PLAYER* teammate = men[1];
    auto* leader = new PLAYER_LEAGUE_LEADER();
    leader->league_id = top;
    leader->year = static_cast<int16_t>(db->get_league(top)->season_year);
    leader->place = 3;
    changed->league_leaders.add(leader);
    SCHEDULED_GAME* game = nullptr;
    for (int32_t i = 0; i < db->world->scheduled_games.count && game == nullptr; ++i)
        if (auto* g = static_cast<SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
            g != nullptr && g->league_id == top && !g->played &&
            (g->home_team == club->team_id || g->away_team == club->team_id))
            game = g;
    ASSERT_NE(game, nullptr);
    // A man of a club outside that game.
    const PLAYER* idle = nullptr;
    for (const PLAYER* p : others)
        if (p->team_id != game->home_team && p->team_id != game->away_team)
            idle = p;
    ASSERT_NE(idle, nullptr);
    const KWEL_STRING club_name = club->name;
    // The game played with one line of it, or taken back with the line.
    const auto played_with_line = [&](bool on, PTRARRAY& lines, auto* kind)
    {
        using LINE = std::remove_pointer_t<decltype(kind)>;
        game->played = on ? 1 : 0;
        if (on)
        {
            auto* line = new LINE();
            line->game_id = game->game_id;
            line->team_id = club->team_id;
            line->league_id = top;
            lines.add(line);
            return;
        }
        delete static_cast<LINE*>(lines.items[lines.count - 1]);
        lines.remove_at(lines.count - 1);
    };
    // Hurt for 30 days: "4 weeks" on his page, as 29 days are; 20 are "3 weeks".
    changed->injury_is_injured = 1;
    changed->injury_left = 30;
    // Without the complete scouting system his page shows his true ratings.
    db->world->complete_scouting_system = 0;
    const uint8_t stored = changed->shown_batting_overall.contact;
    // A contact rating the scale writes as it writes the next one up, his from here.
    uint8_t near = 1;
    while (near < 200 && std::string(get_actual_rating_text(near)) != get_actual_rating_text(near + 1))
        ++near;
    ASSERT_LT(near, 200) << "the scale writes every rating apart";
    const uint8_t far = static_cast<uint8_t>(near < 100 ? near + 120 : near - 120);
    ASSERT_STRNE(std::string(get_actual_rating_text(near)).c_str(), get_actual_rating_text(far));
    const struct
    {
        const char* what;
        std::function<void(bool)> change; // true to make it, false to undo it
        std::vector<const PLAYER*> made, left;
    } cases[] = {
        {"his contact",
         [&](bool on) { changed->batting_ratings_overall.contact = on ? far : near; },
         {changed},
         {teammate, idle}},
        {"his contact by a point the scale does not show",
         [&](bool on) { changed->batting_ratings_overall.contact = static_cast<uint8_t>(on ? near + 1 : near); },
         {},
         {changed, teammate, idle}},
        {"the stored scouts' view, which his page does not read",
         [&](bool on) { changed->shown_batting_overall.contact = on ? static_cast<uint8_t>(stored ^ 0x40) : stored; },
         {},
         {changed, teammate, idle}},
        {"a day off his injury", [&](bool on) { changed->injury_left = on ? 29 : 30; }, {}, {changed, teammate}},
        {"a week off his injury", [&](bool on) { changed->injury_left = on ? 20 : 30; }, {changed}, {teammate}},
        {"his rank", [&](bool on) { leader->place = on ? 1 : 3; }, {changed}, {teammate, idle}},
        {"his club's name",
         [&](bool on) { club->name = on ? "Renamed" : club_name; },
         {changed, teammate},
         {idle}},
        {"a game of his club", [&](bool on) { game->played = on ? 1 : 0; }, {changed, teammate}, {idle}},
        // A game played anew moves the pages of the men with a line of it alone: a man
        // who sat shows nothing new. (The other club, with no man's line of it, has
        // every man made again.)
        {"a game of his club he batted in",
         [&](bool on) { played_with_line(on, changed->game_batting_lines, static_cast<BASIC_BATTING_STATS*>(nullptr)); },
         {changed},
         {teammate, idle}},
        {"a game of his club his teammate pitched in",
         [&](bool on) { played_with_line(on, teammate->game_pitching_lines, static_cast<BASIC_PITCHING_STATS*>(nullptr)); },
         {teammate},
         {changed, idle}},
    };
    changed->batting_ratings_overall.contact = near;
    REPORT_SITE_SNAPSHOT snapshot;
    snapshot.take(*db);
    EXPECT_TRUE(snapshot.compare(*db).players.empty());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.change(true);
        const REPORT_SITE_CHANGES changes = snapshot.compare(*db);
        for (const PLAYER* p : c.made)
            EXPECT_EQ(changes.players.count(p->id), 1u) << p->id;
        for (const PLAYER* p : c.left)
            EXPECT_EQ(changes.players.count(p->id), 0u) << p->id;
        EXPECT_EQ(changes.teams.count(club->team_id), 1u);
        c.change(false);
        EXPECT_TRUE(snapshot.compare(*db).players.empty());
    }
}

// An update remembers the men as its compare read them, before its first page: a man
// who moved while its pages were being made (after the compare, before the take) may
// stand otherwise on pages made before and after the move, so the next update makes his
// page again. A take that follows no compare (a full run's) reads the men as they are.
TEST_F(ReportSiteUpdateTest, AManWhoMovedWhileAnUpdateRanIsMadeAgainByTheNext)
{
    make_league_on_opening_day(2);
    PLAYER* man = nullptr;
    for (int32_t i = 0; i < db->players.count && man == nullptr; ++i)
        if (auto* p = static_cast<PLAYER*>(db->players.items[i]); p != nullptr && p->league_id == top)
            man = p;
    ASSERT_NE(man, nullptr);
    REPORT_SITE_SNAPSHOT snapshot;
    snapshot.take(*db);
    // An update during which nothing moved leaves nothing for the next.
    ASSERT_TRUE(snapshot.compare(*db).players.empty());
    snapshot.take_after_update(*db);
    EXPECT_TRUE(snapshot.compare(*db).players.empty());
    // He ages a year while the update runs.
    ++man->age;
    snapshot.take_after_update(*db);
    EXPECT_EQ(snapshot.compare(*db).players.count(man->id), 1u);
    // A full run's take holds him as he is now, even after a compare of his old self.
    --man->age;
    snapshot.take(*db);
    EXPECT_TRUE(snapshot.compare(*db).players.empty());
    // His record lists on disk at the compare and read back by a page of the run (as a
    // retired man's are): the lists he has are no move of his.
    snapshot.take(*db);
    man->records_loaded = 0;
    ASSERT_TRUE(snapshot.compare(*db).players.empty());
    man->yearly_fielding_records.add(new BASIC_FIELDING_STATS());
    man->records_loaded = 1;
    snapshot.take_after_update(*db);
    EXPECT_TRUE(snapshot.compare(*db).players.empty());
}

// A league's standings, team against team, power rankings and team batting, pitching
// and fielding tables show its clubs' records, season totals and stored power ranks in
// their frame: they are made again for a game of one of its clubs, a schedule moved, a
// club, division or sub-league renamed, a club moved within a division, a new league
// state, a club's totals or stored rank moved; not for a man's rating or injury, which
// its other pages follow, and not for a game of another league.
TEST_F(ReportSiteUpdateTest, ALeaguesRecordTablesAreMadeAgainOnlyWhenTheRecordsOrTheirFrameMoved)
{
    make_league_on_opening_day(2, true);
    LEAGUE* league = db->get_league(top);
    PTRARRAY clubs{8};
    league->get_teams(&clubs);
    ASSERT_GE(clubs.count, 2);
    auto* club = static_cast<TEAM*>(clubs.items[0]);
    const auto game_of = [&](int32_t league_id)
    {
        for (int32_t i = 0; i < db->world->scheduled_games.count; ++i)
            if (auto* g = static_cast<SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
                g != nullptr && g->league_id == league_id && !g->played && !g->deleted)
                return g;
        return static_cast<SCHEDULED_GAME*>(nullptr);
    };
    SCHEDULED_GAME* game = game_of(top);
    SCHEDULED_GAME* minor_game = game_of(triple_a);
    ASSERT_NE(game, nullptr);
    ASSERT_NE(minor_game, nullptr);
    PLAYER* man = nullptr;
    for (int32_t i = 0; i < db->players.count && man == nullptr; ++i)
        if (auto* p = static_cast<PLAYER*>(db->players.items[i]); p != nullptr && p->team_id == club->team_id)
            man = p;
    ASSERT_NE(man, nullptr);
    auto* sub = static_cast<SUB_LEAGUE*>(league->sub_leagues.items[0]);
    ASSERT_NE(sub, nullptr);
    ASSERT_GE(sub->divisions.count, 1);
    DIVISION* division = sub->get_division(0);
    ASSERT_GE(division->teams.count, 2);
    int32_t* first_id = static_cast<int32_t*>(division->teams.items[0]);
    int32_t* second_id = static_cast<int32_t*>(division->teams.items[1]);
    const std::string club_name = club->name.c_str(), sub_name = sub->name.c_str(),
                      division_name = division->name.c_str();
    const uint8_t state = league->league_state;
    const struct
    {
        const char* what;
        std::function<void(bool)> change; // true to make it, false to undo it
        bool made;                        // the top league's tables
    } cases[] = {
        {"a game of the league", [&](bool on) { game->played = on ? 1 : 0; }, true},
        {"a game's starting time",
         [&, time = game->time](bool on) { game->time = static_cast<int16_t>(on ? time + 100 : time); },
         true},
        {"a club renamed",
         [&](bool on) { club->name = (on ? club_name + " Renamed" : club_name).c_str(); },
         true},
        {"a sub-league renamed",
         [&](bool on) { sub->name = (on ? sub_name + " Renamed" : sub_name).c_str(); },
         true},
        {"a division renamed",
         [&](bool on) { division->name = (on ? division_name + " Renamed" : division_name).c_str(); }, true},
        {"two clubs of a division in the other order",
         [&, first = *first_id, second = *second_id](bool on)
         {
             *first_id = on ? second : first;
             *second_id = on ? first : second;
         },
         true},
        {"the league's state", [&](bool on) { league->league_state = on ? state + 1 : state; }, true},
        {"a club's home runs", [&](bool on) { club->batting_stats.hr += on ? 1 : -1; }, true},
        {"a club's errors", [&](bool on) { club->fielding_stats.e += on ? 1 : -1; }, true},
        {"a club's stored power rank", [&](bool on) { club->last_power_rank += on ? 1 : -1; }, true},
        {"a man's true contact",
         [&](bool on) { man->batting_ratings_overall.contact += on ? 40 : -40; },
         false},
        {"a man hurt", [&](bool on) { man->injury_is_injured = on ? 1 : 0; }, false},
        {"a game of the affiliate league", [&](bool on) { minor_game->played = on ? 1 : 0; }, false},
    };
    REPORT_SITE_SNAPSHOT snapshot;
    snapshot.take(*db);
    EXPECT_TRUE(snapshot.compare(*db).records.empty());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.change(true);
        const REPORT_SITE_CHANGES changes = snapshot.compare(*db);
        EXPECT_EQ(changes.records.count(top), c.made ? 1u : 0u);
        // A man's rating or injury still makes the league's other pages.
        if (c.made || c.what != std::string("a game of the affiliate league"))
        {
            EXPECT_EQ(changes.leagues.count(top), 1u);
        }
        c.change(false);
        EXPECT_TRUE(snapshot.compare(*db).records.empty());
    }
}

// A club's statistics pages show its men's lines, names and positions: they are made
// again for a game of the club, a man's new position, or a man who moved (for the club he
// left and the one he joined), not for a rating that moved; its other pages follow its
// league as before.
TEST_F(ReportSiteUpdateTest, AClubsStatisticsPagesAreMadeAgainOnlyForItsLinesAndItsMen)
{
    make_league_on_opening_day(2);
    PTRARRAY clubs{8};
    db->get_league(top)->get_teams(&clubs);
    ASSERT_GE(clubs.count, 4);
    auto* club = static_cast<TEAM*>(clubs.items[0]);
    SCHEDULED_GAME* game = nullptr;
    for (int32_t i = 0; i < db->world->scheduled_games.count && game == nullptr; ++i)
        if (auto* g = static_cast<SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
            g != nullptr && g->league_id == top && !g->played &&
            (g->home_team == club->team_id || g->away_team == club->team_id))
            game = g;
    ASSERT_NE(game, nullptr);
    const int32_t opponent = game->home_team == club->team_id ? game->away_team : game->home_team;
    const TEAM* idle = nullptr;
    const TEAM* other = nullptr;
    for (int32_t i = 0; i < clubs.count; ++i)
        if (const auto* t = static_cast<const TEAM*>(clubs.items[i]);
            t->team_id != club->team_id && t->team_id != opponent)
            (idle == nullptr ? idle : other) = t;
    ASSERT_NE(other, nullptr);
    PLAYER* man = nullptr;
    for (int32_t i = 0; i < db->players.count && man == nullptr; ++i)
        if (auto* p = static_cast<PLAYER*>(db->players.items[i]); p != nullptr && p->team_id == club->team_id)
            man = p;
    ASSERT_NE(man, nullptr);
    const uint8_t position = man->position;
    const struct
    {
        const char* what;
        std::function<void(bool)> change; // true to make it, false to undo it
        std::vector<int32_t> made, left;
    } cases[] = {
        {"a game of the club", [&](bool on) { game->played = on ? 1 : 0; }, {club->team_id, opponent},
         {idle->team_id, other->team_id}},
        {"a man's true contact",
         [&](bool on) { man->batting_ratings_overall.contact += on ? 5 : -5; },
         {},
         {club->team_id, idle->team_id, other->team_id}},
        {"a man's position",
         [&](bool on) { man->position = static_cast<uint8_t>(on ? (position == 2 ? 3 : 2) : position); },
         {club->team_id},
         {idle->team_id, other->team_id}},
        {"a man who moved",
         [&](bool on) { man->team_id = on ? other->team_id : club->team_id; },
         {club->team_id, other->team_id},
         {idle->team_id}},
        {"the league renamed",
         [&, name = std::string(db->get_league(top)->name.c_str())](bool on)
         { db->get_league(top)->name = on ? (name + " Renamed").c_str() : name.c_str(); },
         {club->team_id, idle->team_id, other->team_id},
         {}},
    };
    REPORT_SITE_SNAPSHOT snapshot;
    snapshot.take(*db);
    EXPECT_TRUE(snapshot.compare(*db).team_lines.empty());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.change(true);
        const REPORT_SITE_CHANGES changes = snapshot.compare(*db);
        for (int32_t id : c.made)
            EXPECT_EQ(changes.team_lines.count(id), 1u) << id;
        for (int32_t id : c.left)
            EXPECT_EQ(changes.team_lines.count(id), 0u) << id;
        // Its other pages are made for any change of its own.
        EXPECT_EQ(changes.teams.count(club->team_id), 1u);
        c.change(false);
        EXPECT_TRUE(snapshot.compare(*db).team_lines.empty());
    }
}

// The game that decides a series early is dropped with the series' unplayed games before
// its own end marks it played: played and dropped at once, it is still a game the site
// lists, so the day's update writes its log (once), as a full run does. A listed game
// dropped later is a change of its day, not a new game.
TEST_F(ReportSiteUpdateTest, AGamePlayedAndDroppedTheSameDayIsANewGameOfTheUpdate)
{
    make_league_on_opening_day(2);
    std::vector<SCHEDULED_GAME*> games;
    for (int32_t i = 0; i < db->world->scheduled_games.count && games.size() < 2; ++i)
        if (auto* g = static_cast<SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
            g != nullptr && g->league_id == top && !g->played && !g->deleted)
            games.push_back(g);
    ASSERT_EQ(games.size(), 2u);
    SCHEDULED_GAME& deciding = *games[0];
    SCHEDULED_GAME& listed = *games[1];
    REPORT_SITE_SNAPSHOT snapshot;
    snapshot.take(*db);

    deciding.played = 1;
    deciding.deleted = 1;
    listed.played = 1;
    REPORT_SITE_CHANGES changes = snapshot.compare(*db);
    std::sort(changes.games.begin(), changes.games.end());
    std::vector<int32_t> expected = {deciding.game_id, listed.game_id};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(changes.games, expected);
    EXPECT_EQ(changes.leagues.count(top), 1u);
    EXPECT_EQ(changes.teams.count(deciding.home_team), 1u);

    // The next day finds nothing new of either; the listed one dropped now marks its day.
    snapshot.take(*db);
    EXPECT_TRUE(snapshot.compare(*db).games.empty());
    listed.deleted = 1;
    changes = snapshot.compare(*db);
    EXPECT_TRUE(changes.games.empty());
    EXPECT_EQ(changes.leagues.count(top), 1u);
}

// A history file edited, added or removed outside the game marks the pages that show it;
// a folder among the files is no history file, and an untouched listing marks nothing.
TEST_F(ReportSiteUpdateTest, HistoryFilesChangedOutsideTheGameMarkTheirOwners)
{
    make_league_on_opening_day(2);
    PTRARRAY clubs{8};
    db->get_league(top)->get_teams(&clubs);
    ASSERT_GE(clubs.count, 2);
    const auto* club = static_cast<const TEAM*>(clubs.items[0]);
    const auto* other_club = static_cast<const TEAM*>(clubs.items[1]);
    const PLAYER* player = nullptr;
    for (int32_t i = 0; i < db->players.count && player == nullptr; ++i)
        if (const auto* p = static_cast<const PLAYER*>(db->players.items[i]); p != nullptr && p->team_id != 0)
            player = p;
    ASSERT_NE(player, nullptr);
    const std::string players = get_open_game_folder(OPEN_GAME_FOLDER_TXT_PLAYERS)->get_path();
    const std::string teams = get_open_game_folder(OPEN_GAME_FOLDER_TXT_TEAMS)->get_path();
    const std::string history = players + "/player_" + std::to_string(player->id) + "_history.txt";
    const std::string club_news = teams + "/team_" + std::to_string(club->team_id) + "_news.txt";
    const std::string other_news = teams + "/team_" + std::to_string(other_club->team_id) + "_news.txt";
    kwel_test::write_file(other_news, "20110401\tOld news\n");
    REPORT_SITE_SNAPSHOT snapshot;
    snapshot.take(*db);
    ASSERT_TRUE(snapshot.compare(*db).players.empty());
    ASSERT_TRUE(snapshot.compare(*db).teams.empty());

    kwel_test::write_file(history, kwel_test::read_file(history) + "20110402\tEdited by hand\n");
    REPORT_SITE_CHANGES changes = snapshot.compare(*db);
    EXPECT_EQ(changes.players.count(player->id), 1u);
    EXPECT_EQ(changes.teams.count(player->team_id), 1u);
    snapshot.take(*db);
    EXPECT_TRUE(snapshot.compare(*db).players.empty());
    // A folder under the name of another player's history file.
    std::string folder_name;
    for (int32_t i = 0; i < db->players.count && folder_name.empty(); ++i)
        if (const auto* p = static_cast<const PLAYER*>(db->players.items[i]); p != nullptr && p != player)
            if (const std::string name = players + "/player_" + std::to_string(p->id) + "_history.txt";
                !std::filesystem::exists(name))
                folder_name = name;
    ASSERT_FALSE(folder_name.empty());
    std::filesystem::create_directories(folder_name);
    EXPECT_TRUE(snapshot.compare(*db).players.empty());

    // (A club's changed file marks its league, which marks every club of it.)
    std::filesystem::remove(other_news);
    EXPECT_EQ(snapshot.compare(*db).teams.count(other_club->team_id), 1u);
    snapshot.take(*db);
    EXPECT_TRUE(snapshot.compare(*db).teams.empty());
    kwel_test::write_file(club_news, "20110402\tNew file\n");
    changes = snapshot.compare(*db);
    EXPECT_EQ(changes.teams.count(club->team_id), 1u);
    EXPECT_EQ(changes.leagues.count(top), 1u);
    snapshot.take(*db);
    EXPECT_TRUE(snapshot.compare(*db).teams.empty());
}

// An update keeps the listing of the history files its compare read for the snapshot it
// takes after the run. Whatever changes a history file after that listing is still seen
// by the next compare: a line the run itself queued, a file changed again after the
// take, a file written by hand while the run was going.
TEST_F(ReportSiteUpdateTest, HistoryFilesWrittenDuringOrAfterARunAreSeenByTheNextCompare)
{
    make_league_on_opening_day(2);
    const bool own_cache = txt_file_cache == nullptr;
    if (own_cache)
        txt_file_cache = new TXT_FILE_CACHE(50);
    PTRARRAY clubs{8};
    db->get_league(top)->get_teams(&clubs);
    ASSERT_GE(clubs.count, 2);
    const auto* club = static_cast<const TEAM*>(clubs.items[0]);
    const auto* other_club = static_cast<const TEAM*>(clubs.items[1]);
    const std::string teams = get_open_game_folder(OPEN_GAME_FOLDER_TXT_TEAMS)->get_path();
    const std::string club_news = teams + "/team_" + std::to_string(club->team_id) + "_news.txt";
    const std::string other_news = teams + "/team_" + std::to_string(other_club->team_id) + "_news.txt";
    REPORT_SITE_SNAPSHOT snapshot;
    snapshot.take(*db);
    ASSERT_TRUE(snapshot.compare(*db).teams.empty());

    // The run queues a line of the club's news between its compare and its take: the
    // take holds the file as written, so the next compare finds nothing new ...
    txt_file_cache->add_line_to_txt_file(TXT_FILE_TEAM_NEWS, club->team_id, db->world->date,
                                         "Written by the run");
    snapshot.take(*db);
    ASSERT_TRUE(std::filesystem::exists(club_news));
    EXPECT_TRUE(snapshot.compare(*db).teams.empty());
    // ... and the same file changed again after the take is seen.
    kwel_test::write_file(club_news, kwel_test::read_file(club_news) + "20110402\tAnd again by hand\n");
    EXPECT_EQ(snapshot.compare(*db).teams.count(club->team_id), 1u);
    snapshot.take(*db);
    EXPECT_TRUE(snapshot.compare(*db).teams.empty());

    // A file the game's writers do not count, written between the compare and the take,
    // is seen by the next compare, and by the one after the next take no more.
    ASSERT_TRUE(snapshot.compare(*db).teams.empty());
    const std::string before = std::filesystem::exists(other_news) ? kwel_test::read_file(other_news) : "";
    kwel_test::write_file(other_news, before + "20110402\tWritten while the run was going\n");
    snapshot.take(*db);
    EXPECT_EQ(snapshot.compare(*db).teams.count(other_club->team_id), 1u);
    snapshot.take(*db);
    EXPECT_TRUE(snapshot.compare(*db).teams.empty());

    // A history file written after a take that followed a compare (no listing of its own).
    kwel_test::write_file(other_news,
                          kwel_test::read_file(other_news) + "20110403\tWritten after the take\n");
    EXPECT_EQ(snapshot.compare(*db).teams.count(other_club->team_id), 1u);
    if (own_cache)
        reset_txt_file_cache();
}

// The clubs a new game makes have their logos among the site's pictures, and their pages
// show them. A run asks for each picture once, and a logo the pictures gain after one
// run is on the pages the next update writes.
TEST_F(ReportSiteUpdateTest, ClubPagesShowTheLogoTheSiteHolds)
{
    namespace fs = std::filesystem;
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2));
    PTRARRAY clubs{8};
    db->get_league(top)->get_teams(&clubs);
    ASSERT_GE(clubs.count, 2);
    auto* club = static_cast<TEAM*>(clubs.items[0]);
    const std::string logo = club->logo_file.c_str();
    ASSERT_TRUE(logo.ends_with(".png") || logo.ends_with(".jpg")) << logo;
    const std::string images = get_open_game_folder(OPEN_GAME_FOLDER_HTML_IMAGES)->get_path();
    ASSERT_TRUE(fs::exists(images + "/" + logo));
    const std::string page = std::string(get_open_game_folder(OPEN_GAME_FOLDER_HTML)->get_path()) + "/teams/team_" +
                             std::to_string(club->team_id) + ".html";
    const std::string shown = std::string("../images/") + percent_encode_file_name(logo.c_str()).c_str();

    REPORTS_SET set;
    ASSERT_TRUE(set.load(REPORTS_SET_ONLINE_LEAGUE));
    set.set_days_back(0);
    KWEL_STRING title;
    const std::string aside = images + "/../aside.png";
    fs::rename(images + "/" + logo, aside);
    ASSERT_TRUE(set.create_reports(title));
    EXPECT_EQ(kwel_test::read_file(page).find(shown), std::string::npos) << "no page names a missing picture";

    fs::rename(aside, images + "/" + logo);
    club->finances.budget += 1000;
    ASSERT_TRUE(set.update_reports(title));
    EXPECT_NE(kwel_test::read_file(page).find(shown), std::string::npos);
    const auto second = static_cast<const TEAM*>(clubs.items[1]);
    EXPECT_NE(kwel_test::read_file(std::string(get_open_game_folder(OPEN_GAME_FOLDER_HTML)->get_path()) +
                                   "/teams/team_" + std::to_string(second->team_id) + ".html")
                  .find(std::string("../images/") + percent_encode_file_name(second->logo_file.c_str()).c_str()),
              std::string::npos);
}

// A long run: a suite of its own, so that it runs beside the others rather than after them.
class ReportSiteUpdateEditTest : public ReportSiteUpdateTest
{
};

// What a user may change in a dialog between two days, each on its own: the update after
// it leaves the site as a full run makes it. Nothing else moves between the runs, so only
// the edit can mark what the update makes again.
TEST_F(ReportSiteUpdateEditTest, AnEditBetweenTwoDaysIsOnTheUpdatedSiteAsOnAFullRun)
{
    namespace fs = std::filesystem;
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2));
    LEAGUE* league = db->get_league(top);
    PTRARRAY clubs{8};
    league->get_teams(&clubs);
    ASSERT_GE(clubs.count, 2);
    auto* club = static_cast<TEAM*>(clubs.items[0]);
    PLAYER* man = nullptr;
    for (int32_t i = 0; i < db->players.count && man == nullptr; ++i)
        if (auto* p = static_cast<PLAYER*>(db->players.items[i]); p != nullptr && p->team_id == club->team_id)
            man = p;
    ASSERT_NE(man, nullptr);
    COACH* coach = nullptr;
    for (int32_t i = 0; i < db->coaches.count && coach == nullptr; ++i)
        if (auto* c = static_cast<COACH*>(db->coaches.items[i]); c != nullptr && c->team_id == club->team_id)
            coach = c;
    ASSERT_NE(coach, nullptr);
    // Every report key and league switch on (the history section shows the awards' and
    // rounds' names) but the coaches' pages, which the first edit switches on.
    REPORTS_SET set;
    ASSERT_TRUE(set.load(REPORTS_SET_ONLINE_LEAGUE));
    set.set_days_back(0);
    for (int32_t id = 0; id < REPORT_SETTING_COUNT; ++id)
        set.get_profile()->set_value(id, 1);
    for (int32_t i = 0; i < set.get_league_count(); ++i)
        for (uint8_t& flag : set.get_league_entry(i)->flags)
            flag = 1;
    set.get_profile()->set_value(REPORT_COACH_REPORT, 0);
    const std::string shipped = paths.custom + "/templates";
    const std::string own = std::string(get_open_game_folder(OPEN_GAME_FOLDER_GAME)->get_path()) + "/templates";
    // A template edited in place keeps its size: only its change time tells.
    const auto edit_in_place = [](const std::string& file, const std::string& from, const std::string& to)
    {
        std::string text = kwel_test::read_file(file);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << " holds no " << from;
        ASSERT_EQ(from.size(), to.size());
        text.replace(at, from.size(), to);
        kwel_test::write_file(file, text);
    };
    struct EDIT
    {
        const char* what;
        std::function<void()> make;
    };
    const EDIT edits[] = {
        {"the coaches' pages switched on in the set",
         [&] { set.get_profile()->set_value(REPORT_COACH_REPORT, 1); }},
        {"a template of the data folder edited, its size kept",
         [&] { edit_in_place(shipped + "/player_report_personal.tpl", "<table", "<TABLE"); }},
        {"the game's own copy of a template made",
         [&]
         {
             fs::create_directories(own);
             fs::copy_file(shipped + "/team_report_page.tpl", own + "/team_report_page.tpl");
             edit_in_place(own + "/team_report_page.tpl", "<table", "<TABLE");
         }},
        {"the game's own copy taken away", [&] { fs::remove_all(own); }},
        {"the hitters' award renamed", [&] { league->hitter_award_name = "Golden Bat"; }},
        {"a playoff round renamed", [&] { league->playoffs.round_names[0] = "Quarter Finals"; }},
        {"the games a club plays", [&] { league->rules_schedule_games_per_team = 44; }},
        {"a club's colours", [&] { club->set_background_color(static_cast<int32_t>(0xFF123456u)); }},
        {"a club's focus", [&] { club->team_focus = static_cast<uint8_t>((club->team_focus + 1) % 3); }},
        {"a man renamed", [&] { ASSERT_TRUE(man->set_first_name("Zebulon", db)); }},
        {"a man's birthplace",
         [&]
         {
             int32_t elsewhere = 0;
             for (int32_t i = 0; i < db->players.count && elsewhere == 0; ++i)
                 if (const auto* p = static_cast<const PLAYER*>(db->players.items[i]);
                     p != nullptr && p->city_of_birth_id != 0 && p->city_of_birth_id != man->city_of_birth_id)
                     elsewhere = p->city_of_birth_id;
             ASSERT_NE(elsewhere, 0);
             man->city_of_birth_id = elsewhere;
         }},
        {"a coach renamed", [&] { ASSERT_TRUE(coach->set_last_name("Quennell", db)); }},
    };
    KWEL_STRING title;
    ASSERT_TRUE(set.create_reports(title));
    for (const EDIT& edit : edits)
    {
        SCOPED_TRACE(edit.what);
        ASSERT_NO_FATAL_FAILURE(edit.make());
        ASSERT_TRUE(set.update_reports(title));
        const std::map<std::string, std::string> updated = read_site();
        ASSERT_TRUE(set.create_reports(title));
        const std::map<std::string, std::string> full = read_site();
        std::vector<std::string> differing;
        for (const auto& [name, page] : full)
            if (auto at = updated.find(name); at == updated.end() || at->second != page)
                differing.push_back(name);
        EXPECT_EQ(updated.size(), full.size());
        std::string named;
        for (size_t i = 0; i < differing.size() && i < 4; ++i)
            named += " " + differing[i];
        EXPECT_TRUE(differing.empty()) << differing.size() << " pages differ:" << named;
    }
}

// A long run: a suite of its own, so that it runs beside the others rather than after them.
class ReportSiteUpdateNewYearTest : public ReportSiteUpdateTest
{
};

// A site kept current daily across the year's end, before the next year's schedule is
// made: from 1 January the scores pages' lists name the days of the new year, and every
// page they lead to is there, on that day and on the days after it.
TEST_F(ReportSiteUpdateNewYearTest, ASiteKeptDailyIntoANewYearLinksOnlyToWrittenPages)
{
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2));
    const int32_t year = db->world->date.get_year();
    // The season and its winter to 29 December; from there the site is kept daily.
    for (int32_t day = 0; day < 400 && db->world->date.get_month() * 100 + db->world->date.get_day() < 1229;
         ++day)
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
    REPORTS_SET set;
    ASSERT_NO_FATAL_FAILURE(keep_site_current_daily(set));
    for (int32_t day = 0; day < 10 && db->world->date.get_year() == year; ++day)
        ASSERT_NO_FATAL_FAILURE(play_days(1));
    ASSERT_EQ(db->world->date.get_year(), year + 1);
    for (int32_t day = 1; day <= 3; ++day)
    {
        ASSERT_EQ(db->world->date.get_day(), day);
        std::vector<std::string> broken = site_links::broken_list_choices(live_folder() + "/");
        for (const std::string& link : broken_links(live_folder() + "/"))
            broken.push_back(link);
        EXPECT_TRUE(broken.empty()) << "on January " << day << ": " << broken.size()
                                    << " broken links, such as " << broken.front();
        ASSERT_NO_FATAL_FAILURE(play_days(1));
    }
    // The old year's pages list the new year as a full run lists it.
    std::map<std::string, std::string> updated = read_site();
    KWEL_STRING title;
    ASSERT_TRUE(set.create_reports(title));
    int32_t differing = 0;
    for (const auto& [name, page] : read_site())
        if (name.find("_scores") != std::string::npos && updated[name] != page && ++differing <= 3)
            ADD_FAILURE() << name << " differs from a full run's";
    for (int32_t i = 0; i < db->world->scheduled_games.count; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
        if (game != nullptr && game->league_id == top)
        {
            ASSERT_EQ(game->year, year) << "the next year's schedule was made";
        }
    }
}
} // namespace report_site_update_test
