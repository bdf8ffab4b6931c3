/*
 * Builds a small league world in the global db before each test and turns one text into the string
 * the engine makes of it, so that a test can check what tokens become for chosen objects. SetUp
 * swaps a new DATABASE into db and fills it through the add_ helpers, which rely on the order in
 * which they are called. TearDown deletes that database and puts the earlier pointer back. In
 * between, produce replaces the global text engine with one that holds a single text, and passes
 * the context objects to it.
 */
#pragma once
// A small game for the token tables: one league of two sub-leagues (the first with
// two divisions), a few teams with records, players with names, a park, a nation, an
// injury and a contract offer.
#include <string>
#include <utility>
#include <vector>

#include "fake_text_game.h"
#include "model/database/database.h"
#include "model/database/injury.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "text/text_category.h"
#include "text/text_object.h"
#include "text_test_support.h"

// The raw pointers refer to objects that SetUp hands to db, to the league or to a division.
// TearDown deletes db without clearing them, so use them just inside the test body.
class TOKEN_WORLD_TEST : public TEXT_TEST
{
  public:
    DATABASE* saved = nullptr;
    LEAGUE* league = nullptr;
    SUB_LEAGUE* east = nullptr;
    SUB_LEAGUE* west = nullptr;
    std::vector<TEAM*> east_teams; // division "North": 4 teams
    TEAM* lonely = nullptr;        // the only team of west's only division
    PLAYER* pitcher = nullptr;     // closer with a nickname, on east_teams[0]
    PLAYER* hitter = nullptr;      // switch-hitting shortstop without a nickname, no team
    CONTRACT_OFFER offer;
    FAKE_TEXT_GAME_HOOKS game_hooks;

    void SetUp() override
    {
        // The paths are registered before the DATABASE is built and removed after it is deleted,
        // so they are in place for its whole life.
        database_test_paths::register_database_test_paths();
        TEXT_TEST::SetUp();
        // Must be taken before db is overwritten, or TearDown would have nothing to restore.
        saved = db;
        db = new DATABASE("tokens.lg");
        db->world = new WORLD();
        db->world->date.set_date(15, 1, 2012);

        auto* nation = new NATION();
        nation->nation_id = 7;
        nation->name.assign("Freedonia");
        db->world->nations.add(nation);

        league = new LEAGUE();
        league->league_id = 100;
        league->name.assign("Northern League");
        league->abbr.assign("NL");
        // Refers to the nation above by its id 7, so change both numbers together.
        league->nation_id = 7;
        league->season_year = 2012;
        league->rules_schedule_games_per_team = 162;
        league->hitter_award_name.assign("Slugger Prize");
        league->pitcher_award_name.assign("");
        league->playoffs.max_round = 2;
        league->playoffs.round_names[0].assign("Semis");
        league->playoffs.round_names[1].assign("Final Series");
        db->world->leagues.add(league);

        // Both of east's divisions are filled before west is added, because add_division takes the
        // sub-league id from the last one added: east's teams get 0 and Fargo gets 1.
        east = add_sub_league("East", "E");
        add_division(east, "North", {{"Boston", "Beans", 10, 5}, {"Akron", "", 8, 7}, {"Canton", "Cats", 7, 8},
                                     {"Dover", "Ducks", 5, 10}});
        add_division(east, "South", {{"Erie", "Eels", 1, 1}});
        west = add_sub_league("W", "");
        lonely = add_division(west, "", {{"Fargo", "Flyers", 9, 9}})[0];
        lonely->record.pos = 1; // standings leave a team alone in its division as it is

        auto* park = new PARK();
        // The name itself holds a token, so a test can see what happens when an inserted name
        // brings one along.
        park->name.assign("Bean [%teamname] Yard");
        db->add_park(park);
        east_teams[0]->park_id = park->park_id;

        auto* injury = new INJURY();
        injury->name.assign("Torn Elbow Ligament");
        injury->description.assign("a tear in the elbow");
        db->add_injury(injury);

        pitcher = add_player("Joe", "Smith", "Flash", 1, ROLE_CLOSER, 1, 2);
        pitcher->assign_to_team(east_teams[0]->team_id, 0, 100);
        pitcher->injury_id = 1;
        pitcher->injury_left = 20;
        pitcher->age = 31;
        pitcher->pitching_ratings_misc.velocity = 12;
        hitter = add_player("Ann", "Lee", nullptr, 6, 0, 3, 1);

        // Two years that add up to 3,000,001, an odd total, so an average per year is not a whole
        // number.
        offer.set_salary(0, 1000000);
        offer.set_salary(1, 2000001);
        offer.years = 2;
    }

