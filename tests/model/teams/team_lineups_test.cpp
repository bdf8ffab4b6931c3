// The computer's depth charts, batting orders and next starter: the defence search
// against brute force, the edge cases of the chart and lineup builds as one table, the
// rest days of the rotation, and the organisation left whole by the builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/teams/team_defence.h"
#include "model/world/league.h"
#include "tests/model/teams/organization_fixture.h"

namespace team_lineups_test
{
using organization_fixture::OrganizationTest;

// The best sum over every assignment in lexicographic order, the first best kept.
int32_t brute_force(const TEAM_DEFENCE_PROBLEM& problem, std::vector<int32_t>* best)
{
    std::vector<int32_t> positions;
    for (int32_t p = 3; p <= problem.last_position; ++p)
        positions.push_back(p);
    int32_t best_sum = -1;
    // Every way to give `count` players distinct positions, in lexicographic order:
    // permute all positions and keep the prefixes, skipping repeated prefixes.
    std::vector<int32_t> last_prefix;
    do
    {
        std::vector<int32_t> prefix(positions.begin(), positions.begin() + problem.count);
        if (prefix == last_prefix)
            continue;
        last_prefix = prefix;
        int32_t sum = 0;
        bool allowed = true;
        for (int32_t k = 0; k < problem.count && allowed; ++k)
        {
            allowed = problem.allowed[k][prefix[k]];
            sum += problem.weighted[k][prefix[k]];
        }
        if (allowed && sum > best_sum)
        {
            best_sum = sum;
            *best = prefix;
        }
    } while (std::next_permutation(positions.begin(), positions.end()));
    return best_sum;
}

TEST(DefenceSearchTest, EqualsBruteForceOnSmallRosters)
{
    std::mt19937 generator(20101);
    for (int32_t round = 0; round < 60; ++round)
    {
        TEAM_DEFENCE_PROBLEM problem;
        problem.last_position = round % 2 == 0 ? 9 : 10;
        const int32_t positions = problem.last_position - 2;
        problem.count = 1 + static_cast<int32_t>(generator() % positions);
        // Few distinct ratings, so equal sums are common and the first one must win.
        for (int32_t k = 0; k < problem.count; ++k)
            for (int32_t p = 3; p <= problem.last_position; ++p)
            {
                const int32_t rating = static_cast<int32_t>(generator() % 4) * 20;
                problem.weighted[k][p] = weigh_defence_rating(p, rating);
                problem.allowed[k][p] = p == 10 || rating >= 1 || generator() % 3 == 0;
            }
        std::vector<int32_t> expected;
        const int32_t expected_sum = brute_force(problem, &expected);
        int32_t assignment[TEAM_DEFENCE_MAX_PLAYERS] = {};
        const int32_t sum = optimize_defence(problem, assignment);
        ASSERT_EQ(sum, expected_sum) << "round " << round;
        if (sum >= 0)
        {
            EXPECT_EQ(std::vector<int32_t>(assignment, assignment + problem.count), expected) << "round " << round;
        }
    }
}

TEST(DefenceSearchTest, WeightsAndMalformedProblems)
{
    EXPECT_EQ(weigh_defence_rating(3, 100), 60);
    EXPECT_EQ(weigh_defence_rating(5, 100), 200);
    EXPECT_EQ(weigh_defence_rating(8, 3), 4); // 3.75 rounds up
    EXPECT_EQ(weigh_defence_rating(10, 100), 0);
    EXPECT_EQ(weigh_defence_rating(2, 100), 0);
    TEAM_DEFENCE_PROBLEM problem;
    int32_t assignment[TEAM_DEFENCE_MAX_PLAYERS] = {7, 7};
    problem.count = 0;
    EXPECT_EQ(optimize_defence(problem, assignment), -1);
    problem.count = 8; // more players than right field leaves places
    EXPECT_EQ(optimize_defence(problem, assignment), -1);
    problem.count = 2; // nobody may play anywhere
    EXPECT_EQ(optimize_defence(problem, assignment), -1);
    EXPECT_EQ(assignment[0], 7);
}

class LineupTest : public OrganizationTest
{
  public: // the cases of a table reach the helpers through a reference
    TEAM* club = nullptr;

