/*
 * Checks the import of a previous league's folder by writing small binary files, running the
 * import on the creation database and looking at the objects it leaves there. The fixture holds a
 * LEAGUE_FOLDER that a test edits, mostly by patching bytes at fixed offsets; import() then writes
 * it to disk and returns the new league's id, or 0 with a message naming the step that failed.
 * Tests of accepted input search db_new through the fixture's lookup helpers. Tests of refused
 * input compare a byte dump of db_new from before with one from after. The table tests rebuild the
 * blank game for each case, since db_new is shared state that an earlier case would otherwise
 * fill.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data_io/creation/blank_game.h"
#include "data_io/previous_league/previous_league_files.h"
#include "data_io/previous_league/previous_league_import.h"
#include "model/database/database.h"
#include "model/database/person_name.h"
#include "model/database/player_award.h"
#include "model/database/record_buffer_device.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/data_io/previous_league/previous_league_writer.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace previous_league_import_test
{
namespace fs = std::filesystem;
using namespace previous_league_writer;

// Holds what the tests share: temporary folders, the recorded hooks and an editable copy of the
// small league. GoogleTest builds a new fixture for each test, so edits to files do not carry over
// from one test to the next; inside a table test the loop has to reset them itself.
class PreviousLeagueImport : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    std::string folder = kwel_test::make_temp_folder("vorn6");
    RECORDING_HOOKS hooks;
    LEAGUE_FOLDER files = LEAGUE_FOLDER::small_league();

    // The order matters: the database files and the $SAVEDGAMES variable are set up before
    // create_blank_game runs, and the test body needs the db_new it leaves behind. The ASSERT
    // stops a test whose database was not created before anything reads through the pointer.
    void SetUp() override
    {
        reset_random_generator();
        fs::copy(kwel_test::source_folder() + "/data/database", paths.custom + "/database",
                 fs::copy_options::recursive);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        create_blank_game();
        ASSERT_NE(db_new, nullptr);
    }
    // Undoes SetUp with the databases first, while the path variable and the registered paths
    // still exist, and resets the random generator so the next test does not depend on how many
    // numbers this one drew.
    void TearDown() override
    {
        reset_databases();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
        reset_random_generator();
    }
    // Writes the current state of files and runs the import on db_new. It does not reset the
    // database, so two calls in a row add two leagues. The message is optional, for tests that
    // only need the id.
    int32_t import(std::string* message = nullptr)
    {
        // The folder is emptied first because a write can leave a file out: with write_retired
        // false, a retired.dat from an earlier call would otherwise still be there and be
        // imported.
        fs::remove_all(folder);
        fs::create_directories(folder);
        files.write(folder);
        std::string text;
        const int32_t id = run_previous_league_import(kwel_test::folder_at(folder), db_new, &text);
        if (message != nullptr)
            *message = text;
        return id;
    }
    // The creation database as its records write it (for "nothing changed" checks).
    static std::string dump(DATABASE* d)
    {
        RECORD_BUFFER_DEVICE device;
        d->world->put_to_data_device(&device);
        // The counts go in ahead of the records, so an added or lost entry shows in the dump by
        // itself, and the bytes of one list cannot pass for those of the next.
        for (PTRARRAY* list : {&d->teams, &d->players, &d->parks, &d->names, &d->world->scheduled_games})
            device.write_long(static_cast<uint32_t>(list->count));
        for (int32_t i = 0; i < d->teams.count; ++i)
            static_cast<TEAM*>(d->teams.items[i])->put_to_data_device(&device);
        for (int32_t i = 0; i < d->players.count; ++i)
            static_cast<PLAYER*>(d->players.items[i])->put_to_data_device(&device);
        for (int32_t i = 0; i < d->parks.count; ++i)
            static_cast<PARK*>(d->parks.items[i])->put_to_data_device(&device);
        for (int32_t i = 0; i < d->names.count; ++i)
            static_cast<PERSON_NAME*>(d->names.items[i])->put_to_data_device(&device);
        // The active list adds only its count, as the players themselves are already written
        // above.
        device.write_long(static_cast<uint32_t>(d->active_players.count));
        // The size is passed along because the data is binary: built from the pointer alone, the
        // string would end at the first zero byte.
        return std::string(reinterpret_cast<const char*>(device.get_data()), static_cast<size_t>(device.get_size()));
    }
    // Gives the league's teams in database order, leaving out deleted ones. The tests index the
    // result by the order of the folder's teams, so [0] is the first team there.
    std::vector<TEAM*> teams_of(int32_t id) const
    {
        std::vector<TEAM*> out;
        for (int32_t i = 0; i < db_new->teams.count; ++i)
            if (auto* t = static_cast<TEAM*>(db_new->teams.items[i]); t != nullptr && !t->deleted && t->league_id == id)
                out.push_back(t);
        return out;
    }
    // Returns the first undeleted player with this last name, or nullptr. After two imports of the
    // small league the names occur twice and the earlier player is found, so a test must use a
    // unique name or reset the database first.
    PLAYER* player_named(const char* last) const
    {
        for (int32_t i = 0; i < db_new->players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(db_new->players.items[i]);
                p != nullptr && !p->is_deleted() && std::string(p->get_last_name()) == last)
                return p;
        return nullptr;
    }
    // Filters like teams_of, by league and without deleted games, so games of a league imported
    // earlier do not count.
    std::vector<SCHEDULED_GAME*> games_of(int32_t id) const
    {
        std::vector<SCHEDULED_GAME*> out;
        for (int32_t i = 0; i < db_new->world->scheduled_games.count; ++i)
            if (auto* g = static_cast<SCHEDULED_GAME*>(db_new->world->scheduled_games.items[i]);
                g != nullptr && !g->deleted && g->league_id == id)
                out.push_back(g);
        return out;
    }
};

TEST_F(PreviousLeagueImport, BuildsTheLeagueItsTeamsParksPlayersAndSchedule)
{
    std::string message;
    // The steps are compared as a difference, so those the hooks recorded before the import do not
    // matter.
    const int32_t steps_before = hooks.progress_steps;
    const int32_t id = import(&message);
    ASSERT_EQ(message, "Import Complete!");
    // 100 is the id a first import gets in a blank game. The later tests rely on it, among them
    // the one that expects get_league(100) to be null after a failure.
    ASSERT_EQ(id, 100);
    LEAGUE* league = db_new->get_league(id);
    ASSERT_NE(league, nullptr);
    EXPECT_STREQ(league->name.c_str(), "Old Time League");
    EXPECT_STREQ(league->abbr.c_str(), "IPL");
    EXPECT_TRUE(league->was_vorn6);
    EXPECT_FALSE(league->was_65);
    EXPECT_EQ(db_new->world->start_year, 2005);
    EXPECT_EQ(league->season_year, 2005);
    EXPECT_EQ(league->start_date.get_day(), 5);
    EXPECT_EQ(league->start_date.get_month(), 4);
    EXPECT_EQ(league->rules_schedule_games_per_team, 162);
    EXPECT_EQ(league->rules_amateur_draft_rounds, 20);
    EXPECT_EQ(league->rules_dfa_period_length, 7);
    EXPECT_EQ(league->rules_waiver_period_length, 3);
    EXPECT_DOUBLE_EQ(league->player_creation_modifier_contact, 1.1);
    EXPECT_DOUBLE_EQ(league->league_totals_babip, 0.295);
    EXPECT_STREQ(league->hitter_award_name.c_str(), "Best Hitter");
    EXPECT_STREQ(league->playoffs.round_names[1].c_str(), "Finals");
    ASSERT_EQ(league->sub_leagues.count, 2);
    auto* east = static_cast<SUB_LEAGUE*>(league->sub_leagues.items[0]);
    EXPECT_STREQ(east->name.c_str(), "Eastern");
    EXPECT_STREQ(east->abbr.c_str(), "EL");
    EXPECT_TRUE(east->designated_hitter);
    ASSERT_EQ(east->divisions.count, 1);
    EXPECT_STREQ(static_cast<DIVISION*>(east->divisions.items[0])->name.c_str(), "Eastern Division");

    const std::vector<TEAM*> teams = teams_of(id);
    ASSERT_EQ(teams.size(), 4u);
    EXPECT_STREQ(teams[0]->name.c_str(), "Avalon");
    EXPECT_STREQ(teams[0]->nickname.c_str(), "Anchors");
    EXPECT_STREQ(teams[2]->abbr.c_str(), "CC");
    EXPECT_EQ(teams[2]->sub_league_id, 1);
    EXPECT_EQ(teams[0]->finances.fan_loyalty, 10);
    // The budget is expected as the sum of two amounts, 7000000 in all, so an import that took
    // over only one of them would fail here.
    EXPECT_EQ(teams[0]->finances.budget, 5000000 + 2000000);
    EXPECT_EQ(teams[0]->finances.media_contract, 1500000);
    EXPECT_EQ(teams[0]->finances.media_contract_expires, 2008);
    EXPECT_EQ(teams[0]->finances.fan_interest, 60);
    EXPECT_EQ(teams[0]->pitching_staff.rotation_size, 5);
    const PARK* harbor = db_new->get_park(teams[0]->park_id);
    const PARK* mill = db_new->get_park(teams[1]->park_id);
    ASSERT_NE(harbor, nullptr);
    ASSERT_NE(mill, nullptr);
    EXPECT_STREQ(harbor->name.c_str(), "Harbor Field");
    EXPECT_STREQ(mill->name.c_str(), "Mill Stadium");
    // Two teams that play in the same park must share one park object, not get a copy each.
    EXPECT_EQ(teams[2]->park_id, teams[0]->park_id);
    EXPECT_DOUBLE_EQ(harbor->hr, 1.05);
    EXPECT_EQ(harbor->distances[6], 390);
    EXPECT_EQ(mill->capacity, 31000);
    EXPECT_TRUE(mill->turf);

    // Players 1 and 2 on the first team, the first active; the retired one on no team.
    int32_t on_rosters = 0;
    for (TEAM* t : teams)
    {
        // A roster entry is a player id and 0 marks an empty slot, so adding up the comparisons
        // counts the filled slots. Four teams with two players each give the 8 checked after the
        // loop.
        int32_t roster = 0, active = 0;
        for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
        {
            roster += t->roster[i] != 0;
            active += t->active_roster[i] != 0;
        }
        EXPECT_EQ(roster, 2) << t->name.c_str();
        EXPECT_EQ(active, 1) << t->name.c_str();
        on_rosters += roster;
        PLAYER* first = db_new->get_player(t->roster[0]);
        ASSERT_NE(first, nullptr);
        // The link must hold both ways: the team lists the player's id and the player carries the
        // team's id.
        EXPECT_EQ(first->team_id, t->team_id);
        EXPECT_EQ(first->is_active, 1);
        EXPECT_EQ(first->position, 1);
        EXPECT_EQ(first->role, 11);
    }
    EXPECT_EQ(on_rosters, 8);
    PLAYER* old = player_named("Oldtimer");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->retired, 1);
    EXPECT_EQ(old->team_id, 0);
    // Views the list's items as PLAYER pointers so that std::count can compare them with old. The
    // cast goes through void* because static_cast does not convert directly between unrelated
    // pointer types.
    EXPECT_EQ(std::count(static_cast<PLAYER**>(static_cast<void*>(db_new->active_players.items)),
                         static_cast<PLAYER**>(static_cast<void*>(db_new->active_players.items)) +
                             db_new->active_players.count,
                         old),
              0)
        << "a retired player stays off the active list";
    PLAYER* anchor = player_named("Anch1");
    ASSERT_NE(anchor, nullptr);
    ASSERT_EQ(anchor->yearly_batting_records.count, 1);
    auto* line = static_cast<BASIC_BATTING_STATS*>(anchor->yearly_batting_records.items[0]);
    // The statistics line must point to the team by its id in this database, which the import
    // finds from the team text in the line; the conversion table below covers odd spellings of
    // that text.
    EXPECT_EQ(line->team_id, teams[0]->team_id);
    EXPECT_EQ(line->hr, 12);
    EXPECT_EQ(line->pa, 400);

    const std::vector<SCHEDULED_GAME*> games = games_of(id);
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0]->home_team, teams[1]->team_id);
    EXPECT_EQ(games[0]->away_team, teams[0]->team_id);
    EXPECT_EQ(games[0]->time, 1905);
    EXPECT_EQ(games[1]->time, 1205);
    // The third game falls on April 6, one day after the league's start date of April 5, which
    // shows that games are dated by their own day and not all by the opening.
    EXPECT_EQ(games[2]->day, 6);
    EXPECT_EQ(games[2]->month, 4);
    EXPECT_EQ(games[2]->year, 2005);
    EXPECT_EQ(hooks.progress_steps - steps_before, 6);
}

// The date cases give the range the import accepts. 102 is 7 days after the opening day, which
// puts that day at 95, April 5 in 2005. So 95 to 102 pass, while 94 and 103 are refused.
TEST_F(PreviousLeagueImport, StructureRulesAsOneTable)
{
    // One row changes one thing in an otherwise valid league. A row whose check is null only tests
    // whether the import accepts the file; a refused row has no league to check.
    struct CASE
    {
        const char* what;
        void (*change)(LEAGUE_FOLDER&);
        bool accepted;
        void (*check)(const LEAGUE*, const WORLD*);
    } cases[] = {
        {"on the opening day", [](LEAGUE_FOLDER&) {}, true, nullptr},
        {"7 days after it", [](LEAGUE_FOLDER& f) { put_u16(f.league, 26, 102); }, true, nullptr},
        {"8 days after it", [](LEAGUE_FOLDER& f) { put_u16(f.league, 26, 103); }, false, nullptr},
        {"a day before it", [](LEAGUE_FOLDER& f) { put_u16(f.league, 26, 94); }, false, nullptr},
        {"online without password", [](LEAGUE_FOLDER& f) { put_u8(f.league, 56, 1); }, true,
         [](const LEAGUE*, const WORLD* w) { EXPECT_EQ(w->online_league_mode, 1); }},
        {"online with password",
         [](LEAGUE_FOLDER& f)
         {
             // Only the two together are refused: the rows around this one show that online mode
             // without a password passes, and that a password without online mode passes and
             // leaves the mode at 0.
             put_u8(f.league, 56, 1);
             put_text(f.league, 292, "secret");
         },
         false, nullptr},
        {"a password alone", [](LEAGUE_FOLDER& f) { put_text(f.league, 292, "secret"); }, true,
         [](const LEAGUE*, const WORLD* w) { EXPECT_EQ(w->online_league_mode, 0); }},
        {"draft rounds 101", [](LEAGUE_FOLDER& f) { put_i32(f.league, 1444, 101); }, true,
         [](const LEAGUE* l, const WORLD*)
         {
             // A value over the limit falls back to the default of 10 and is not cut down to 100,
             // while 100 itself is kept. The number is held in the league's rules and in its
             // draft, and both must agree.
             EXPECT_EQ(l->rules_amateur_draft_rounds, 10);
             EXPECT_EQ(l->draft.rounds, 10);
         }},
        {"draft rounds 100", [](LEAGUE_FOLDER& f) { put_i32(f.league, 1444, 100); }, true,
         [](const LEAGUE* l, const WORLD*) { EXPECT_EQ(l->rules_amateur_draft_rounds, 100); }},
        {"DFA 0", [](LEAGUE_FOLDER& f) { put_u8(f.league, 1567, 0); }, true,
         [](const LEAGUE* l, const WORLD*) { EXPECT_EQ(l->rules_dfa_period_length, 10); }},
        {"version 6.5", [](LEAGUE_FOLDER& f) { put_f64(f.league, 1576, 6.5); }, true,
         [](const LEAGUE* l, const WORLD*) { EXPECT_TRUE(l->was_65); }},
        {"no waivers", [](LEAGUE_FOLDER& f) { put_u8(f.league, 1513, 0); }, true,
         [](const LEAGUE* l, const WORLD*) { EXPECT_EQ(l->rules_waiver_period_length, 0); }},
        {"sub-league count 200", [](LEAGUE_FOLDER& f) { put_u16(f.league, 44, 200); }, true,
         [](const LEAGUE* l, const WORLD*) { EXPECT_EQ(l->sub_leagues.count, 2); }},
        {"division count 200", [](LEAGUE_FOLDER& f) { put_u8(f.league, 522 + 170, 200); }, true,
         [](const LEAGUE* l, const WORLD*)
         { EXPECT_EQ(static_cast<SUB_LEAGUE*>(l->sub_leagues.items[0])->divisions.count, 4); }},
        {"negative sub-league count", [](LEAGUE_FOLDER& f) { put_u16(f.league, 44, 0xFFFF); }, false, nullptr},
    };
    // The count rows at the end of the table differ in outcome. A sub-league count of 200 still
    // gives 2 and a division count of 200 gives 4, but 0xFFFF, which is -1 as a signed 16-bit
    // number, fails the import.
    for (const CASE& c : cases)
    {
        reset_databases();
        create_blank_game();
        // Taken after the blank game is made and before the import, so the later comparison shows
        // only what the import did.
        const std::string before = dump(db_new);
        files = LEAGUE_FOLDER::small_league();
        c.change(files);
        std::string message;
        const int32_t id = import(&message);
        EXPECT_EQ(id != 0, c.accepted) << c.what << ": " << message;
        if (!c.accepted)
        {
            EXPECT_EQ(message, PREVIOUS_LEAGUE_STRUCTURE_FAILED) << c.what;
            // Compares inside EXPECT_TRUE so that a mismatch does not print two long binary
            // strings.
            EXPECT_TRUE(dump(db_new) == before) << c.what;
        }
        else if (c.check != nullptr)
            c.check(db_new->get_league(id), db_new->world);
    }
}

// The same folder imported twice gives two separate leagues. The second must take the next id and
// get four teams of its own, not reuse or replace those of the first.
TEST_F(PreviousLeagueImport, TwoLeaguesTakeTheNextFreeIds)
{
    EXPECT_EQ(import(), 100);
    EXPECT_EQ(import(), 101);
    EXPECT_EQ(teams_of(101).size(), 4u);
}

// The files' numbers link one import only: a player of the first folder that no team
// named keeps his number only until that import ends, so the second folder's player of
// the same number is the one its team gets.
TEST_F(PreviousLeagueImport, NumbersOfOneImportNeverPlaceThePlayersOfAnother)
{
    PLAYER_SPEC spare;
    spare.last = "Spare";
    files.players.push_back(LEAGUE_FOLDER::player_record(spare)); // number 9, on no list
    const int32_t first = import();
    ASSERT_EQ(first, 100);
    PLAYER* unplaced = player_named("Spare");
    ASSERT_NE(unplaced, nullptr);
    EXPECT_EQ(unplaced->team_id, 0);

    // Starts again from the plain folder, so Spare is not in the second one and number 9 there can
    // only mean Newcomer. The database is not reset, as the point is what the first import left in
    // it.
    files = LEAGUE_FOLDER::small_league();
    PLAYER_SPEC newcomer;
    newcomer.last = "Newcomer";
    files.players.push_back(LEAGUE_FOLDER::player_record(newcomer)); // number 9 again
    // Puts number 9 in the third place of the first team's player list. The small league fills the
    // first two, so the player is looked for at roster[2].
    put_u16(files.teams[0], 2026, 9);
    const int32_t second = import();
    ASSERT_EQ(second, 101);
    const std::vector<TEAM*> teams = teams_of(second);
    ASSERT_EQ(teams.size(), 4u);
    PLAYER* third = db_new->get_player(teams[0]->roster[2]);
    ASSERT_NE(third, nullptr);
    EXPECT_STREQ(third->get_last_name(), "Newcomer");
    EXPECT_EQ(unplaced->team_id, 0) << "the first folder's spare player stays unsigned";

    // The links are made: no object keeps a number of the files.
    for (int32_t i = 0; i < db_new->players.count; ++i)
        EXPECT_EQ(static_cast<PLAYER*>(db_new->players.items[i])->import_player_number, 0);
    // Covers the teams of both imports, as a number left over from either could be matched by a
    // later one.
    for (int32_t i = 0; i < db_new->teams.count; ++i)
    {
        const auto* t = static_cast<const TEAM*>(db_new->teams.items[i]);
        EXPECT_EQ(t->import_team_number, 0);
        EXPECT_EQ(t->import_park_number, 0);
    }
}

// A failed import finds the players it made in the slots of deleted players too.
TEST_F(PreviousLeagueImport, AFailedImportEmptiesTheDeletedPlayersSlotsItFilled)
{
    // Gives the database three players of its own. Deleting 1 and 2 leaves two slots for the
    // import to fill again, while 3 stays as a player the clean-up must not touch.
    for (int32_t i = 0; i < 3; ++i)
        ASSERT_NE(db_new->add_player(new PLAYER()), 0);
    db_new->delete_player(db_new->get_player(1));
    db_new->delete_player(db_new->get_player(2));
    // Both counts are taken after the deletions, because that is the state a failed import has to
    // restore.
    const int32_t players = db_new->players.count;
    const int32_t active = db_new->active_players.count;
    // One byte less makes the schedule step fail, at a point where the players have already been
    // made and need to be taken out again.
    files.schedule.resize(files.schedule.size() - 1);
    std::string message;
    EXPECT_EQ(import(&message), 0);
    EXPECT_EQ(message, PREVIOUS_LEAGUE_SCHEDULE_FAILED);
    // The count alone would not prove the clean-up: players put into slots 1 and 2 leave it as it
    // was. That is why the two slots are also checked one by one.
    EXPECT_EQ(db_new->players.count, players);
    EXPECT_EQ(db_new->active_players.count, active);
    for (int32_t id : {1, 2})
        EXPECT_TRUE(db_new->get_player(id)->is_deleted()) << "slot " << id;
    EXPECT_FALSE(db_new->get_player(3)->is_deleted());
    EXPECT_EQ(player_named("Anch0"), nullptr);
}

// A slot that names no valid pair of teams is passed over and the import still succeeds. The three
// expected games are the small league's own, so none of the added ones came through.
TEST_F(PreviousLeagueImport, ScheduleSlotsWithoutBothTeamsAreSkipped)
{
    files.add_game(3, 0, 1, 9, 7, 4, 2005, 0); // no team 9
    files.add_game(3, 1, 0, 2, 7, 4, 2005, 0); // home 0: empty even with an away team
    files.add_game(3, 2, 0xFF, 2, 7, 4, 2005, 0); // home -1
    const int32_t id = import();
    ASSERT_NE(id, 0);
    EXPECT_EQ(games_of(id).size(), 3u);
}

// Each row breaks the input of one step and names the message of that step. The count rows claim
// more records than the file holds: the small league has 8 players, so 9 runs one past the end.
// Negative counts must fail in the same way.
TEST_F(PreviousLeagueImport, AFailedImportTakesOutWhatTheEarlierStepsMade)
{
    struct CASE
    {
        const char* what;
        void (*change)(LEAGUE_FOLDER&);
        const char* message;
    } cases[] = {
        {"a team-number gap", [](LEAGUE_FOLDER& f) { put_u8(f.league, 522 + 129, 9); },
         PREVIOUS_LEAGUE_TEAMS_FAILED},
        {"a number placed twice", [](LEAGUE_FOLDER& f) { put_u8(f.league, 522 + 129, 1); },
         PREVIOUS_LEAGUE_TEAMS_FAILED},
        {"a team record missing", [](LEAGUE_FOLDER& f) { f.teams.pop_back(); }, PREVIOUS_LEAGUE_TEAMS_FAILED},
        {"teams2 cut short", [](LEAGUE_FOLDER& f) { f.teams2.pop_back(); }, PREVIOUS_LEAGUE_TEAMS_FAILED},
        {"players past the end", [](LEAGUE_FOLDER& f) { f.player_count = 9; }, PREVIOUS_LEAGUE_PLAYERS_FAILED},
        {"a negative player count", [](LEAGUE_FOLDER& f) { f.player_count = -5; },
         PREVIOUS_LEAGUE_PLAYERS_FAILED},
        {"retired past the end", [](LEAGUE_FOLDER& f) { f.retired_count = 2; }, PREVIOUS_LEAGUE_PLAYERS_FAILED},
        {"parks past the end", [](LEAGUE_FOLDER& f) { f.park_count = 200; }, PREVIOUS_LEAGUE_PARKS_FAILED},
        {"a negative park count", [](LEAGUE_FOLDER& f) { f.park_count = -1000; }, PREVIOUS_LEAGUE_PARKS_FAILED},
        {"a schedule day missing", [](LEAGUE_FOLDER& f) { f.schedule.resize(f.schedule.size() - 1); },
         PREVIOUS_LEAGUE_SCHEDULE_FAILED},
    };
    for (const CASE& c : cases)
    {
        reset_databases();
        create_blank_game();
        // Something of the user's that must survive: a standard league's players.
        const std::string before = dump(db_new);
        // A successful import sets the world's start year to 2005, so a failed one must put the
        // old year back.
        const int32_t start_year = db_new->world->start_year;
        files = LEAGUE_FOLDER::small_league();
        c.change(files);
        std::string message;
        EXPECT_EQ(import(&message), 0) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
        EXPECT_EQ(db_new->get_league(100), nullptr) << c.what;
        EXPECT_EQ(db_new->world->start_year, start_year) << c.what;
        EXPECT_TRUE(dump(db_new) == before) << c.what << ": the creation database changed";
    }
}

// Cuts one file at a time at many lengths and expects the message of the step that reads it. The
// database is not reset between cuts, so anything a failed import left behind would pile up and
// show in the single comparison at the end.
TEST_F(PreviousLeagueImport, EveryFileCutShortFailsItsStepAndChangesNothing)
{
    const std::string before = dump(db_new);
    const std::map<std::string, std::string> whole = files.files();
    const std::map<std::string, const char*> message_of = {
        {"league.dat", PREVIOUS_LEAGUE_STRUCTURE_FAILED}, {"teams.dat", PREVIOUS_LEAGUE_TEAMS_FAILED},
        {"teams2.dat", PREVIOUS_LEAGUE_TEAMS_FAILED},     {"players.dat", PREVIOUS_LEAGUE_PLAYERS_FAILED},
        {"retired.dat", PREVIOUS_LEAGUE_PLAYERS_FAILED},  {"park.dat", PREVIOUS_LEAGUE_PARKS_FAILED},
        {"schedule.dat", PREVIOUS_LEAGUE_SCHEDULE_FAILED}};
    // Writes the folder directly and not through import(), which would write all files whole again
    // and undo the cut.
    fs::create_directories(folder);
    for (const auto& [name, content] : whole)
        kwel_test::write_file(folder + "/" + name, content);
    int32_t cuts = 0;
    for (const auto& [name, bytes] : whole)
    {
        // Every 20th offset of the head and of the last record (what a cut can land in
        // differently), and every record boundary with its neighbours.
        std::vector<size_t> offsets;
        // Offset 0 is among these, so an empty file has to fail as well. For retired.dat this
        // differs from a missing file, which the next test accepts.
        for (size_t at = 0; at < std::min<size_t>(bytes.size(), 1700); at += 20)
            offsets.push_back(at);
        // Covers the last 1000 bytes, or the whole file if it is no longer than that.
        for (size_t at = bytes.size() > 1000 ? bytes.size() - 1000 : 0; at < bytes.size(); at += 20)
            offsets.push_back(at);
        // players.dat and retired.dat share one record layout and take the last branch.
        const size_t record = name == "league.dat"     ? 1616
                              : name == "teams.dat"    ? PREVIOUS_TEAM_RECORD
                              : name == "teams2.dat"   ? PREVIOUS_TEAM2_RECORD
                              : name == "park.dat"     ? PREVIOUS_PARK_RECORD
                              : name == "schedule.dat" ? PREVIOUS_SCHEDULE_DAY
                                                       : PREVIOUS_PLAYER_RECORD;
        const size_t records = bytes.size() / record;
        // Limits the boundaries to the first three records and those near the end: with 8 records,
        // k is 1 to 3 and 5 to 8. An offset equal to the file's size is dropped below, because it
        // would cut nothing off and the import would succeed.
        for (size_t k = 1; k <= records; ++k)
            if (k <= 3 || k + 3 >= records)
                for (const size_t near : {k * record - 1, k * record, k * record + 1})
                    if (near < bytes.size())
                        offsets.push_back(near);
        // The ranges overlap, and std::unique removes only neighbouring duplicates, so the offsets
        // must be sorted first.
        std::sort(offsets.begin(), offsets.end());
        offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
        for (const size_t cut : offsets)
        {
            kwel_test::write_file(folder + "/" + name, bytes.substr(0, cut));
            std::string message;
            const int32_t id = run_previous_league_import(kwel_test::folder_at(folder), db_new, &message);
            ASSERT_EQ(id, 0) << name << " cut at " << cut;
            ASSERT_EQ(message, message_of.at(name)) << name << " cut at " << cut;
            ++cuts;
        }
        // Makes the file whole again before the next one is cut; otherwise the import could fail
        // at this file and report the wrong step.
        kwel_test::write_file(folder + "/" + name, bytes);
    }
    // Guards against a loop that tests next to nothing, for example because the files came out
    // empty.
    EXPECT_GT(cuts, 500);
    EXPECT_TRUE(dump(db_new) == before);
}

TEST_F(PreviousLeagueImport, MissingRetiredFileIsNoFailure)
{
    files.write_retired = false;
    const int32_t id = import();
    ASSERT_NE(id, 0);
    EXPECT_EQ(player_named("Oldtimer"), nullptr);
}

// Each row patches the raw record of one player and checks the field converted from it. The height
// row shows the unit change: 6 ft 1 in is 73 inches, times 2.54 is 185.42, stored as 185. A nation
// the database does not know becomes The United States.
TEST_F(PreviousLeagueImport, PlayerConversionsAsOneTable)
{
    struct CASE
    {
        const char* what;
        void (*change)(BYTES&);
        void (*check)(const PLAYER*);
    } cases[] = {
        {"6 ft 1 in", [](BYTES&) {}, [](const PLAYER* p) { EXPECT_EQ(p->height, 185); }},
        {"birth day 0 and month 13",
         [](BYTES& r)
         {
             // A day or month out of range becomes 1 and is not moved to the nearest valid value:
             // month 13 gives 1, not 12, and day 32 in the next row gives 1, not 31.
             put_u16(r, 1884, 0);
             put_u16(r, 1886, 13);
         },
         [](const PLAYER* p)
         {
             EXPECT_EQ(p->date_of_birth.get_day(), 1);
             EXPECT_EQ(p->date_of_birth.get_month(), 1);
         }},
        {"birth day 32", [](BYTES& r) { put_u16(r, 1884, 32); },
         [](const PLAYER* p) { EXPECT_EQ(p->date_of_birth.get_day(), 1); }},
        {"a 12-year contract",
         [](BYTES& r)
         {
             put_u8(r, 11465, 1);
             put_i32(r, 11468, 12);
             put_i32(r, 11472, 500000);
         },
         [](const PLAYER* p)
         {
             // The length is kept at 12, and the one salary in the record is repeated over the
             // contract's years; salary0 and salary9 are checked as samples. The contract's season
             // is the league's year.
             EXPECT_EQ(p->contract.years, 12);
             EXPECT_EQ(p->contract.salary0, 500000);
             EXPECT_EQ(p->contract.salary9, 500000);
             EXPECT_EQ(p->contract.season_year, 2005);
         }},
        {"Hall of Fame: the last line decides",
         [](BYTES& r)
         {
             // Sets the years of two statistics lines, which lie 64 bytes apart. The induction
             // year is one more than that of the last line, 1975 + 1 = 1976, although the line
             // before it has the later year 1980.
             put_u8(r, 11517, 1);
             put_u16(r, 4164 + 24, 1980);
             put_u16(r, 4164 + 64 + 24, 1975);
         },
         [](const PLAYER* p) { EXPECT_EQ(p->inducted, 1976); }},
        {"outfield arm 10 of an outfielder",
         [](BYTES& r)
         {
             // The same arm value of 10 converts differently by fielding position: 50 for this
             // outfielder, but 20 for the catcher in the next row.
             put_u8(r, 15364 + 7, 60);
             put_u8(r, 15373, 10);
         },
         [](const PLAYER* p) { EXPECT_EQ(p->fielding_ratings.outfield_arm, 50); }},
        {"outfield arm 10 of a catcher",
         [](BYTES& r)
         {
             put_u16(r, 1876, 2);
             put_u8(r, 15364 + 2, 0);
             put_u8(r, 15364 + 1, 60);
             put_u8(r, 15373, 10);
         },
         [](const PLAYER* p)
         {
             EXPECT_EQ(p->fielding_ratings.outfield_arm, 20);
             EXPECT_EQ(p->fielding_experience[2], 200);
         }},
        {"plate appearances 0",
         [](BYTES& r)
         {
             // With the stored number at 0 the import works out the plate appearances itself. The
             // three values set here add up to 40 + 5 + 3 = 48, the amount by which the expected
             // 448 exceeds 400.
             put_u16(r, 4164 + 22, 0);
             put_u8(r, 4164 + 36, 40);
             put_u8(r, 4164 + 52, 5);
             put_u8(r, 4164 + 51, 3);
         },
         [](const PLAYER* p)
         { EXPECT_EQ(static_cast<BASIC_BATTING_STATS*>(p->yearly_batting_records.items[0])->pa, 448); }},
        {"team text with blanks and a nickname", [](BYTES& r) { put_text(r, 4164 + 38, " BB  Bears"); },
         [](const PLAYER* p)
         {
             // The leading blank is skipped and the text ends at the next one, so BB is matched as
             // the abbreviation and the nickname after it is ignored.
             const auto* line = static_cast<BASIC_BATTING_STATS*>(p->yearly_batting_records.items[0]);
             EXPECT_NE(line->team_id, 0);
             EXPECT_STREQ(db_new->get_team(line->team_id)->abbr.c_str(), "BB");
         }},
        {"hitter and rookie award",
         [](BYTES& r)
         {
             put_u8(r, 4164 + 53, 1);
             put_u8(r, 4164 + 54, 1);
         },
         [](const PLAYER* p)
         {
             // This ASSERT returns from the lambda only, which is enough to keep the lines below
             // from reading awards that are not there.
             ASSERT_EQ(p->awards.count, 2);
             const auto* first = static_cast<PLAYER_AWARD*>(p->awards.items[0]);
             EXPECT_EQ(first->award_id, 5);
             EXPECT_EQ(first->year, 2004);
             EXPECT_EQ(first->month, 12);
             EXPECT_EQ(static_cast<PLAYER_AWARD*>(p->awards.items[1])->award_id, 6);
         }},
        {"a nation the world lacks", [](BYTES& r) { put_text(r, 11608, "Atlantis"); },
         [](const PLAYER* p)
         { EXPECT_EQ(p->nation_id, db_new->find_nation_id(KWEL_STRING("The United States"))); }},
        {"Cuba is Hispanic", [](BYTES& r) { put_text(r, 11608, "Cuba"); },
         [](const PLAYER* p) { EXPECT_EQ(p->ethnicity, 5); }},
        {"left-handed switch hitter",
         [](BYTES& r)
         {
             put_u8(r, 1872, 'S');
             put_u8(r, 1873, 'L');
         },
         [](const PLAYER* p)
         {
             EXPECT_EQ(p->bats, 3);
             EXPECT_EQ(p->throws, 2);
         }},
    };
    for (const CASE& c : cases)
    {
        // Without the reset, player_named would find the Bear1 of the first case, as it returns
        // the earliest match, and the later checks would look at the wrong player.
        reset_databases();
        create_blank_game();
        files = LEAGUE_FOLDER::small_league();
        // The second player of the second team ("Bear1", number 4).
        c.change(files.players[3]);
        ASSERT_NE(import(), 0) << c.what;
        const PLAYER* p = player_named("Bear1");
        ASSERT_NE(p, nullptr) << c.what;
        // The checks do not print the case's name themselves, so the trace adds it to any failure
        // inside them.
        SCOPED_TRACE(c.what);
        c.check(p);
    }
}

TEST_F(PreviousLeagueImport, DeletedRecordsGiveNoPlayerAndLeaveTheirPlaceEmpty)
{
    // The same byte is set in both files with opposite results: in players.dat it keeps the record
    // from becoming a player, in retired.dat it has no effect.
    put_u8(files.players[0], 11516, 1);
    put_u8(files.retired[0], 11516, 1); // a retired.dat record is always imported
    const int32_t id = import();
    ASSERT_NE(id, 0);
    EXPECT_EQ(player_named("Anch0"), nullptr);
    EXPECT_NE(player_named("Oldtimer"), nullptr);
    const TEAM* first = teams_of(id)[0];
    // The roster closes up: the team's second player takes slot 0 and the empty slot is the one
    // after him.
    EXPECT_STREQ(db_new->get_player(first->roster[0])->get_last_name(), "Anch1");
    EXPECT_EQ(first->roster[1], 0);
}

TEST_F(PreviousLeagueImport, ContactRatingFollowsTheEarlierScaleAroundFifty)
{
    // Contact 49 and 50 sit on the two branches of the average; each gives what its
    // average gives when handed to the rating conversion directly.
    PLAYER player;
    PREVIOUS_RECORD record(PREVIOUS_PLAYER_RECORD);
    for (const int32_t contact : {49, 50})
    {
        // Only the first value, contact, changes. The other four stay at 50, so the rates further
        // down, apart from average and hits, are the same for both passes.
        const uint8_t bytes[5] = {static_cast<uint8_t>(contact), 50, 50, 50, 50};
        BATTING_RATINGS converted;
        convert_previous_batting_ratings(&player, bytes, &converted, record, false);
        BATTING_RATES rates;
        // Contact 49 gives 49 / 0.54 + 55, about 145.7 hits in 550 at-bats or an average of .265;
        // contact 50 gives 148 hits or .269. The 148.0 keeps the division in floating point, as
        // 148 / 550 in integers would be 0.
        rates.average = contact == 49 ? (49 / 0.54 + 55) / 550 : 148.0 / 550;
        rates.hits = rates.average * 550;
        rates.doubles = round_to_long(50 / 1.9);
        rates.home_runs = 16;
        rates.walks = 55;
        rates.strikeouts = 110;
        rates.at_bats = 550;
        BATTING_RATINGS expected;
        PLAYER::batting_rates_to_ratings(&rates, &expected);
        EXPECT_EQ(converted.contact, expected.contact) << contact;
        EXPECT_EQ(converted.babip, expected.babip) << contact;
    }
    const uint8_t low[5] = {49, 50, 50, 50, 50}, high[5] = {50, 50, 50, 50, 50};
    BATTING_RATINGS a, b;
    convert_previous_batting_ratings(&player, low, &a, record, false);
    convert_previous_batting_ratings(&player, high, &b, record, false);
    // The change of branch must not make the better contact value come out worse. Equal ratings
    // are allowed, since the two averages lie close together.
    EXPECT_LE(a.contact, b.contact);
}
} // namespace previous_league_import_test
