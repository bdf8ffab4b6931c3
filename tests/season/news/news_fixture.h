/*
 * Builds on the database fixture's game and adds what a composer reads: leagues, assigned players,
 * game lines, a text engine and a file cache. A test first supplies texts with set_text and
 * statistics with the add_ helpers, then runs a composer and checks its output through
 * last_message or the news file readers. The text engine, the file cache and the open game hooks
 * are global state, so SetUp installs them for each test and TearDown takes them down before the
 * base fixture goes.
 */
#pragma once
// A small open game for the news composers: two leagues, Alpha (team 1) and Beta
// (team 2) in the Atlantic League, player 1 (Joe Abel) on Alpha with a game line, a
// text engine whose categories are set per test, and the news files read back.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/short_batting_stats.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "text/text_category.h"
#include "text/text_engine.h"
#include "text/text_object.h"
#include "util/open_game.h"
#include "util/txt_file_cache.h"

namespace news_fixture
{
// The value is also written out in the file name that league_news reads, so change both together.
constexpr int32_t ATLANTIC = 100;
constexpr int32_t PACIFIC = 101;
constexpr int16_t SEASON = 2010;

class NewsTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    LEAGUE* atlantic = nullptr;
    LEAGUE* pacific = nullptr;
    TEAM* alpha = nullptr;
    TEAM* beta = nullptr;
    PLAYER* player = nullptr;
    PLAYER* opposing_pitcher = nullptr;
    // Owned by the fixture and only lent to the player, so a test can fill in the line directly
    // and the player sees it at once.
    BASIC_BATTING_STATS batting_line;
    BASIC_PITCHING_STATS pitching_line;
    // Owns the appearances that the player's list points to. Each is allocated on its own, so its
    // address holds when the vector grows.
    std::vector<std::unique_ptr<SHORT_BATTING_STATS>> plate_appearances;

    void SetUp() override
    {
        // Must come first, as the leagues, teams and players below are reached through the
        // database it prepares.
        DatabaseGameTest::SetUp();
        install_database_open_game_hooks();
        txt_file_cache = new TXT_FILE_CACHE(50);
        atlantic = add_league(ATLANTIC, "Atlantic League");
        pacific = add_league(PACIFIC, "Pacific League");
        auto* east = new SUB_LEAGUE();
        east->name = "East";
        // Only the Atlantic League gets a sub league here; the Pacific League is left without one.
        atlantic->sub_leagues.add(east);
        alpha = database->get_team(1);
        beta = database->get_team(2);
        alpha->league_id = ATLANTIC;
        beta->league_id = ATLANTIC;
        player = database->get_player(1);
        opposing_pitcher = database->get_player(2);
        // Drops the records the base game gave both players, so a test sees just the years it adds
        // itself.
        for (PLAYER* p : {player, opposing_pitcher})
            clear_yearly_records(p);
        player->assign_to_team(1, 0, ATLANTIC);
        player->position = 7;
        opposing_pitcher->assign_to_team(2, 0, ATLANTIC);
        opposing_pitcher->position = 1;
        player->game_batting_line = &batting_line;
        player->game_pitching_line = &pitching_line;
        g_text_engine = new TEXT_ENGINE();
    }

    void TearDown() override
    {
        // The lines and appearances belong to the fixture, so the player lets go of them while he
        // still exists and before the base fixture tears the game down.
        player->game_batting_line = nullptr;
        player->game_pitching_line = nullptr;
        player->game_plate_appearances.clear();
        reset_text_engine();
        reset_txt_file_cache();
        install_open_game_hooks(nullptr);
        DatabaseGameTest::TearDown();
    }

    // The new league goes into the world's list, and the returned pointer is only for convenience;
    // the fixture does not delete it.
    LEAGUE* add_league(int32_t id, const char* name)
    {
        auto* league = new LEAGUE();
        league->league_id = id;
        league->name = name;
        league->season_year = SEASON;
        league->league_state = 1;
        database->world->leagues.add(league);
        return league;
    }