    void SetUp() override
    {
        OrganizationTest::SetUp();
        fresh_club();
    }

    // A new empty club of the major league; the cases of a table each build their own.
    void fresh_club() { club = add_team("Club", 1, 0, 1); }

    // A position player who fields the positions given with the experience given (the
    // rest 0), with a fixed working position and a value against both hands.
    PLAYER* fielder(int32_t position, std::initializer_list<std::pair<int32_t, int32_t>> experience, int16_t value,
                    uint8_t skill = 150)
    {
        PLAYER* p = add_player(club, true);
        p->position = static_cast<uint8_t>(position);
        p->cached_main_position = position;
        p->fielding_ratings = FIELDING_RATINGS{skill, skill, skill, skill, skill, skill, skill, skill, skill};
        std::fill(std::begin(p->fielding_experience), std::end(p->fielding_experience), uint8_t{0});
        for (const auto& [at, years] : experience)
            p->fielding_experience[at] = static_cast<uint8_t>(years);
        for (PLAYER_VALUES* v : {&p->values})
        {
            v->overall_value = v->overall_value_vsr = v->overall_value_vsl = value;
            v->talent_value = value;
            v->offensive_value_vsr = v->offensive_value_vsl = value;
            v->leadoff_value_vsr = v->leadoff_value_vsl = value;
        }
        return p;
    }

    // The experience at a position that makes a skill-150 fielder rate `low`..`high` there.
    int32_t experience_for_rating(int32_t position, int32_t low, int32_t high)
    {
        PLAYER probe;
        probe.fielding_ratings = FIELDING_RATINGS{150, 150, 150, 150, 150, 150, 150, 150, 150};
        for (int32_t e = 1; e <= 99; ++e)
        {
            probe.fielding_experience[position] = static_cast<uint8_t>(e);
            const int32_t r = probe.get_fielding_rating_at(static_cast<int16_t>(position), true);
            if (r >= low && r <= high)
                return e;
        }
        ADD_FAILURE() << "no experience gives a rating " << low << ".." << high << " at " << position;
        return 0;
    }

    // One regular for each position 2..9, each fielding only his own.
    std::vector<PLAYER*> regulars(int16_t value = 500)
    {
        std::vector<PLAYER*> list(10, nullptr);
        for (int32_t p = 2; p <= 9; ++p)
            list[p] = fielder(p, {{p, 200}}, value);
        return list;
    }

    int32_t starter(int32_t chart, int32_t position) const { return club->depth_charts[chart][position].starter; }

    // A league that replays its real season with "Base roles/positions on: Real life stats".
    LEAGUE* real_roles_league()
    {
        LEAGUE* league = database->get_league(1);
        if (league != nullptr)
        {
            league->historical_league = 1;
            league->rules_roles_from_real_stats = true;
        }
        return league;
    }

    // His real line of the league's season: its games, and the position he fielded them
    // at when one is given.
    void real_season(const LEAGUE* league, PLAYER* p, int16_t games, int16_t position = 0)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = static_cast<int16_t>(league->season_year);
        line->league_id = league->league_id;
        line->level_id = 1;
        line->split_id = 1;
        line->team_id = club->team_id;
        line->g = games;
        line->ab = static_cast<int16_t>(games * 4);
        p->real_batting_records.add(line);
        if (position != 0)
            p->real_fielding_records.add(fielding_line(league, position, games));
    }

    BASIC_FIELDING_STATS* fielding_line(const LEAGUE* league, int16_t position, int16_t games) const
    {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = static_cast<int16_t>(league->season_year);
        line->league_id = league->league_id;
        line->level_id = 1;
        line->team_id = club->team_id;
        line->position = position;
        line->g = games;
        return line;
    }
};

