// Whole games stepped pitch by pitch with the bookkeeping checked after every step: the
// line score, the runs credited to runners, earned runs and runs batted in, outs against
// innings pitched and putouts, every batter's plate appearances, every fielder's chances
// and the double-play texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "tests/sim/engine/average_players.h"
#include "tests/sim/engine/game_fixture.h"

namespace
{
using game_fixture::GameFixture;

struct SIDE_TOTALS
{
    int32_t runs_scored = 0;   // r on the batting lines
    int32_t rbi = 0;
    int32_t outs_pitched = 0;  // thirds of an inning on the pitching lines
    int32_t runs_allowed = 0;
    int32_t earned_runs = 0;
    int32_t putouts = 0;
    std::string pa_mismatch;   // the first batter whose PA differ from the sum
    std::string tc_mismatch;   // the first fielder whose chances differ from PO + A + E
};

SIDE_TOTALS add_up(TEAM* team)
{
    SIDE_TOTALS totals;
    for (int32_t i = 0; i < team->player_list.count; ++i)
    {
        const PLAYER* p = static_cast<const PLAYER*>(team->player_list.items[i]);
        if (const BASIC_BATTING_STATS* b = p->game_batting_line; b != nullptr)
        {
            totals.runs_scored += b->r;
            totals.rbi += b->rbi;
            const int32_t parts = b->ab + b->bb + b->hp + b->sf + b->sh + b->ci;
            if (b->pa != parts && totals.pa_mismatch.empty())
                totals.pa_mismatch = std::to_string(p->id) + ": PA " + std::to_string(b->pa) + " vs " +
                                     std::to_string(parts);
        }
        if (const BASIC_PITCHING_STATS* pl = p->game_pitching_line; pl != nullptr)
        {
            totals.outs_pitched += 3 * pl->ip + pl->ipf;
            totals.runs_allowed += pl->r;
            totals.earned_runs += pl->er;
        }
        if (const BASIC_FIELDING_STATS* f = p->game_fielding_line; f != nullptr)
        {
            totals.putouts += f->po;
            if (f->po + f->a + f->e != f->tc && totals.tc_mismatch.empty())
                totals.tc_mismatch = std::to_string(p->id) + ": TC " + std::to_string(f->tc);
        }
    }
    return totals;
}

// A runner hit by the batted ball is out with no putout to anyone: the one out that
// the putouts do not count.
struct OUT_WITHOUT_PUTOUT_COUNTER final : GAME_EVENT_OUTLETS
{
    int32_t count[2] = {};
    void write_scoring_log_line(GAME* game, int32_t code, const int32_t* details) override
    {
        if (code == GAME_EVENT_SINGLE && details[0] == 2)
            ++count[game->fielding_side];
    }
};

class GameInvariants : public GameFixture
{
};

TEST_F(GameInvariants, BookkeepingHoldsAfterEveryStep)
{
    game_fixture::make_league_average(*this);
    league->rules_active_roster_limit = 26;
    // Named players, so that every double play leaves a name in the text.
    for (int32_t side = 0; side < 2; ++side)
        for (auto* list : {&pitchers[side], &hitters[side]})
            for (PLAYER* player : *list)
                ASSERT_TRUE(player->set_last_name(("P" + std::to_string(player->id)).c_str(), database));
    int32_t failures = 0;
    OUT_WITHOUT_PUTOUT_COUNTER no_putout;
    GAME_EVENT_OUTLETS* outlets_before = install_game_event_outlets(&no_putout);
    for (uint32_t seed = 1; seed <= 1000 && failures < 5; ++seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        SCHEDULED_GAME& s = *scheduled;
        unplay_scheduled_game();
        seed_random_generator(seed);

        GAME game(scheduled, &options);
        ASSERT_TRUE(game.prepare_game());
        game.start_game();
        int32_t outs_made[2] = {}; // by the fielding side
        no_putout.count[0] = no_putout.count[1] = 0;
        for (int32_t pitch = 0; !game.game_over && pitch < 2000; ++pitch)
        {
            const int32_t fielding = game.fielding_side;
            const int32_t outs_before = game.outs;
            game.step(0);
            outs_made[fielding] += game.fielding_side != fielding ? 3 - outs_before : game.outs - outs_before;

            const uint8_t runs[2] = {s.runs0, s.runs1};
            const uint8_t* lines[2] = {s.line_score0, s.line_score1};
            bool ok = true;
            for (int32_t side = 0; side < 2; ++side)
            {
                SCOPED_TRACE(testing::Message() << "side " << side << " pitch " << pitch);
                int32_t line = 0;
                for (int32_t i = 1; i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
                    line += lines[side][i];
                const SIDE_TOTALS batting = add_up(teams[side]);
                const SIDE_TOTALS fielding_totals = add_up(teams[1 - side]);
                if (s.innings < SCHEDULED_GAME_LINE_SCORE_SIZE)
                    ok &= line == runs[side];
                ok &= batting.runs_scored == runs[side];
                ok &= batting.rbi <= runs[side];
                ok &= fielding_totals.runs_allowed == runs[side];
                ok &= fielding_totals.earned_runs <= runs[side];
                ok &= fielding_totals.outs_pitched == outs_made[1 - side];
                ok &= fielding_totals.putouts == outs_made[1 - side] - no_putout.count[1 - side];
                ok &= batting.pa_mismatch.empty() && batting.tc_mismatch.empty();
                // One entry of the double-play text for every double play turned.
                const std::string plays = game.double_play_text[side].c_str();
                const int32_t entries =
                    plays.empty() ? 0 : 1 + static_cast<int32_t>(std::count(plays.begin(), plays.end(), ','));
                ok &= entries == game.double_plays_turned[side];
                EXPECT_EQ(entries, game.double_plays_turned[side]) << plays;
                EXPECT_EQ(batting.tc_mismatch, "");
                EXPECT_EQ(line, runs[side]);
                EXPECT_EQ(batting.runs_scored, runs[side]);
                EXPECT_LE(batting.rbi, runs[side]);
                EXPECT_EQ(fielding_totals.runs_allowed, runs[side]);
                EXPECT_LE(fielding_totals.earned_runs, runs[side]);
                EXPECT_EQ(fielding_totals.outs_pitched, outs_made[1 - side]);
                EXPECT_EQ(fielding_totals.putouts, outs_made[1 - side] - no_putout.count[1 - side]);
                EXPECT_EQ(batting.pa_mismatch, "");
            }
            for (int32_t a = 0; a < 3; ++a)
                for (int32_t b = a + 1; b < 3; ++b)
                    if (game.runner_on[a] != nullptr && game.runner_on[a] == game.runner_on[b])
                    {
                        ok = false;
                        ADD_FAILURE() << "one runner on bases " << a << " and " << b;
                    }
            if (!ok)
            {
                ++failures;
                break;
            }
        }
        EXPECT_TRUE(game.game_over);
        game.finish_game();
        EXPECT_TRUE(hooks.errors.empty()) << (hooks.errors.empty() ? "" : hooks.errors[0]);
    }
    install_game_event_outlets(outlets_before);
}
} // namespace