    void TearDown() override
    {
        // db still points at the test database while its destructor runs; the old pointer comes
        // back afterwards.
        delete db;
        db = saved;
        TEXT_TEST::TearDown();
        database_test_paths::remove_database_test_paths();
    }

    // One team of a division. The nickname may be an empty string, as for Akron. Wins and losses
    // must not both be 0, since the percentage would then be 0.0 / 0, which is not a number.
    struct TEAM_LINE
    {
        const char* name;
        const char* nickname;
        int16_t w;
        int16_t l;
    };

    SUB_LEAGUE* add_sub_league(const char* name, const char* abbr)
    {
        auto* sub = new SUB_LEAGUE();
        sub->name.assign(name);
        sub->abbr.assign(abbr);
        league->sub_leagues.add(sub);
        return sub;
    }

    // Returns the teams in the order of the lines. The teams join the sub-league that was added
    // last, so sub has to be that one.
    std::vector<TEAM*> add_division(SUB_LEAGUE* sub, const char* name, const std::vector<TEAM_LINE>& lines)
    {
        auto* division = new DIVISION();
        division->name.assign(name);
        std::vector<TEAM*> teams;
        for (const TEAM_LINE& line : lines)
        {
            auto* team = new TEAM(line.name, line.name, line.nickname);
            db->add_team(team, false);
            team->league_id = league->league_id;
            team->sub_league_id = league->sub_leagues.count - 1;
            team->level = 1;
            team->record.w = line.w;
            team->record.l = line.l;
            team->record.g = static_cast<int16_t>(line.w + line.l);
            team->record.pct = static_cast<double>(line.w) / (line.w + line.l);
            division->add_team_id(team->team_id);
            teams.push_back(team);
            // The division is added to sub after the loop, so the count is still 0 while east's
            // first division is being filled. Erie, in the second one, is therefore left out of
            // east_teams.
            if (sub == east && sub->divisions.count == 0)
                east_teams.push_back(team);
        }
        sub->divisions.add(division);
        return teams;
    }

    PLAYER* add_player(const char* first, const char* last, const char* nick, uint8_t position, uint8_t role,
                       int8_t bats, int8_t throws)
    {
        auto* player = new PLAYER();
        db->add_player(player);
        player->set_first_name(first, db);
        player->set_last_name(last, db);
        if (nick)
            player->set_nick_name(nick, db);
        player->position = position;
        player->role = role;
        player->bats = bats;
        player->throws = throws;
        return player;
    }

    using CONTEXT = std::vector<std::pair<const void*, TEXT_OBJECT_KIND>>;

    // The text a category of one text produces for the context (up to five objects).
    std::string produce(const std::string& text, const CONTEXT& objects = {})
    {
        // Each call starts over with an engine that holds just this text, so calls within one test
        // do not share categories or usage.
        reset_text_engine();
        g_text_engine = new TEXT_ENGINE();
        auto* category = new TEXT_CATEGORY();
        category->set_id(1);
        auto* object = new TEXT_OBJECT();
        object->id = 1;
        object->set_text(text.c_str());
        category->add_text(object);
        g_text_engine->add_category(category);
        g_text_engine->reset_text_usage();
        // Slots without an object stay null with the kind STRING_OBJECT, and objects after the
        // fifth are ignored. With two objects, o[2] to o[4] stay null.
        const void* o[5] = {};
        TEXT_OBJECT_KIND k[5] = {STRING_OBJECT, STRING_OBJECT, STRING_OBJECT, STRING_OBJECT, STRING_OBJECT};
        for (size_t i = 0; i < objects.size() && i < 5; ++i)
        {
            o[i] = objects[i].first;
            k[i] = objects[i].second;
        }
        return g_text_engine->get_text(1, o[0], k[0], o[1], k[1], o[2], k[2], o[3], k[3], o[4], k[4]).c_str();
    }
};