    // An engine without categories.
    void fresh_text_engine()
    {
        // The old engine is released before the global pointer is overwritten. Call this before
        // set_text when a test needs a different text for a category it has already set.
        reset_text_engine();
        g_text_engine = new TEXT_ENGINE();
    }

    // The category's only text (a category set twice keeps its first text).
    void set_text(int32_t category_id, const char* text)
    {
        // Category and text share one id, so set_text(500, "x") makes category 500 holding text
        // 500.
        auto* category = new TEXT_CATEGORY();
        category->set_id(category_id);
        auto* object = new TEXT_OBJECT();
        object->id = category_id;
        object->set_text(text);
        category->add_text(object);
        g_text_engine->add_category(category);
        g_text_engine->reset_text_usage();
    }

    // The list stores untyped pointers and its clear does not free them, so each record is deleted
    // first, cast to the type it was created with.
    static void clear_yearly_records(PLAYER* p)
    {
        for (int32_t i = 0; i < p->yearly_batting_records.count; ++i)
            delete static_cast<BASIC_BATTING_STATS*>(p->yearly_batting_records.items[i]);
        p->yearly_batting_records.clear();
        for (int32_t i = 0; i < p->yearly_pitching_records.count; ++i)
            delete static_cast<BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[i]);
        p->yearly_pitching_records.clear();
    }

    // A yearly record of the league (split 1) with that many games.
    void add_batting_year(PLAYER* p, int16_t year, int16_t games, int16_t hits = 0)
    {
        // Allocated on the heap because the player's list keeps the pointer and
        // clear_yearly_records deletes such records; never add the address of a local here.
        auto* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->league_id = ATLANTIC;
        line->split_id = 1;
        line->g = games;
        line->h = hits;
        p->yearly_batting_records.add(line);
    }

    void add_pitching_year(PLAYER* p, int16_t year, int16_t games, int16_t innings)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = year;
        line->league_id = ATLANTIC;
        line->split_id = 1;
        // The field takes a single byte, so keep games at 255 or below: 300 would be stored as 44.
        line->g = static_cast<uint8_t>(games);
        line->ip = innings;
        p->yearly_pitching_records.add(line);
    }

    // Appends in call order, so add the appearances in the order they were played. The default
    // pitcher is opposing_pitcher, player 2. The totals in batting_line are not touched; set them
    // separately if the composer needs them.
    void add_plate_appearance(uint8_t result, uint8_t rbi, uint8_t inning, int32_t pitcher_id = 2)
    {
        plate_appearances.push_back(std::make_unique<SHORT_BATTING_STATS>());
        SHORT_BATTING_STATS* pa = plate_appearances.back().get();
        pa->result = result;
        pa->rbi = rbi;
        pa->inning = inning;
        pa->pitcher_id = pitcher_id;
        player->game_plate_appearances.add(pa);
    }

    // The newest message, as messages are appended, or null when there is none. The database keeps
    // ownership.
    MAIL_MESSAGE* last_message() const
    {
        if (database->messages.count == 0)
            return nullptr;
        return static_cast<MAIL_MESSAGE*>(database->messages.items[database->messages.count - 1]);
    }

    std::string read_news_file(const std::string& relative) const
    {
        // News may still sit in the cache, so it is written out before the file is opened. A file
        // that does not exist reads as an empty string, so a test cannot tell it from an empty
        // file.
        flush_txt_file_cache();
        std::ifstream in(game_path("news/txt/" + relative));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // These readers are tied to alpha, the Atlantic League and player 1; news about others needs
    // read_news_file with its own path.
    std::string team_news() const { return read_news_file("teams/team_1_news.txt"); }
    std::string league_news() const { return read_news_file("leagues/league_100_news.txt"); }
    std::string history() const { return read_news_file("players/player_1_history.txt"); }
};
} // namespace news_fixture
