/*
 * Builds small PLAYER objects by hand, runs one operation on them and compares the outcome with
 * values written in the tests or worked out beside them. Tests that depend on leagues, teams or
 * the world date run on a fixture that fills the global database before the test and clears it
 * afterwards; the remapping and park-factor tests work on local objects alone. Helpers build a
 * known state and flatten it into a vector, so that a whole player can be compared at once,
 * position by position. Table-driven tests start a case from a fixed baseline and then apply what
 * that case changes. The streak tests go further and run two ways of updating side by side,
 * demanding equal lists and equal answers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/database/database.h"
#include "model/players/individual_batting_stats.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/players/player.h"
#include "model/database/player_award.h"
#include "model/database/player_league_leader.h"
#include "model/players/player_streak.h"
#include "model/players/running_streaks.h"
#include "model/players/short_batting_stats.h"
#include "model/teams/team.h"
#include "model/world/template_id_map.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/platform/byte_buffer_device.h"

namespace player_operations_test
{
using kwel_test::BYTE_BUFFER_DEVICE;

constexpr int32_t MAJORS = 100;   // nation 1, free agency after 6 years
constexpr int32_t AFFILIATE = 101; // parent MAJORS, no rules of its own
constexpr int32_t ORPHAN = 102;    // parent league 555 does not exist

// The open game: two leagues with a parent link, an organisation (team 1 with its
// affiliate team 2), a team of another nation (3) and a team without organisation (4).
// Public: the case tables change the leagues through lambdas that get the fixture.
class PlayerOperations : public ::testing::Test
{
  public:
    // Initialised together with the fixture object, so the paths are registered before SetUp opens
    // the database.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    LEAGUE* majors = nullptr;
    LEAGUE* affiliate = nullptr;
    // Indexed by team id: slot 0 stays null and teams[1] to teams[4] are filled by SetUp.
    TEAM* teams[5] = {};
    // Shared by the tests that do not build their own player; GoogleTest creates a new fixture for
    // each test, so changes do not carry over.
    PLAYER player;

    // Starts from cleared databases, so nothing left by an earlier test is found by a lookup. The
    // leagues and teams are handed to the database by pointer, and the fixture keeps its pointers
    // just to change the objects later; it does not delete them itself.
    void SetUp() override
    {
        reset_databases();
        db = new DATABASE("operations.lg");
        db->world = new WORLD();
        // Day, month, year: 14 July 2011. StreakDatesComeFromTheWorld expects this year and month
        // in a new streak.
        db->world->date.set_date(14, 7, 2011);
        majors = add_league(MAJORS, 0);
        majors->nation_id = 1;
        affiliate = add_league(AFFILIATE, MAJORS);
        // With its own rules switched off, this league gives a different answer from its parent. A
        // test that expects the parent's result therefore fails if the affiliate's own fields are
        // read.
        affiliate->rules_financials = false;
        affiliate->rules_fa_minimum_years = 0;
        affiliate->rules_secondary_roster_limit = 0;
        affiliate->rules_minor_league_options = false;
        affiliate->rules_rule_5 = false;
        add_league(ORPHAN, 555);
        for (int32_t id = 1; id <= 4; id++)
        {
            // No id is set here, so the tests rely on the teams getting the ids 1 to 4 in this
            // order.
            teams[id] = new TEAM("Team", "TM", "Nicks");
            teams[id]->league_id = MAJORS;
            // Team 3 alone belongs to nation 2, which lets the foreigner test tell the team's
            // nation from the league's, which is 1.
            teams[id]->nation_id = id == 3 ? 2 : 1;
            teams[id]->level = 1;
            db->add_team(teams[id], false);
        }
        // The organisation is linked from both ends: the parent lists its affiliate and the
        // affiliate names its parent. Team 4 gets neither link.
        teams[1]->affiliates[0] = 2;
        teams[2]->parent_team_id = 1;
        teams[2]->level = 2;
        player.league_id = MAJORS;
        // The default team has no organisation, so symbols or answers that need one do not appear
        // by accident.
        player.team_id = 4;
        player.nation_id = 1;
    }
    // Undoes the setup in reverse: the databases are reset while their paths are still registered,
    // and the paths are removed last.
    void TearDown() override
    {
        reset_databases();
        database_test_paths::remove_database_test_paths();
    }

    // The world's league list receives the new object; the returned pointer lets the caller set
    // further rules on it. A parent of 0 means a league without a parent.
    LEAGUE* add_league(int32_t id, int32_t parent)
    {
        LEAGUE* league = new LEAGUE();
        league->league_id = id;
        league->parent_league_id = parent;
        db->world->leagues.add(league);
        return league;
    }
};

// --- id remapping ---------------------------------------------------------------------

// A player holding each kind of reference once, the old ids chosen apart from the new.
void give_references(PLAYER& p)
{
    // The id ranges do not overlap: names 11 to 13, nation 21, teams 31 to 33, leagues 41 to 43,
    // players 51 and 52, games 61 and 62. A field looked up in the wrong map finds no pair there
    // and keeps its old id, which shows up in the comparison.
    p.first_name_id = 11;
    p.last_name_id = 12;
    p.nick_name_id = 13;
    p.nation_id = 21;
    p.team_id = 31;
    p.last_team_id = 32;
    p.organization_id = 33;
    // The zero reference: the remapping test adds a pair for old id 0 and expects this field to
    // remain 0.
    p.last_organization_id = 0;
    p.draft_league_id = 41;
    p.league_id = 42;
    p.last_league_id = 43;
    p.draft_team_id = 31;
    p.claimed_team_id = 31;
    // Kept out of collect_references because remapping clears it to 0 even when no id changes; the
    // tests check it separately.
    p.best_contract_offer_id = 77;
    p.contract.contract_team_id = 31;
    p.contract.contract_league_id = 42;
    p.contract.player_id = 51;
    p.contract_extension.contract_team_id = 32;
    p.contract_extension.contract_league_id = 43;

    auto* batting = new BASIC_BATTING_STATS();
    batting->team_id = 31;
    batting->league_id = 42;
    p.yearly_batting_records.add(batting);
    // A game line has a game id besides team and league, so it needs three maps where the yearly
    // record needs two.
    auto* game_line = new BASIC_BATTING_STATS();
    game_line->team_id = 32;
    game_line->league_id = 43;
    game_line->game_id = 61;
    p.game_batting_lines.add(game_line);
    // Uses the same team and league ids as the yearly record. If the two differ after remapping,
    // the cause is the list they are in, not their ids.
    auto* real = new BASIC_BATTING_STATS();
    real->team_id = 31;
    real->league_id = 42;
    p.real_batting_records.add(real);
    auto* versus = new INDIVIDUAL_BATTING_STATS();
    versus->opponent_id = 52;
    p.batter_vs_pitcher_records.add(versus);
    auto* appearance = new SHORT_BATTING_STATS();
    appearance->team_id = 31;
    appearance->pitcher_id = 52;
    appearance->game_id = 62;
    p.plate_appearance_records.add(appearance);
    auto* pitching = new BASIC_PITCHING_STATS();
    pitching->team_id = 33;
    pitching->league_id = 41;
    p.yearly_pitching_records.add(pitching);
    auto* pitching_line = new BASIC_PITCHING_STATS();
    pitching_line->team_id = 31;
    pitching_line->league_id = 42;
    pitching_line->game_id = 61;
    p.game_pitching_lines.add(pitching_line);
    auto* fielding = new BASIC_FIELDING_STATS();
    fielding->team_id = 32;
    fielding->league_id = 43;
    p.yearly_fielding_records.add(fielding);
    auto* award = new PLAYER_AWARD();
    award->team_id = 33;
    award->league_id = 41;
    p.awards.add(award);
    auto* streak = new PLAYER_STREAK();
    streak->league_id = 42;
    p.streaks.add(streak);
    auto* leader = new PLAYER_LEAGUE_LEADER();
    leader->league_id = 43;
    p.league_leaders.add(leader);
}

// The id fields of give_references in one list, for comparing whole states.
std::vector<int32_t> collect_references(const PLAYER& p)
{
    // The lists hold untyped pointers, so the type has to be named here. Only the first entry is
    // read, without a check for an empty list: the player must have gone through give_references
    // first.
    auto batting = [&](const PTRARRAY& list) { return static_cast<const BASIC_BATTING_STATS*>(list.items[0]); };
    auto pitching = [&](const PTRARRAY& list) { return static_cast<const BASIC_PITCHING_STATS*>(list.items[0]); };
    const auto* versus = static_cast<const INDIVIDUAL_BATTING_STATS*>(p.batter_vs_pitcher_records.items[0]);
    const auto* appearance = static_cast<const SHORT_BATTING_STATS*>(p.plate_appearance_records.items[0]);
    const auto* fielding = static_cast<const BASIC_FIELDING_STATS*>(p.yearly_fielding_records.items[0]);
    const auto* award = static_cast<const PLAYER_AWARD*>(p.awards.items[0]);
    // The order is a contract with the expected vector in EveryReferenceFollowsItsMap. A field
    // inserted here needs its value at the same position there, or the later values are compared
    // with the wrong fields.
    return {p.first_name_id,
            p.last_name_id,
            p.nick_name_id,
            p.nation_id,
            p.team_id,
            p.last_team_id,
            p.organization_id,
            p.last_organization_id,
            p.draft_league_id,
            p.league_id,
            p.last_league_id,
            p.draft_team_id,
            p.claimed_team_id,
            p.contract.contract_team_id,
            p.contract.contract_league_id,
            p.contract.player_id,
            p.contract_extension.contract_team_id,
            p.contract_extension.contract_league_id,
            batting(p.yearly_batting_records)->team_id,
            batting(p.yearly_batting_records)->league_id,
            batting(p.game_batting_lines)->team_id,
            batting(p.game_batting_lines)->league_id,
            batting(p.game_batting_lines)->game_id,
            batting(p.real_batting_records)->team_id,
            batting(p.real_batting_records)->league_id,
            versus->opponent_id,
            appearance->team_id,
            appearance->pitcher_id,
            appearance->game_id,
            pitching(p.yearly_pitching_records)->team_id,
            pitching(p.yearly_pitching_records)->league_id,
            pitching(p.game_pitching_lines)->team_id,
            pitching(p.game_pitching_lines)->league_id,
            pitching(p.game_pitching_lines)->game_id,
            fielding->team_id,
            fielding->league_id,
            award->team_id,
            award->league_id,
            static_cast<const PLAYER_STREAK*>(p.streaks.items[0])->league_id,
            static_cast<const PLAYER_LEAGUE_LEADER*>(p.league_leaders.items[0])->league_id};
}

TEST(PlayerOperationsRemap, EveryReferenceFollowsItsMap)
{
    TEMPLATE_ID_MAP names, nations, teams, leagues, players, games;
    // The new id comes first and the old id second: after this pair a name id of 11 becomes 111.
    names.add_pair(111, 11);
    names.add_pair(112, 12);
    names.add_pair(113, 13);
    nations.add_pair(121, 21);
    teams.add_pair(131, 31);
    teams.add_pair(999, 31); // the first pair of an old id wins
    teams.add_pair(132, 32);
    teams.add_pair(133, 33);
    teams.add_pair(500, 0); // 0 is never looked up
    leagues.add_pair(141, 41);
    leagues.add_pair(142, 42);
    leagues.add_pair(143, 43);
    players.add_pair(151, 51);
    players.add_pair(152, 52);
    games.add_pair(161, 61);
    games.add_pair(162, 62);
    // Filled by position, and the six pointers have the same type, so two swapped entries would
    // still compile. The order is teams, leagues, nations, players, games, names.
    TEMPLATE_ID_MAPS maps{&teams, &leagues, &nations, &players, &games, &names};

    PLAYER player;
    give_references(player);
    player.remap_ids(maps);
    EXPECT_EQ(player.best_contract_offer_id, 0);
    // Read along with collect_references: names 11, 12, 13 become 111, 112, 113, nation 21 becomes
    // 121, teams 31, 32, 33 become 131, 132, 133, and the 0 is the last organisation. Team 31
    // gives 131 rather than 999 because its first pair is used.
    const std::vector<int32_t> expected = {111, 112, 113, 121, 131, 132, 133, 0,   141, 142, 143,
                                           31,  31, // draft and claimed team stay
                                           131, 142, 151, 132, 143, 131, 142, 132, 143, 161,
                                           31,  42, // real-life records stay
                                           152, 131, 152, 162, 133, 141, 131, 142, 161, 132, 143, 133, 141, 142, 143};
    EXPECT_EQ(collect_references(player), expected);
}

TEST(PlayerOperationsRemap, IdsWithoutPairsStay)
{
    TEMPLATE_ID_MAP unrelated;
    // Maps old id 901, which give_references does not use, so the maps exist but hold no matching
    // pair.
    unrelated.add_pair(900, 901);
    const TEMPLATE_ID_MAPS without_maps;
    const TEMPLATE_ID_MAPS without_pairs{&unrelated, &unrelated, &unrelated, &unrelated, &unrelated, &unrelated};
    // Two ways of having nothing to do: a set in which no map was assigned, and a set of maps
    // without a match. Both must leave the references as they were, yet still clear the contract
    // offer.
    for (const TEMPLATE_ID_MAPS* maps : {&without_maps, &without_pairs})
    {
        PLAYER player;
        give_references(player);
        const std::vector<int32_t> before = collect_references(player);
        player.remap_ids(*maps);
        EXPECT_EQ(collect_references(player), before);
        EXPECT_EQ(player.best_contract_offer_id, 0);
    }
}

TEST(PlayerOperationsRemap, SixteenBitTeamOfAPlateAppearance)
{
    TEMPLATE_ID_MAP teams;
    teams.add_pair(40000, 7); // does not fit: kept in 16 bits like the field itself
    // A negative team id has to be looked up as -3. Widened without its sign it would be 65533 and
    // find no pair.
    teams.add_pair(9, -3);
    TEMPLATE_ID_MAPS maps;
    maps.teams = &teams;
    PLAYER player;
    for (int16_t team : {int16_t{7}, int16_t{-3}})
    {
        auto* appearance = new SHORT_BATTING_STATS();
        appearance->team_id = team;
        player.plate_appearance_records.add(appearance);
    }
    player.remap_ids(maps);
    // 40000 wraps to 40000 - 65536 = -25536 in a signed 16-bit field, so the test expects the
    // wrapped value instead of a refused change.
    EXPECT_EQ(static_cast<SHORT_BATTING_STATS*>(player.plate_appearance_records.items[0])->team_id,
              static_cast<int16_t>(40000));
    EXPECT_EQ(static_cast<SHORT_BATTING_STATS*>(player.plate_appearance_records.items[1])->team_id, 9);
}

// --- free agency after the contract ------------------------------------------------------

TEST_F(PlayerOperations, FreeAgentAfterContractCases)
{
    // A case alters one condition of a player who would become a free agent. Two of them fix less
    // obvious rules: a minimum of 0 years switches free agency off instead of granting it at once,
    // and a player in the affiliate is judged by the majors' rules although the affiliate has both
    // financials and free agency off.
    const struct
    {
        const char* what;
        std::function<void(PLAYER&, PlayerOperations&)> change;
        bool expected;
    } cases[] = {
        {"last year, enough service", [](PLAYER&, PlayerOperations&) {}, true},
        {"extension signed", [](PLAYER& p, PlayerOperations&) { p.contract_extension.years = 2; }, false},
        {"not the last year", [](PLAYER& p, PlayerOperations&) { p.contract.current_year = 1; }, false},
        {"minor-league contract", [](PLAYER& p, PlayerOperations&) { p.contract.is_major = 0; }, false},
        {"short of service", [](PLAYER& p, PlayerOperations&) { p.mlb_service_years = 5; }, false},
        {"no free agency rule", [](PLAYER&, PlayerOperations& t) { t.majors->rules_fa_minimum_years = 0; }, false},
        {"financials off", [](PLAYER&, PlayerOperations& t) { t.majors->rules_financials = false; }, false},
        {"league unknown", [](PLAYER& p, PlayerOperations&) { p.league_id = 999; }, false},
        {"parent's rules count", [](PLAYER& p, PlayerOperations&) { p.league_id = AFFILIATE; }, true},
        {"parent missing", [](PLAYER& p, PlayerOperations&) { p.league_id = ORPHAN; }, false},
    };
    for (const auto& c : cases)
    {
        PLAYER p;
        p.league_id = MAJORS;
        p.contract.is_major = 1;
        p.contract.years = 3;
        // Contract years count from 0: with years = 3, a current_year of 2 is the last season and
        // 1 is not.
        p.contract.current_year = 2;
        // Exactly at the limit of 6 years, which is enough; the case with 5 years falls just
        // short.
        p.mlb_service_years = 6;
        // The league belongs to the fixture and outlives a case, so rules changed by an earlier
        // lambda must be restored before the next one runs.
        majors->rules_fa_minimum_years = 6;
        majors->rules_financials = true;
        c.change(p, *this);
        EXPECT_EQ(p.becomes_free_agent_after_contract(), c.expected) << c.what;
    }
}

// --- team-file block -------------------------------------------------------------------

constexpr int32_t TEAM_FILE_BLOCK_SIZE = 144;

// The club a team file is imported for: team 5 with the affiliate 3.
void make_importing_club(TEAM& club)
{
    // These ids match fill_team_file_fields, whose player sits in team 3 of organisation 5.
    // Without that match the import refuses the block.
    club.team_id = 5;
    club.affiliates[0] = 3;
}

// Gives the fields mostly distinct values, several of them negative or too wide for a small field,
// so that a lost sign, a narrowed field or a swapped pair changes the result of the round trip.
void fill_team_file_fields(PLAYER& p)
{
    p.team_id = 3;
    p.last_team_id = 4;
    p.organization_id = 5;
    p.last_organization_id = 6;
    p.league_id = 7;
    p.last_league_id = 8;
    p.free_agent = 1;
    p.position = 6;
    p.role = 12;
    p.injury_dl_left = 9;
    p.roster_uniform_number = 44;
    p.is_on_dl60 = 1;
    p.pro_service_years = 5;
    p.dl_days_this_year = -2;
    p.days_on_dfa_left = 3;
    // Needs more than 16 bits: stored in two bytes it would come back as 70000 - 65536 = 4464.
    p.claimed_team_id = 70000;
    p.options_used = 2;
    p.years_protected_from_rule_5 = 4;
    p.was_traded = 1;
    p.strategy_hit_run = 3;
    p.strategy_pitch_count = 110;
    p.strategy_pitch_around = -1;
    p.strategy_never_defensive_sub_for = 1;
    // Needs a signed field wider than one byte: cut to eight bits, -250 would turn into 6.
    p.morale_team_transactions = -250;
    p.trade_status = 2;
    p.uniform_number = 21;
    p.roster_reserve_2 = 5;
    p.draft_protected = 1;
    p.contract.last_year_team_option = 1;
    p.contract.last_year_player_option = 0;
    p.contract.years = 3;
    p.strategy_extra = 9;
}

// Writes a player, reads the block into another player and writes that one again. Equal bytes show
// that the stored fields survived, and the separate field checks show that the values also mean
// the same in memory, with swapping off and on.
TEST_F(PlayerOperations, TeamFileBlockRoundTripInBothByteOrders)
{
    TEAM club("Home", "HOM", "Homers");
    make_importing_club(club);
    for (int32_t swap : {0, 1})
    {
        PLAYER written;
        fill_team_file_fields(written);
        BYTE_BUFFER_DEVICE device;
        device.set_swap(swap);
        ASSERT_TRUE(written.put_to_team_file(&device));
        // An assertion and not an expectation, because the checks below index the buffer up to
        // byte 143 and must not run on a shorter one.
        ASSERT_EQ(static_cast<int32_t>(device.bytes.size()), TEAM_FILE_BLOCK_SIZE);
        // The last 18 bytes are reserved zeros; the contract years sit just before the
        // strategy setting that precedes them.
        for (int i = TEAM_FILE_BLOCK_SIZE - 18; i < TEAM_FILE_BLOCK_SIZE; i++)
            ASSERT_EQ(device.bytes[i], 0) << i;
        // With 144 bytes the contract years are at offset 124, the extra strategy setting at 125
        // and the zeros at 126 to 143. Both values take a single byte, so the same offsets and
        // values hold in either byte order.
        EXPECT_EQ(device.bytes[TEAM_FILE_BLOCK_SIZE - 20], 3);
        EXPECT_EQ(device.bytes[TEAM_FILE_BLOCK_SIZE - 19], 9);

        PLAYER read;
        read.organization_id = 5; // one of the club's players here
        read.batting_ratings_vsl.contact = 77; // carried elsewhere in a team file
        read.first_name_id = 88;
        // Like the rating and the name id above, this field is not in the block. The reader must
        // leave it alone instead of clearing it.
        read.contract.salary2 = 5000;
        // Reading begins at the device's position, so it is set back to the start of the block.
        device.position = 0;
        ASSERT_TRUE(read.get_from_team_file(&device, &club));
        EXPECT_EQ(device.position, TEAM_FILE_BLOCK_SIZE);
        BYTE_BUFFER_DEVICE again;
        again.set_swap(swap);
        ASSERT_TRUE(read.put_to_team_file(&again));
        EXPECT_EQ(again.bytes, device.bytes);
        EXPECT_EQ(read.claimed_team_id, 70000);
        EXPECT_EQ(read.morale_team_transactions, -250);
        EXPECT_EQ(read.uniform_number, 21);
        EXPECT_EQ(read.batting_ratings_vsl.contact, 77);
        EXPECT_EQ(read.first_name_id, 88);
        EXPECT_EQ(read.contract.salary2, 5000);
    }
}

// The years byte comes from a file and later serves as a loop bound over the salaries, so the
// reader limits it. A stored 0 keeps the years the player already has, 1 to 10 are taken as they
// are, and larger values become 10.
TEST_F(PlayerOperations, TeamFileContractYearsByte)
{
    TEAM club("Home", "HOM", "Homers");
    make_importing_club(club);
    const struct
    {
        uint8_t stored;
        uint8_t expected;
    } cases[] = {{0, 4}, {2, 2}, {10, 10}, {25, 10}, {255, 10}};
    for (const auto& c : cases)
    {
        PLAYER written;
        fill_team_file_fields(written);
        written.contract.years = c.stored;
        BYTE_BUFFER_DEVICE device;
        ASSERT_TRUE(written.put_to_team_file(&device));
        device.position = 0;
        PLAYER read;
        read.organization_id = 5;
        // Differs from the stored values in the table, so an expected 4 can only come from keeping
        // the player's own years.
        read.contract.years = 4;
        ASSERT_TRUE(read.get_from_team_file(&device, &club));
        EXPECT_EQ(read.contract.years, c.expected) << int(c.stored);
        // The rest of the contract is still taken when the years byte is 0 or too large.
        EXPECT_EQ(read.contract.last_year_team_option, 1);
        // A salary loop over the years read never passes the last salary.
        EXPECT_GE(read.contract.get_total_value(), 0);
    }
}

// Covers both directions: reading from a buffer that ends early, and writing to a device that
// accepts too few bytes. The cuts run from an empty block to one byte short of a full one.
TEST_F(PlayerOperations, TeamFileBlockCutShortFails)
{
    TEAM club("Home", "HOM", "Homers");
    make_importing_club(club);
    PLAYER written;
    fill_team_file_fields(written);
    BYTE_BUFFER_DEVICE full;
    ASSERT_TRUE(written.put_to_team_file(&full));
    for (int32_t cut : {0, 23, 30, 100, TEAM_FILE_BLOCK_SIZE - 1})
    {
        // A device holding the first cut bytes of a complete block, so what is there is valid and
        // the length is the sole fault.
        BYTE_BUFFER_DEVICE device(std::vector<uint8_t>(full.bytes.begin(), full.bytes.begin() + cut));
        PLAYER read;
        read.organization_id = 5;
        // The block holds 70000 for this field, so a 12 afterwards shows that no value was stored
        // before the missing end was noticed.
        read.claimed_team_id = 12;
        EXPECT_FALSE(read.get_from_team_file(&device, &club)) << cut;
        EXPECT_EQ(read.claimed_team_id, 12) << cut; // a block cut short changes nothing
        BYTE_BUFFER_DEVICE limited;
        limited.limit = cut;
        EXPECT_FALSE(written.put_to_team_file(&limited)) << cut;
    }
}

TEST_F(PlayerOperations, TeamFileBlockOfAnotherOrganisationIsRefused)
{
    TEAM club("Home", "HOM", "Homers");
    make_importing_club(club);
    // Two conditions decide. The player here must already belong to the club's organisation 5, and
    // the block must keep him in it, at team 5 or its affiliate 3, or release him with team 0 and
    // organisation 0. A block with organisation 5 but team 9 is refused, since 9 is not one of the
    // club's teams.
    struct
    {
        const char* what;
        int32_t here_team, here_organization, block_team, block_organization;
        bool taken;
    } cases[] = {
        {"own player to the affiliate", 5, 5, 3, 5, true},
        {"own player released", 3, 5, 0, 0, true},
        {"player of another organisation", 9, 9, 3, 5, false},
        {"free agent here", 0, 0, 5, 5, false},
        {"block sends him to another club", 5, 5, 9, 5, false},
        {"block names another organisation", 5, 5, 5, 9, false},
    };
    for (const auto& c : cases)
    {
        PLAYER written;
        fill_team_file_fields(written);
        written.team_id = c.block_team;
        written.organization_id = c.block_organization;
        BYTE_BUFFER_DEVICE device;
        ASSERT_TRUE(written.put_to_team_file(&device));
        device.position = 0;
        PLAYER here;
        here.team_id = c.here_team;
        here.organization_id = c.here_organization;
        EXPECT_EQ(here.get_from_team_file(&device, &club), c.taken) << c.what;
        // A refused block leaves claimed_team_id at its initial 0; an accepted one brings the
        // 70000 from fill_team_file_fields.
        EXPECT_EQ(here.claimed_team_id, c.taken ? 70000 : 0) << c.what;
        EXPECT_EQ(here.team_id, c.taken ? c.block_team : c.here_team) << c.what;
    }
    // Player and block would be accepted for team 5 as they are, so the refusal here can come only
    // from the null club.
    PLAYER here;
    here.organization_id = 5;
    BYTE_BUFFER_DEVICE device;
    PLAYER written;
    fill_team_file_fields(written);
    ASSERT_TRUE(written.put_to_team_file(&device));
    device.position = 0;
    EXPECT_FALSE(here.get_from_team_file(&device, nullptr));
}

// --- streaks ---------------------------------------------------------------------------

PLAYER_STREAK* add_streak(PLAYER& p, int32_t league, uint8_t kind, uint8_t length, uint8_t ended)
{
    // Appends without looking for an existing streak of the same kind, which lets a test create
    // two running ones. No dates are set, so a "+" in describe_streaks stems from the update under
    // test.
    auto* streak = new PLAYER_STREAK();
    streak->league_id = league;
    streak->kind = kind;
    streak->length = length;
    streak->ended = ended;
    p.streaks.add(streak);
    return streak;
}

// "league/kind/length/ended" of every streak, in list order, with "+" when it has an
// end date (so a streak broken today is told apart from an older one of equal length).
std::vector<std::string> describe_streaks(const PLAYER& p)
{
    std::vector<std::string> out;
    for (int i = 0; i < p.streaks.count; i++)
    {
        const auto* s = static_cast<const PLAYER_STREAK*>(p.streaks.items[i]);
        out.push_back(std::to_string(s->league_id) + "/" + std::to_string(s->kind) + "/" +
                      std::to_string(s->length) + "/" + std::to_string(s->ended) +
                      (s->end_date.is_set() ? "+" : ""));
    }
    return out;
}

TEST_F(PlayerOperations, StreakCases)
{
    // Every case starts with a streak of another kind and one of another league around
    // the streaks of kind 1 in league 100, which must be left alone.
    const struct
    {
        const char* what;
        int running;      // length of the running streak, -1 none
        int ended;        // length of the ended streak, -1 none
        bool extend;
        // What update_streak returns: the new length when a running streak grows (4 gives 5), 0
        // when a streak is started although the new entry has length 1, the length just lost when
        // one is broken, and 0 when there was nothing to break.
        int expected;
        // After a break at most one ended streak of the kind remains, the longest. A broken 5
        // beside a best of 7 disappears, a broken 9 takes the place of the 7, and on a tie of 7
        // the newer one stays, which its end date reveals.
        std::vector<std::string> after;
    } cases[] = {
        {"extend a running streak", 4, -1, true, 5, {"100/2/30/1", "100/1/5/0", "200/1/40/0"}},
        {"start a streak", -1, 7, true, 0, {"100/2/30/1", "100/1/7/1", "200/1/40/0", "100/1/1/0"}},
        {"nothing to break", -1, 7, false, 0, {"100/2/30/1", "100/1/7/1", "200/1/40/0"}},
        {"broken shorter than the best", 5, 7, false, 5, {"100/2/30/1", "100/1/7/1", "200/1/40/0"}},
        {"broken longer than the best", 9, 7, false, 9, {"100/2/30/1", "100/1/9/1+", "200/1/40/0"}},
        {"broken as long as the best", 7, 7, false, 7, {"100/2/30/1", "100/1/7/1+", "200/1/40/0"}},
        {"first broken streak", 3, -1, false, 3, {"100/2/30/1", "100/1/3/1+", "200/1/40/0"}},
    };
    for (const auto& c : cases)
    {
        PLAYER p;
        // The list order is part of the expectation: other kind, ended streak, running streak,
        // other league. A newly started streak therefore appears after the one of league 200.
        add_streak(p, 100, 2, 30, 1);
        if (c.ended >= 0)
            add_streak(p, 100, 1, static_cast<uint8_t>(c.ended), 1);
        if (c.running >= 0)
            add_streak(p, 100, 1, static_cast<uint8_t>(c.running), 0);
        add_streak(p, 200, 1, 40, 0);
        EXPECT_EQ(p.update_streak(1, 100, c.extend), c.expected) << c.what;
        EXPECT_EQ(describe_streaks(p), c.after) << c.what;
    }
}

// The end of a game finds a batter's running streaks of four kinds in one walk and then
// updates the kinds one after another: every mix of running, ended, longer and shorter
// streaks of the kinds, interleaved in the list, must come out as updating each kind on
// its own does, for every way the game extends or breaks them.
TEST_F(PlayerOperations, StreaksFoundTogetherEndAsUpdatedOneByOne)
{
    constexpr uint8_t kinds[] = {STREAK_HITTING, STREAK_HOME_RUN, STREAK_RBI, STREAK_SCORING};
    // Per kind: 0 none, 1 running only, 2 running beside a shorter ended one, 3 running
    // beside a longer ended one, 4 an ended one only.
    constexpr int32_t STATES = 5;
    // Reads mix as a number in base 5 whose digit k is the state of kinds[k]. For example mix 7
    // gives 7 % 5 = 2 and then 1, 0, 0: hitting runs beside a shorter ended streak, home runs have
    // a running one, the other two have none.
    auto build = [&](PLAYER& p, int32_t mix) {
        add_streak(p, 200, STREAK_HITTING, 12, 0); // another league's, left alone
        int32_t states[4];
        for (int32_t k = 0, m = mix; k < 4; ++k, m /= STATES)
            states[k] = m % STATES;
        // Ended streaks go in first and in an order unlike that of kinds, so a walk that relied on
        // list order would fail. State 3 gets length 9 and states 2 and 4 get length 2, on either
        // side of the running length 5.
        for (const int32_t k : {2, 0, 3, 1})
            if (states[k] >= 2)
                add_streak(p, 100, kinds[k], states[k] == 3 ? 9 : 2, 1);
        for (const int32_t k : {1, 3, 0, 2})
            if (states[k] >= 1 && states[k] <= 3)
                add_streak(p, 100, kinds[k], 5, 0);
    };
    // Five states for four kinds give 5 * 5 * 5 * 5 = 625 mixes; with 16 extend patterns that
    // makes 10000 pairs of players.
    int32_t mixes = 1;
    for (int32_t k = 0; k < 4; ++k)
        mixes *= STATES;
    for (int32_t mix = 0; mix < mixes; ++mix)
        for (int32_t extend = 0; extend < 16; ++extend)
        {
            PLAYER one_by_one;
            PLAYER together;
            build(one_by_one, mix);
            build(together, mix);
            std::vector<int32_t> answers_one_by_one;
            std::vector<int32_t> answers_together;
            // Bit k of extend decides kind k: the value 5, binary 0101, extends hitting and RBI
            // and breaks the home run and scoring streaks.
            for (int32_t k = 0; k < 4; ++k)
                answers_one_by_one.push_back(one_by_one.update_streak(kinds[k], 100, (extend >> k) & 1));
            // Searched once, before the four updates. An update may append or remove entries, so
            // what was found for the later kinds has to stay usable while the list changes under
            // it.
            const RUNNING_STREAKS found = find_running_streaks(together, 100);
            for (int32_t k = 0; k < 4; ++k)
                answers_together.push_back(
                    update_running_streak(together, found.of_kind[kinds[k]], kinds[k], 100, (extend >> k) & 1));
            ASSERT_EQ(describe_streaks(together), describe_streaks(one_by_one)) << mix << " " << extend;
            ASSERT_EQ(answers_together, answers_one_by_one) << mix << " " << extend;
        }
}

// The streak places a player keeps between games against places found afresh before
// every update, over a long scripted run of games in two leagues, with entries added and
// removed behind the places' back (as loads, edits and tests do): the lists and the
// answers must stay the same, including when a kind holds two running streaks and the
// places step aside for the walk.
TEST_F(PlayerOperations, StreakPlacesStayInStepWithTheList)
{
    // Both players go through the same steps. kept relies on the places it remembers, while fresh
    // is made to search again and serves as the reference.
    PLAYER kept;
    PLAYER fresh;
    // The fixed seed makes the run repeatable, so a failing step number leads back to the same
    // state.
    uint32_t draw = 12345;
    auto next = [&draw](uint32_t below)
    {
        // A linear congruential generator; unsigned overflow wraps by definition. The upper 16
        // bits are used because the low bits of such a generator repeat after short cycles.
        draw = draw * 1103515245u + 12345u;
        return (draw >> 16) % below;
    };
    for (int32_t step = 0; step < 3000; ++step)
    {
        // Of the values 0 to 19, 0 adds an entry, 1 removes one, 2 to 9 update one kind and 10 to
        // 19 play the end of a game. A 1 on an empty list falls through to the single update.
        const uint32_t what = next(20);
        const int32_t league = next(4) == 0 ? 200 : 100;
        if (what == 0)
        {
            const auto kind = static_cast<uint8_t>(next(STREAK_KIND_COUNT));
            const auto length = static_cast<uint8_t>(1 + next(9));
            // A 0 adds a running streak even if that kind already has one in the league, which is
            // how the case of two running streaks arises.
            const auto ended = static_cast<uint8_t>(next(2));
            add_streak(kept, league, kind, length, ended);
            add_streak(fresh, league, kind, length, ended);
        }
        else if (what == 1 && kept.streaks.count > 0)
        {
            const auto at = static_cast<int32_t>(next(static_cast<uint32_t>(kept.streaks.count)));
            for (PLAYER* p : {&kept, &fresh})
            {
                // The entry is freed while its slot still gives the address; remove_at then closes
                // the gap. Entries behind it move up by one, so remembered places no longer match
                // the list.
                delete static_cast<PLAYER_STREAK*>(p->streaks.items[at]);
                p->streaks.remove_at(at);
            }
        }
        else if (what < 10)
        {
            const auto kind = static_cast<uint8_t>(next(STREAK_KIND_COUNT));
            const bool extend = next(3) != 0;
            // Clearing the mark makes fresh look for its places again in this update. The mark of
            // kept is left alone on purpose; clearing it too would compare two fresh searches.
            fresh.streak_places_valid = 0;
            const int32_t answer_fresh = fresh.update_streak(kind, league, extend);
            ASSERT_EQ(kept.update_streak(kind, league, extend), answer_fresh) << step;
        }
        else
        {
            constexpr uint8_t kinds[] = {STREAK_HITTING, STREAK_HOME_RUN, STREAK_RBI, STREAK_SCORING};
            const uint32_t extend = next(16);
            // Cleared once for the whole game end: the search that follows finds the places, and
            // the four updates work from its result.
            fresh.streak_places_valid = 0;
            const RUNNING_STREAKS found_fresh = find_running_streaks(fresh, league);
            const RUNNING_STREAKS found_kept = find_running_streaks(kept, league);
            for (int32_t k = 0; k < 4; ++k)
            {
                const bool extend_kind = ((extend >> k) & 1) != 0;
                const int32_t answer_fresh = update_running_streak(fresh, found_fresh.of_kind[kinds[k]],
                                                                   kinds[k], league, extend_kind);
                ASSERT_EQ(
                    update_running_streak(kept, found_kept.of_kind[kinds[k]], kinds[k], league, extend_kind),
                    answer_fresh)
                    << step;
            }
        }
        // Compared after every step, so a divergence is reported where it begins and not many
        // steps later.
        ASSERT_EQ(describe_streaks(kept), describe_streaks(fresh)) << step;
    }
    // The run reached lists of several leagues and kinds, not just a few entries.
    EXPECT_GE(kept.streaks.count, 8);
}

TEST_F(PlayerOperations, StreakDatesComeFromTheWorld)
{
    PLAYER p;
    p.update_streak(STREAK_HITTING, MAJORS, true);
    ASSERT_EQ(p.streaks.count, 1);
    // The pointer is used again after the streak is broken. That works because the player has no
    // earlier ended streak of this kind: the running entry itself becomes the ended one and stays
    // in the list.
    const auto* streak = static_cast<const PLAYER_STREAK*>(p.streaks.items[0]);
    EXPECT_EQ(streak->start_date.get_year(), 2011);
    EXPECT_EQ(streak->start_date.get_month(), 7);
    EXPECT_FALSE(streak->end_date.is_set());
    // The date moves on between the two updates, so an end date on the 20th must have been read
    // from the world at the moment of the break.
    db->world->date.set_date(20, 7, 2011);
    EXPECT_EQ(p.update_streak(STREAK_HITTING, MAJORS, false), 1);
    EXPECT_EQ(streak->end_date.get_day(), 20);
    EXPECT_EQ(streak->ended, 1);
}

// --- roster symbols --------------------------------------------------------------------

TEST_F(PlayerOperations, RosterSymbols)
{
    const struct
    {
        const char* what;
        std::function<void(PLAYER&, PlayerOperations&)> change;
        // Symbols appear in a fixed order: "*" for the secondary roster, "+" for used-up options,
        // then the section sign for a veteran in an organisation; "#" marks a player open to rule
        // 5. The section sign is the single byte A7, so the comparison would fail on a two-byte
        // UTF-8 form.
        const char* expected;
    } cases[] = {
        {"plain player", [](PLAYER&, PlayerOperations&) {}, ""},
        {"no league", [](PLAYER& p, PlayerOperations&) { p.league_id = 999; }, ""},
        {"secondary, out of options, veteran of an organisation",
         [](PLAYER& p, PlayerOperations&) {
             p.is_on_secondary = 1;
             p.options_used = 3;
             p.team_id = 1;
             p.mlb_service_years = 5;
         },
         "*+\xA7"},
        {"option used this year", [](PLAYER& p, PlayerOperations&) {
             p.options_used = 3;
             p.option_used_this_year = 1;
         }, ""},
        {"open to rule 5", [](PLAYER& p, PlayerOperations&) { p.pro_service_years = 3; }, "#"},
        {"rule 5, not yet", [](PLAYER& p, PlayerOperations&) { p.pro_service_years = 2; }, ""},
        {"rule 5, on the 60-day list", [](PLAYER& p, PlayerOperations&) {
             p.pro_service_years = 3;
             p.is_on_dl60 = 1;
         }, ""},
        {"rule 5, linked league", [](PLAYER& p, PlayerOperations& t) {
             p.pro_service_years = 3;
             t.majors->feeder_league_id = 5;
         }, ""},
        {"affiliated league takes the parent's rules", [](PLAYER& p, PlayerOperations&) {
             p.league_id = AFFILIATE;
             p.is_on_secondary = 1;
             p.options_used = 3;
         }, "*+"},
        {"affiliate team of an organisation", [](PLAYER& p, PlayerOperations&) {
             p.team_id = 2;
             p.mlb_service_years = 5;
         }, "\xA7"},
        {"team without organisation", [](PLAYER& p, PlayerOperations&) { p.mlb_service_years = 9; }, ""},
        {"four service years", [](PLAYER& p, PlayerOperations&) {
             p.team_id = 1;
             p.mlb_service_years = 4;
         }, ""},
    };
    for (const auto& c : cases)
    {
        PLAYER p;
        p.league_id = MAJORS;
        p.team_id = 4;
        // The limit behind the rule 5 cases: 3 professional years reach it and give "#", 2 do not.
        // The 60-day list or a linked league suppresses the symbol even at 3.
        p.years_protected_from_rule_5 = 3;
        // One case links the league to another. The league is shared between cases, so the link is
        // removed before the next change.
        majors->feeder_league_id = 0;
        c.change(p, *this);
        EXPECT_STREQ(p.get_roster_symbols().c_str(), c.expected) << c.what;
    }
}

// --- league and team questions ---------------------------------------------------------

TEST_F(PlayerOperations, ForeignerByLeagueOrByTeam)
{
    // The flag picks which nation the player's is compared with: the league's, which is 1, or that
    // of the team, which is 2 for team 3. An unknown league or team leaves nothing to compare
    // with, and the player then does not count as a foreigner.
    const struct
    {
        uint8_t by_team;
        int32_t player_nation;
        int32_t league;
        int32_t team;
        bool expected;
    } cases[] = {
        {0, 1, MAJORS, 3, false}, // the league's nation; the team does not count
        {0, 2, MAJORS, 1, true},
        {1, 2, MAJORS, 3, false}, // the team's nation
        {1, 1, MAJORS, 3, true},
        {1, 2, MAJORS, 99, false}, // no such team
        {0, 2, 999, 1, false},     // no such league
    };
    for (const auto& c : cases)
    {
        majors->rules_foreigner_limit_by_team = c.by_team;
        player.nation_id = c.player_nation;
        EXPECT_EQ(player.is_foreigner_for(c.league, c.team), c.expected)
            << int(c.by_team) << " " << c.player_nation << " " << c.team;
    }
}

TEST_F(PlayerOperations, StarterByEnduranceAndTheLeagueScale)
{
    // Below 50 endurance the answer is no, however high the value. From 50 on, the value must
    // reach the league's threshold: 100 against 100 passes, 99 does not. Endurance 100 passes
    // without a known league, a threshold of 0 lets nobody else through, and league 0 stands for
    // the player's own league.
    const struct
    {
        uint8_t endurance;
        int16_t threshold;
        int16_t value;
        int32_t league;
        bool expected;
    } cases[] = {
        {49, 100, 900, MAJORS, false}, {50, 100, 100, MAJORS, true}, {99, 100, 99, MAJORS, false},
        {100, 0, 0, 999, true},        {80, 0, 900, MAJORS, false},  {80, 100, 150, 0, true}, // his league
        {80, 100, 150, 999, false},
    };
    for (const auto& c : cases)
    {
        player.pitching_ratings_misc.endurance = c.endurance;
        player.values.overall_value = c.value;
        majors->position_value_avg[11] = c.threshold;
        EXPECT_EQ(player.is_starter_capable(c.league), c.expected)
            << int(c.endurance) << " " << c.threshold << " " << c.value << " " << c.league;
    }
}

TEST_F(PlayerOperations, TeamInALeagueFromTheNewestRecords)
{
    // Leaves teams 1, 2 and 4 in the majors at three different levels, so that asking for a level
    // singles out one team.
    teams[3]->league_id = AFFILIATE;
    teams[2]->league_id = MAJORS; // level 2
    auto add_batting = [&](int16_t year, int32_t team) {
        auto* record = new BASIC_BATTING_STATS();
        record->year = year;
        record->team_id = team;
        player.yearly_batting_records.add(record);
    };
    add_batting(2001, 1);
    add_batting(2002, 2);
    add_batting(2003, 3);
    add_batting(2004, 99); // a team that no longer exists
    auto* pitching = new BASIC_PITCHING_STATS();
    // Newer than the batting records, yet the search without a level still answers 2: pitching
    // records are consulted only after the batting records gave no match.
    pitching->year = 2005;
    pitching->team_id = 4;
    teams[4]->level = 3;
    player.yearly_pitching_records.add(pitching);

    // A level of -1 accepts any level. Walking back from 2004, team 99 does not exist and team 3
    // is in the affiliate, so team 2 from 2002 is the answer. Asking for level 1 passes over team
    // 2 as well and reaches team 1.
    EXPECT_EQ(player.find_team_in_league(MAJORS, -1), 2); // newest batting record first
    EXPECT_EQ(player.find_team_in_league(MAJORS, 1), 1);
    EXPECT_EQ(player.find_team_in_league(AFFILIATE, -1), 3);
    EXPECT_EQ(player.find_team_in_league(MAJORS, 3), 4); // then the pitching records
    EXPECT_EQ(player.find_team_in_league(ORPHAN, -1), 0);
}

TEST_F(PlayerOperations, MissingLeaguesAreReassigned)
{
    // The league ids 996 to 999 belong to no league in the world. Each record gets its own, and
    // the pointers are kept so that the records can be checked directly after the call.
    auto* batting = new BASIC_BATTING_STATS();
    batting->league_id = 999;
    player.yearly_batting_records.add(batting);
    auto* kept = new BASIC_BATTING_STATS();
    kept->league_id = AFFILIATE;
    player.yearly_batting_records.add(kept);
    auto* pitching = new BASIC_PITCHING_STATS();
    pitching->league_id = 998;
    player.yearly_pitching_records.add(pitching);
    auto* fielding = new BASIC_FIELDING_STATS();
    fielding->league_id = 997;
    player.yearly_fielding_records.add(fielding);
    auto* real = new BASIC_BATTING_STATS();
    real->league_id = 996;
    player.real_batting_records.add(real);

    player.reassign_missing_leagues(MAJORS);
    EXPECT_EQ(batting->league_id, MAJORS);
    EXPECT_EQ(kept->league_id, AFFILIATE);
    EXPECT_EQ(pitching->league_id, MAJORS);
    EXPECT_EQ(fielding->league_id, MAJORS);
    EXPECT_EQ(real->league_id, 996); // only the yearly records
}

// --- park factors ----------------------------------------------------------------------

PARK* make_park(double avg_l, double avg_r, double hr_l, double hr_r, double d, double t)
{
    PARK* park = new PARK();
    park->avg_l = avg_l;
    park->avg_r = avg_r;
    park->hr_l = hr_l;
    park->hr_r = hr_r;
    park->d = d;
    park->t = t;
    return park;
}

BATTING_RATES batting_line()
{
    // The counts fit together: 500 at-bats, 50 walks and 10 hit batters make 560 plate
    // appearances. The rates are left unset because the adjustment has to work them out from the
    // changed counts.
    BATTING_RATES rates;
    rates.at_bats = 500;
    rates.plate_appearances = 560;
    rates.hits = 150;
    rates.doubles = 30;
    rates.triples = 5;
    rates.home_runs = 20;
    rates.walks = 50;
    rates.hit_by_pitch = 10;
    return rates;
}

TEST(PlayerOperationsPark, GameLineTakesTheBattersSide)
{
    PARK park;
    park.avg_l = 1.1;
    park.avg_r = 0.9;
    park.hr_l = 1.2;
    park.hr_r = 0.8;
    park.d = 1.05;
    park.t = 1.5;
    PLAYER player;
    for (bool left : {true, false})
    {
        BATTING_RATES rates = batting_line();
        player.park_adjust_batting_rates(&rates, &park, left);
        // The factors apply in full on the batter's side: 150 * 1.1 = 165 hits and 20 * 1.2 = 24
        // home runs on the left, 150 * 0.9 = 135 and 20 * 0.8 = 16 on the right.
        const double hits = left ? 165 : 135;
        const double home_runs = left ? 24 : 16;
        EXPECT_NEAR(rates.hits, hits, 1e-9);
        EXPECT_NEAR(rates.home_runs, home_runs, 1e-9);
        EXPECT_NEAR(rates.doubles, 31.5, 1e-9);
        EXPECT_NEAR(rates.triples, 7.5, 1e-9);
        EXPECT_NEAR(rates.average, hits / 500, 1e-12);
        // Total bases are hits plus one extra per double, two per triple (15 is twice 7.5) and
        // three per home run. On the left that is 165 + 31.5 + 15 + 72 = 283.5, a slugging of
        // 0.567.
        EXPECT_NEAR(rates.slugging, (hits + 31.5 + 15 + 3 * home_runs) / 500, 1e-12);
        EXPECT_NEAR(rates.on_base, (hits + 60) / 560, 1e-12);
    }
    // Without at-bats or plate appearances the rates keep their values.
    BATTING_RATES empty;
    empty.average = 0.25;
    empty.on_base = 0.3;
    player.park_adjust_batting_rates(&empty, &park, true);
    EXPECT_EQ(empty.average, 0.25);
    EXPECT_EQ(empty.on_base, 0.3);
}

TEST(PlayerOperationsPark, PitcherGameLineMovesHomeRunsHalfway)
{
    PARK park;
    park.hr_l = 1.4;
    park.hr_r = 0.6;
    PLAYER pitcher;
    for (bool left : {true, false})
    {
        PITCHING_RATES rates;
        rates.at_bats = 550;
        rates.strikeouts = 100;
        rates.home_runs = 20;
        rates.walks = 50;
        rates.hit_batters = 5;
        rates.batters_faced = 605;
        // The last argument is the share of balls in play that fall for hits. The innings come
        // back as the result and are also stored in the rates, and both are checked.
        const int32_t innings = pitcher.park_adjust_pitching_rates(&rates, &park, left, 0.3);
        const double home_runs = left ? 24 : 16;
        // Hits are rebuilt instead of scaled. Of 550 at-bats, 100 are strikeouts, which leaves
        // 450; without the home runs the rest falls in at 0.3. On the left the factor 1.4 counts
        // as 1.2, giving 24 home runs and 24 + 0.3 * 426 = 151.8 hits.
        const double hits = home_runs + 0.3 * (450 - home_runs);
        // Outs are the batters faced who neither reached by a hit, a walk nor a pitch, plus 10. On
        // the left (605 - 55 - 151.8 + 10) / 3 is 136.07 and rounds to 136 innings.
        const int32_t expected_innings = static_cast<int32_t>(std::lround((605 - 5 - 50 - hits + 10) / 3));
        EXPECT_NEAR(rates.home_runs, home_runs, 1e-9);
        EXPECT_NEAR(rates.hits, hits, 1e-9);
        EXPECT_NEAR(rates.average, hits / 550, 1e-12);
        EXPECT_EQ(innings, expected_innings);
        EXPECT_EQ(rates.innings, expected_innings);
        // An ERA estimated from what the pitcher allowed: weighted bases times runners (55 is
        // walks plus hit batters), per batter faced and per nine innings. It divides by the
        // rounded innings, 136 and not 136.07, which matters at this tolerance; the left-hand case
        // comes to about 5.19.
        const double era = ((1.255 * (hits - home_runs) + 4 * home_runs) * 0.89 + 0.475 * 55) * (hits + 55) / 605 *
                               9 / expected_innings -
                           0.56;
        EXPECT_NEAR(rates.era, era, 1e-9);
    }
}

TEST(PlayerOperationsPark, RemovingTheParkFromABattersLine)
{
    PARK park;
    park.avg_l = 1.3;
    park.avg_r = 0.7;
    park.hr_l = 1.6;
    park.hr_r = 1.0;
    park.d = 1.0;
    park.t = 1.0;
    // Averages a factor with (8 - f) / 7, which pulls it toward 1 and leaves 1 unchanged. For 1.3
    // that is (1.3 + 0.95714) / 2 = 1.12857, so 150 hits become about 132.9.
    auto softened = [](double f) { return (f + (8 - f) / 7) * 0.5; };
    const struct
    {
        int8_t bats;
        // The divisor depends on bats: 1 takes the right-hand factors and 2 the left-hand ones.
        // For 3 the right side counts twice and the left once, (2 * 0.7 + 1.3) / 3 = 0.9, and that
        // mix is then moved halfway to 1, giving 0.95 without going through softened.
        double hits_divisor;
        double home_run_divisor;
    } cases[] = {
        {1, softened(0.7), softened(1.0)},
        {2, softened(1.3), softened(1.6)},
        {3, ((1.3 + 1.4) / 3 + 1) * 0.5, ((2.0 + 1.6) / 3 + 1) * 0.5}, // never one side alone
    };
    for (const auto& c : cases)
    {
        PLAYER player;
        player.bats = c.bats;
        BATTING_RATES rates = batting_line();
        player.remove_park_from_batting_rates(&rates, &park);
        EXPECT_NEAR(rates.hits, 150 / c.hits_divisor, 1e-9) << int(c.bats);
        EXPECT_NEAR(rates.home_runs, 20 / c.home_run_divisor, 1e-9) << int(c.bats);
        EXPECT_NEAR(rates.doubles, 30, 1e-9);
        EXPECT_NEAR(rates.average, rates.hits / 500, 1e-12);
        EXPECT_NEAR(rates.on_base, (rates.hits + 60) / 560, 1e-12);
    }
}

TEST(PlayerOperationsPark, RemovingTheParkFromAPitchersLine)
{
    PARK park;
    park.avg_l = 1.2;
    park.avg_r = 0.8;
    park.hr_l = 1.5;
    park.hr_r = 1.0;
    const struct
    {
        int8_t throws;
        // For throws 2 the right-hand factor weighs four times the left: (4 * 0.8 + 1.2) / 5 =
        // 0.88, halfway to 1 is 0.94. For throws 1 both sides count equally: (0.8 + 1.2) / 2 =
        // 1.0, so the hits stay at 150 while the home runs are divided by 1.125.
        double hits_divisor;
        double home_run_divisor;
    } cases[] = {{2, ((3.2 + 1.2) / 5 + 1) * 0.5, ((4.0 + 1.5) / 5 + 1) * 0.5},
                 {1, (1.0 + 1) * 0.5, (1.25 + 1) * 0.5}};
    for (const auto& c : cases)
    {
        PLAYER pitcher;
        pitcher.throws = c.throws;
        PITCHING_RATES rates;
        rates.at_bats = 550;
        rates.hits = 150;
        rates.home_runs = 20;
        rates.walks = 50;
        rates.hit_batters = 5;
        rates.batters_faced = 605;
        pitcher.remove_park_from_pitching_rates(&rates, &park);
        EXPECT_NEAR(rates.hits, 150 / c.hits_divisor, 1e-9) << int(c.throws);
        EXPECT_NEAR(rates.home_runs, 20 / c.home_run_divisor, 1e-9);
        EXPECT_NEAR(rates.average, rates.hits / 550, 1e-12);
        // For throws 1 this is (605 - 55 - 150 + 10) / 3 = 136.67, rounded to 137.
        EXPECT_EQ(rates.innings, std::lround((605 - 55 - rates.hits + 10) / 3));
        EXPECT_GT(rates.era, 0.0);
    }
    // Without batters faced the ERA is 0.
    PLAYER pitcher;
    // Unlike the empty batting line, which keeps its old rates, an empty pitching line has its 3.5
    // overwritten.
    PITCHING_RATES none;
    none.era = 3.5;
    pitcher.remove_park_from_pitching_rates(&none, &park);
    EXPECT_EQ(none.era, 0.0);
}

TEST(PlayerOperationsPark, BrokenFactorsNeverGiveInfinities)
{
    // Factors of 0 or below cannot be divided by: the count stays as it was.
    for (double factor : {0.0, -1.0, -5.0})
    {
        PARK park;
        park.avg_l = park.avg_r = park.hr_l = park.hr_r = park.d = park.t = factor;
        for (int8_t hand : {int8_t{1}, int8_t{2}, int8_t{3}})
        {
            PLAYER player;
            player.bats = hand;
            // Pitchers have no counterpart to a switch hitter here, so hand 3 throws as 1.
            player.throws = hand == 3 ? 1 : hand;
            BATTING_RATES batting = batting_line();
            player.remove_park_from_batting_rates(&batting, &park);
            for (double value : {batting.hits, batting.home_runs, batting.doubles, batting.triples, batting.average,
                                 batting.slugging, batting.on_base})
                ASSERT_TRUE(std::isfinite(value) && value >= 0) << factor << " " << int(hand);
            PITCHING_RATES pitching;
            pitching.at_bats = 550;
            pitching.hits = 150;
            pitching.home_runs = 20;
            pitching.batters_faced = 605;
            player.remove_park_from_pitching_rates(&pitching, &park);
            ASSERT_TRUE(std::isfinite(pitching.hits) && std::isfinite(pitching.home_runs) &&
                        std::isfinite(pitching.era));
            BASIC_BATTING_STATS line;
            line.h = 150;
            line.d = 30;
            line.hr = 20;
            player.park_adjust_batting_line(&line, &park);
            // A factor of 0 is excluded because halfway to 1 it becomes 0.5, a usable divisor that
            // does change the counts. The factors -1 and -5 become 0 and -2.
            if (factor <= -1.0)
            {
                // (f + 1) / 2 is 0 or negative: nothing is divided.
                EXPECT_EQ(line.h, 150);
                EXPECT_EQ(line.hr, 20);
            }
            BASIC_PITCHING_STATS pitched;
            pitched.ha = 150;
            pitched.k = 100;
            player.park_adjust_pitching_line(&pitched, &park);
            if (factor <= -1.0)
            {
                // This also covers throws 2, where strikeouts are multiplied by the factor:
                // without the guard they would drop to 0 or turn negative.
                EXPECT_EQ(pitched.k, 100);
            }
        }
    }
}

// Season records use a plainer correction than the batting rates: the factor for the hand is moved
// halfway to 1 and the count divided by it. The results go back into narrow integer fields, so
// they are rounded and must be limited to what the field holds.
TEST(PlayerOperationsPark, YearlyRecordsRoundedBackIntoTheirFields)
{
    PARK park;
    park.avg_l = 1.3;
    park.avg_r = 1.2;
    park.hr_l = 1.4;
    park.hr_r = 0.6;
    park.d = 0.2;
    park.t = 1.0;
    const struct
    {
        int8_t bats;
        int16_t h;
        uint8_t hr;
    } cases[] = {
        {1, 136, 25},                                    // 150 / 1.1, 20 / 0.8
        {2, 130, 17},                                    // 150 / 1.15, 20 / 1.2
        {3, 134, 21},                                    // 150 / 1.11667, 20 / 0.93333
    };
    for (const auto& c : cases)
    {
        PLAYER player;
        player.bats = c.bats;
        BASIC_BATTING_STATS record;
        record.h = 150;
        // Chosen to overflow: the factor 0.2 counts as 0.6, and 250 / 0.6 is about 417. Wrapped
        // into a byte that would read 161, so the expected 255 shows that the value is capped.
        record.d = 250;
        record.t = 4;
        record.hr = 20;
        player.park_adjust_batting_line(&record, &park);
        EXPECT_EQ(record.h, c.h) << int(c.bats);
        EXPECT_EQ(record.hr, c.hr) << int(c.bats);
        EXPECT_EQ(record.d, 255); // 250 / 0.6 does not fit the field
        EXPECT_EQ(record.t, 4);
    }
    // Pitchers: a left-hander's strikeouts go with the hits factor, others' against it.
    for (int8_t throws : {int8_t{1}, int8_t{2}})
    {
        PLAYER pitcher;
        pitcher.throws = throws;
        BASIC_PITCHING_STATS record;
        record.ha = 150;
        record.k = 100;
        record.hra = 20;
        pitcher.park_adjust_pitching_line(&record, &park);
        // For throws 2 the mix is (4 * 1.2 + 1.3) / 5 = 1.22, halfway 1.11: 150 hits become 135
        // and 100 strikeouts rise to 111. For throws 1 it is 1.25, halfway 1.125: 133 hits, and
        // the strikeouts fall to 89.
        const double hits_factor = throws == 2 ? ((4 * 1.2 + 1.3) / 5 + 1) * 0.5 : ((1.2 + 1.3) * 0.5 + 1) * 0.5;
        const double hr_factor = throws == 2 ? ((4 * 0.6 + 1.4) / 5 + 1) * 0.5 : ((0.6 + 1.4) * 0.5 + 1) * 0.5;
        EXPECT_EQ(record.ha, std::lround(150 / hits_factor));
        EXPECT_EQ(record.hra, std::lround(20 / hr_factor));
        EXPECT_EQ(record.k, std::lround(throws == 2 ? 100 * hits_factor : 100 / hits_factor));
    }
}
} // namespace player_operations_test