TEST_F(LineupTest, EdgeCasesOfChartsLineupsAndRotation)
{
    struct CASE
    {
        const char* name;
        std::function<void(LineupTest&)> check;
    };
    const CASE cases[] = {
        {"a bench catcher is passed over by the position order at 1B, 2B, 3B, LF and RF",
         [](LineupTest& t) {
             for (int32_t x : {3, 4, 5, 7, 9})
             {
                 t.fresh_club();
                 std::vector<PLAYER*> r = t.regulars();
                 // The regular at x also catches, so he is no single-position player.
                 r[x]->fielding_experience[2] = 200;
                 PLAYER* catcher = t.fielder(2, {{2, 200}, {x, t.experience_for_rating(x, 5, 25)}}, 900);
                 catcher->cached_main_position = x;
                 t.club->build_depth_chart(0, true, false);
                 EXPECT_EQ(t.starter(0, x), r[x]->id) << "position " << x;
                 // He still replaces the weaker catcher when better players are let in.
                 EXPECT_EQ(t.starter(0, 2), catcher->id) << "position " << x;
             }
         }},
        {"a utility better than the starter against that hand starts every second game; at 95 per cent "
         "every sixth; the companion chart's starter when the starter tires",
         [](LineupTest& t) {
             struct UTILITY
             {
                 int16_t value;
                 bool companion_starter;
                 int16_t starts;
             };
             for (const UTILITY& u : {UTILITY{600, false, 2}, UTILITY{475, false, 6}, UTILITY{600, true, 1}})
             {
                 t.fresh_club();
                 std::vector<PLAYER*> r = t.regulars();
                 r[6]->fixed_position = 6;
                 PLAYER* utility = t.fielder(4, {{6, t.experience_for_rating(6, 5, 25)}}, u.value);
                 utility->cached_main_position = 6;
                 if (u.companion_starter)
                     t.club->depth_charts[1][6].starter = utility->id;
                 t.club->build_depth_chart(0, true, false);
                 const TEAM_DEPTH_CHART_ENTRY& ss = t.club->depth_charts[0][6];
                 EXPECT_EQ(ss.starter, r[6]->id) << u.value;
                 EXPECT_EQ(ss.utility1.player_id, utility->id) << u.value;
                 EXPECT_EQ(ss.utility1.starts, u.starts) << u.value;
             }
         }},
        {"eight position players: the designated-hitter charts keep their starters and get no bench",
         [](LineupTest& t) {
             std::vector<PLAYER*> r = t.regulars();
             for (int32_t chart : {2, 3})
             {
                 t.club->build_depth_chart(chart, true, false);
                 for (int32_t p = 2; p <= 9; ++p)
                     EXPECT_EQ(t.starter(chart, p), r[p]->id) << chart << " " << p;
                 EXPECT_EQ(t.starter(chart, 10), 0);
                 for (const TEAM_DEPTH_CHART_ENTRY& e : t.club->depth_charts[chart])
                     EXPECT_EQ(e.utility1.player_id + e.utility2.player_id + e.defensive_sub.player_id, 0);
                 EXPECT_FALSE(t.club->build_lineup(chart, false, false));
             }
         }},
        {"lineup 0 leaves the pitcher's spot empty; lineup 2 fills all nine",
         [](LineupTest& t) {
             t.regulars();
             t.fielder(3, {{3, 100}}, 300); // the designated hitter
             t.club->build_depth_chart(0, true, false);
             t.club->build_depth_chart(2, false, false);
             EXPECT_TRUE(t.club->build_lineup(0, false, false));
             EXPECT_TRUE(t.club->build_lineup(2, false, false));
             EXPECT_EQ(t.club->lineups[0][8].player_id, 0);
             EXPECT_NE(t.club->lineups[2][8].player_id, 0);
             std::vector<int32_t> positions;
             for (const TEAM_LINEUP_SPOT& spot : t.club->lineups[2])
                 positions.push_back(spot.position);
             std::sort(positions.begin(), positions.end());
             EXPECT_EQ(positions, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
         }},
        {"sabermetric orders by the split alone, traditional weighs it three to one",
         [](LineupTest& t) {
             std::vector<PLAYER*> r = t.regulars(100);
             r[4]->values.offensive_value_vsr = 800;
             r[4]->values.offensive_value_vsl = 100; // 625 traditional
             r[5]->values.offensive_value_vsr = 700;
             r[5]->values.offensive_value_vsl = 1100; // 800 traditional
             t.club->build_depth_chart(0, true, false);
             ASSERT_TRUE(t.club->build_lineup(0, false, false));
             EXPECT_EQ(t.club->lineups[0][2].player_id, r[4]->id);
             ASSERT_TRUE(t.club->build_lineup(0, false, true));
             EXPECT_EQ(t.club->lineups[0][2].player_id, r[5]->id);
         }},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        fresh_club();
        c.check(*this);
    }
}

TEST_F(LineupTest, TheDefenceSearchOfAChartEqualsBruteForce)
{
    // Each club's chart is built again after changes to its players' fielding: a
    // club's last search answers only a problem equal to its own, so every build's
    // spread equals brute force over the starters as they are then.
    std::mt19937 generator(7);
    int32_t compared = 0;
    for (int32_t round = 0; round < 40; ++round)
    {
        fresh_club();
        // A catcher and seven fielders of one to three positions each: exactly the
        // starters, so no one from the bench changes the search's result.
        fielder(2, {{2, 200}}, 900);
        std::vector<PLAYER*> fielders;
        for (int32_t k = 0; k < 7; ++k)
        {
            PLAYER* p = fielder(3 + k, {}, static_cast<int16_t>(800 - k * 10),
                                static_cast<uint8_t>(60 + generator() % 140));
            const int32_t spots = 1 + static_cast<int32_t>(generator() % 3);
            for (int32_t s = 0; s < spots; ++s)
                p->fielding_experience[3 + generator() % 7] = static_cast<uint8_t>(100 + generator() % 101);
            p->fielding_experience[3 + k] = static_cast<uint8_t>(100 + generator() % 101);
            fielders.push_back(p);
        }
        for (int32_t build = 0; build < 4; ++build)
        {
            if (build == 1)
                fielders[generator() % 7]->fielding_experience[3 + generator() % 7] =
                    static_cast<uint8_t>(100 + generator() % 101);
            if (build == 2)
                fielders[generator() % 7]->fielding_ratings.infield_range =
                    static_cast<uint8_t>(40 + generator() % 160);
            club->build_depth_chart(0, true, false);
            TEAM_DEFENCE_PROBLEM problem;
            problem.last_position = 9;
            int32_t chart_sum = 0;
            for (int32_t p = 3; p <= 9; ++p)
            {
                PLAYER* s = database->get_player(starter(0, p));
                ASSERT_NE(s, nullptr);
                chart_sum +=
                    weigh_defence_rating(p, s->get_fielding_rating_at(static_cast<int16_t>(p), true));
                const int32_t k = problem.count++;
                for (int32_t q = 3; q <= 9; ++q)
                {
                    const int32_t rating = s->get_fielding_rating_at(static_cast<int16_t>(q), true);
                    problem.weighted[k][q] = weigh_defence_rating(q, rating);
                    problem.allowed[k][q] = rating >= 1;
                }
            }
            std::vector<int32_t> best;
            const int32_t best_sum = brute_force(problem, &best);
            if (best_sum < 0)
                continue; // no assignment lets everyone play a position he can field
            ++compared;
            EXPECT_EQ(chart_sum, best_sum) << "round " << round << " build " << build;
        }
    }
    EXPECT_GT(compared, 80);
}

// The club's four charts built (everything kept of its reads dropped before each when
// afresh), each man of them named by his place in men (-1 for none).
std::vector<int32_t> build_charts_by_places(TEAM* team, const std::vector<PLAYER*>& men, bool afresh)
{
    std::vector<int32_t> places;
    for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
    {
        if (afresh)
            forget_kept_depth_chart_reads();
        team->build_depth_chart(chart, chart == 0, false);
        for (const TEAM_DEPTH_CHART_ENTRY& entry : team->depth_charts[chart])
            for (int32_t id : {entry.starter, entry.utility1.player_id, entry.utility2.player_id,
                               entry.defensive_sub.player_id})
            {
                const auto at =
                    std::find_if(men.begin(), men.end(), [id](const PLAYER* p) { return p->id == id; });
                places.push_back(at == men.end() ? -1 : static_cast<int32_t>(at - men.begin()));
            }
    }
    return places;
}

// The club keeping its reads built the charts the one reading afresh built, round by
// round, and the rounds' changes moved the charts more than least_moved times.
void expect_kept_charts_as_fresh(const std::vector<std::vector<int32_t>>& kept,
                                 const std::vector<std::vector<int32_t>>& fresh, int32_t least_moved)
{
    ASSERT_EQ(kept.size(), fresh.size());
    int32_t moved = 0;
    for (size_t round = 0; round < kept.size(); ++round)
    {
        EXPECT_EQ(kept[round], fresh[round]) << "round " << round;
        moved += round > 0 && fresh[round] != fresh[round - 1] ? 1 : 0;
    }
    EXPECT_GT(moved, least_moved);
}

TEST_F(LineupTest, ChartsReadAPlayersFieldingAfreshOnceItChanges)
{
    // A club's charts read each player's position ratings once, from one day to the
    // next. Two equal clubs go through the same 40 rounds of changes to random players'
    // fielding ratings, experience and values, each followed by a build of the four
    // charts: one club keeps what its builds read (another club's chart comes between
    // its rounds, and its ratings and defence searches are read again only where their
    // inputs changed), the other's every chart starts with everything kept dropped.
    // Their charts stay equal, player for player, and the changes do move them.
    std::mt19937 generator(64);
    auto skill = [&generator] { return static_cast<uint8_t>(40 + generator() % 161); };
    struct SHAPE
    {
        int32_t position;
        int16_t value;
        uint8_t skill;
        int32_t spots[3];
        uint8_t years[3];
    };
    std::vector<SHAPE> shapes;
    for (int32_t k = 0; k < 14; ++k)
    {
        SHAPE shape{2 + k % 8, static_cast<int16_t>(300 + generator() % 500), skill(), {}, {}};
        for (int32_t s = 0; s < 3; ++s)
        {
            shape.spots[s] = 2 + static_cast<int32_t>(generator() % 8);
            shape.years[s] = static_cast<uint8_t>(generator() % 201);
        }
        shapes.push_back(shape);
    }
    struct CHANGE
    {
        size_t player;
        int32_t kind; // 0 a fielding rating, 1 experience, 2 his value
        size_t at;
        uint8_t to;
    };
    std::vector<std::vector<CHANGE>> rounds(40);
    for (std::vector<CHANGE>& changes : rounds)
        for (int32_t n = 1 + static_cast<int32_t>(generator() % 3); n > 0; --n)
        {
            const int32_t kind = static_cast<int32_t>(generator() % 3);
            const size_t at = kind == 0 ? generator() % sizeof(FIELDING_RATINGS) : 2 + generator() % 8;
            changes.push_back({generator() % shapes.size(), kind, at,
                               kind == 0 ? skill() : static_cast<uint8_t>(generator() % 201)});
        }

    auto make_club = [&]
    {
        fresh_club();
        std::vector<PLAYER*> players;
        for (const SHAPE& shape : shapes)
        {
            PLAYER* p = fielder(shape.position, {}, shape.value, shape.skill);
            for (int32_t s = 0; s < 3; ++s)
                p->fielding_experience[shape.spots[s]] = shape.years[s];
            players.push_back(p);
        }
        return std::make_pair(club, players);
    };
    const auto [kept_club, kept_players] = make_club();
    const auto [fresh, fresh_players] = make_club();
    fresh_club();
    TEAM* other = club;
    fielder(2, {{2, 200}}, 500);

    // Each round's four charts, each player named by his place in his club's list.
    auto play = [&](TEAM* team, const std::vector<PLAYER*>& players, bool afresh)
    {
        std::vector<std::vector<int32_t>> seen;
        for (const std::vector<CHANGE>& changes : rounds)
        {
            for (const CHANGE& c : changes)
            {
                PLAYER* p = players[c.player];
                if (c.kind == 0)
                    reinterpret_cast<uint8_t*>(&p->fielding_ratings)[c.at] = c.to;
                else if (c.kind == 1)
                    p->fielding_experience[c.at] = c.to;
                else
                    p->values.overall_value = p->values.overall_value_vsl = p->values.overall_value_vsr =
                        p->values.talent_value = static_cast<int16_t>(300 + 2 * c.to);
            }
            if (!afresh)
                other->build_depth_chart(0, true, false);
            seen.push_back(build_charts_by_places(team, players, afresh));
        }
        return seen;
    };
    expect_kept_charts_as_fresh(play(kept_club, kept_players, false), play(fresh, fresh_players, true), 10);
}

TEST_F(LineupTest, ChartsOfAClubWhoseMenComeAndGoReadAsAfresh)
{
    // What a club's charts read of its men is kept by where each stood in the list read
    // last. Men leave the active roster and come back (their fielding changed while they
    // were away, or not), others take their slots, the list's order moves: two equal
    // clubs go through the same 60 rounds of such moves, one keeping what its builds
    // read, the other dropping everything before each chart. Their charts stay equal,
    // player for player, and the moves do move them.
    std::mt19937 generator(911);
    auto skill = [&generator] { return static_cast<uint8_t>(40 + generator() % 161); };
    constexpr int32_t MEN = 20;
    struct SHAPE
    {
        int32_t position;
        int16_t value;
        uint8_t skill;
        int32_t spot;
        uint8_t years;
    };
    std::vector<SHAPE> shapes;
    for (int32_t k = 0; k < MEN; ++k)
        shapes.push_back({2 + k % 8, static_cast<int16_t>(300 + generator() % 500), skill(),
                          2 + static_cast<int32_t>(generator() % 8), static_cast<uint8_t>(generator() % 201)});
    struct MOVE
    {
        int32_t kind; // 0 a man leaves his slot, 1 an absent man comes back into an empty
                      // slot, 2 two slots swap, 3 a man's fielding rating changes
        size_t man;
        size_t slot;
        size_t other_slot;
        size_t at;
        uint8_t to;
    };
    std::vector<std::vector<MOVE>> rounds(60);
    for (std::vector<MOVE>& moves : rounds)
        for (int32_t n = 1 + static_cast<int32_t>(generator() % 4); n > 0; --n)
            moves.push_back({static_cast<int32_t>(generator() % 4), generator() % MEN, generator() % TEAM_ROSTER_SIZE,
                             generator() % TEAM_ROSTER_SIZE, generator() % sizeof(FIELDING_RATINGS), skill()});

    auto make_club = [&]
    {
        fresh_club();
        std::vector<PLAYER*> men;
        for (const SHAPE& shape : shapes)
        {
            PLAYER* p = fielder(shape.position, {{shape.spot, shape.years}}, shape.value, shape.skill);
            men.push_back(p);
        }
        return std::make_pair(club, men);
    };
    const auto [kept_club, kept_men] = make_club();
    const auto [fresh, fresh_men] = make_club();

    auto play = [&](TEAM* team, const std::vector<PLAYER*>& men, bool afresh)
    {
        std::vector<std::vector<int32_t>> seen;
        for (const std::vector<MOVE>& moves : rounds)
        {
            for (const MOVE& m : moves)
            {
                int32_t* slots = team->active_roster;
                PLAYER* p = men[m.man];
                const bool listed = std::find(slots, slots + TEAM_ROSTER_SIZE, p->id) != slots + TEAM_ROSTER_SIZE;
                if (m.kind == 0 && listed)
                    *std::find(slots, slots + TEAM_ROSTER_SIZE, p->id) = 0;
                else if (m.kind == 1 && !listed && slots[m.slot] == 0)
                    slots[m.slot] = p->id;
                else if (m.kind == 2)
                    std::swap(slots[m.slot], slots[m.other_slot]);
                else if (m.kind == 3)
                    reinterpret_cast<uint8_t*>(&p->fielding_ratings)[m.at] = m.to;
            }
            seen.push_back(build_charts_by_places(team, men, afresh));
        }
        return seen;
    };
    expect_kept_charts_as_fresh(play(kept_club, kept_men, false), play(fresh, fresh_men, true), 15);
}

TEST_F(LineupTest, ChartsFromTheLineupAndAllLineupsTogether)
{
    std::vector<PLAYER*> r = regulars();
    PLAYER* dh = fielder(3, {{3, 100}}, 300);
    // From the lineup: its players start where the lineup puts them, with no search.
    club->lineups[0][0] = TEAM_LINEUP_SPOT{r[3]->id, 4};
    club->lineups[0][1] = TEAM_LINEUP_SPOT{r[4]->id, 3};
    club->build_depth_chart(0, true, true);
    EXPECT_EQ(starter(0, 4), r[3]->id);
    EXPECT_EQ(starter(0, 3), r[4]->id);
    for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
        club->build_depth_chart(chart, chart == 0, false);
    EXPECT_EQ(starter(2, 10), dh->id);
    database->world->sabermetric_lineups = 0;
    EXPECT_TRUE(club->build_all_lineups(true));
    EXPECT_FALSE(club->build_lineup(4, false, false));
    EXPECT_FALSE(club->build_lineup(-1, false, false));
    // Each batter is a starter of the chart, at the chart's position.
    for (int32_t lineup = 0; lineup < TEAM_CHART_COUNT; ++lineup)
        for (const TEAM_LINEUP_SPOT& spot : club->lineups[lineup])
        {
            if (spot.player_id != 0)
            {
                EXPECT_EQ(club->depth_charts[lineup][spot.position].starter, spot.player_id);
            }
        }
    // The chart of the games played most records the fielders' positions.
    EXPECT_EQ(database->get_player(starter(0, 6))->position, 6);
}

class RotationTest : public LineupTest
{
  protected:
    // A rotation of n; the first pitched `rest - 1` days ago, the second `rest` days ago,
    // the others today.
    void set_rotation(int32_t size, int32_t rest)
    {
        // Arms recover at the neutral rate: no club doctor's rest rating counts.
        database->world->complete_coaching_system = 0;
        club->pitching_staff = TEAM_PITCHING_STAFF{};
        club->pitching_staff.rotation_size = static_cast<uint8_t>(size);
        for (int32_t slot = 0; slot < size; ++slot)
        {
            PLAYER* p = add_player(club, true);
            p->position = POSITION_PITCHER;
            p->role = ROLE_STARTER;
            p->pitching_ratings_misc.endurance = 150;
            const int32_t days = slot == 0 ? rest - 1 : slot == 1 ? rest : 0;
            p->fatigue_pitches[5 - days] = 15;
            club->pitching_staff.rotation[slot] = p->id;
        }
    }
};

TEST_F(RotationTest, RestDaysFiveFiveFourAndOneLessInThePlayoffs)
{
    struct CASE
    {
        int32_t size;
        int32_t rest;
    };
    for (const CASE& c : {CASE{6, 5}, CASE{5, 5}, CASE{4, 4}})
        for (bool playoffs : {false, true})
        {
            SCOPED_TRACE(std::to_string(c.size) + (playoffs ? " playoffs" : ""));
            league(1)->league_state = playoffs ? 3 : 2;
            set_rotation(c.size, c.rest);
            for (int32_t slot = 0; slot < 2; ++slot)
                ASSERT_GE(database->get_player(club->pitching_staff.rotation[slot])->get_fatigue(true).percent, 85.0);
            EXPECT_EQ(club->choose_next_starter(), playoffs ? 1 : 2);
            EXPECT_EQ(club->pitching_staff.next_starter, playoffs ? 1 : 2);
        }
}

TEST_F(RotationTest, InjuriesTirednessStrictOrderAndAnEmptyRotation)
{
    set_rotation(5, 5);
    PLAYER* rested = database->get_player(club->pitching_staff.rotation[1]);
    rested->injury_is_injured = 1;
    rested->injury_left = 10;
    // No one is rested enough: the most ready healthy one, the first on equal readiness.
    const int32_t chosen = club->choose_next_starter();
    EXPECT_NE(chosen, 2);
    EXPECT_EQ(chosen, 1);
    rested->injury_dtd_injury = 1; // only day to day: he may start
    EXPECT_EQ(club->choose_next_starter(), 2);
    club->pitching_staff.rotation_mode = 1;
    club->pitching_staff.next_starter = 4;
    EXPECT_EQ(club->choose_next_starter(), 4);
    club->pitching_staff = TEAM_PITCHING_STAFF{};
    club->pitching_staff.next_starter = 3;
    EXPECT_EQ(club->choose_next_starter(), 1);
    EXPECT_EQ(club->pitching_staff.next_starter, 1);
}

TEST_F(OrganizationTest, BuildsKeepTheOrganisationWholeAndUseOnlyActivePlayers)
{
    for (TEAM* team : {top, high_a, low_a})
    {
        for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
            team->build_depth_chart(chart, true, false);
        team->build_all_lineups(true);
        team->choose_next_starter();
        expect_invariants(false, team->name.c_str());
        for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
        {
            for (const TEAM_DEPTH_CHART_ENTRY& e : team->depth_charts[chart])
                for (int32_t id : {e.starter, e.utility1.player_id, e.utility2.player_id, e.defensive_sub.player_id})
                    EXPECT_TRUE(id == 0 || team->is_on_active_roster(id)) << team->name.c_str() << " " << id;
            for (const TEAM_LINEUP_SPOT& spot : team->lineups[chart])
                EXPECT_TRUE(spot.player_id == 0 || team->is_on_active_roster(spot.player_id));
        }
    }
}
TEST_F(LineupTest, AHistoricalLeagueOnRealStatisticsStartsTheSeasonsRegulars)
{
    // "Base roles/positions on: Real life stats": on opening day of a replayed season the
    // club plays the men who played the real season, not the bench player whose rated
    // line (from the seasons around it) is a little better. The game's own lines of the
    // season are empty then, so reading them left every value as it was.
    LEAGUE* league = real_roles_league();
    ASSERT_NE(league, nullptr);
    std::vector<PLAYER*> list = regulars(500);
    for (int32_t p = 2; p <= 9; ++p)
        real_season(league, list[p], 150);
    // At shortstop a bench player rated above the regular, with 9 real games.
    PLAYER* bench = fielder(6, {{6, 200}}, 540);
    real_season(league, bench, 9);
    // And one who did not play in the league that season at all.
    PLAYER* absent = fielder(4, {{4, 200}}, 560);
    club->build_depth_chart(0, true, false);
    EXPECT_EQ(starter(0, 6), list[6]->id);
    EXPECT_EQ(starter(0, 4), list[4]->id);
    EXPECT_NE(starter(0, 6), bench->id);
    EXPECT_NE(starter(0, 4), absent->id);
    // Behind the regular he starts only when the regular tires: he is measured against
    // the starter by the values weighed by their real seasons that ranked them, not
    // (540 against 500) every second game by the values before that weighing.
    EXPECT_EQ(club->depth_charts[0][6].utility1.player_id, bench->id);
    EXPECT_EQ(club->depth_charts[0][6].utility1.starts, 1);

    // The same club in a league of the computer's own judgement starts the better-rated.
    league->rules_roles_from_real_stats = false;
    club->build_depth_chart(0, true, false);
    EXPECT_EQ(starter(0, 6), bench->id);
    EXPECT_EQ(starter(0, 4), absent->id);
}

TEST_F(LineupTest, AHistoricalLeagueOnRealStatisticsTakesEachMansPositionFromHisRealSeason)
{
    // The club's best hitter played the real season at third base and fields nowhere
    // else above a makeshift rating; the replay has already played him ten games at
    // shortstop (as a substitute). The chart still takes him for a third baseman, so the
    // real shortstop, who could play second base as well, keeps shortstop.
    LEAGUE* league = real_roles_league();
    ASSERT_NE(league, nullptr);
    std::vector<PLAYER*> list = regulars(500);
    list[6]->fielding_experience[4] = 200;
    for (int16_t p = 2; p <= 9; ++p)
        real_season(league, list[p], 150, p);
    PLAYER* hitter = fielder(5, {{5, 200}, {6, experience_for_rating(6, 5, 20)}}, 600);
    real_season(league, hitter, 150, 5);
    hitter->yearly_fielding_records.add(fielding_line(league, 6, 10));

    club->build_depth_chart(0, true, false);
    EXPECT_EQ(starter(0, 5), hitter->id);
    EXPECT_EQ(starter(0, 6), list[6]->id);
    EXPECT_EQ(starter(0, 4), list[4]->id);
}

} // namespace team_lineups_test
