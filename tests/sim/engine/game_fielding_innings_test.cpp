// The fielders' innings of a game played in one go are counted while the field stays the
// same and added when it changes or the game ends: bit for bit what a watched game, which
// adds a third to every fielder after each out, leaves on the game lines and the season
// records, through substitutions, double switches, new pitchers, injuries and the side's
// turns at bat, and from thirds or innings out of their range.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "model/players/basic_fielding_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"
#include "tests/sim/engine/plate_appearance_fixture.h"

namespace
{
using namespace game_fixture;

enum STEP_KIND
{
    OUTS,       // a outs with the home side in the field
    TAKES,      // player b of the home side (hitter index, or pitcher index + 100) takes position a
    SWITCH,     // the players at positions a and b change places (each on his record there)
    LEAVES,     // the player at position a leaves it open (carried off injured)
    AWAY_OUTS,  // a outs with the visitors in the field
    BAD_LINES,  // the third baseman's record holds 5 thirds, the second baseman's line 32766 innings
};

struct STEP
{
    STEP_KIND kind;
    int32_t a;
    int32_t b = 0;
};

constexpr int32_t PITCHER = 100;

struct CASE
{
    const char* name;
    std::vector<STEP> steps;
};

struct INNINGS
{
    int16_t ip;
    int16_t ipf;
};

class FieldingInnings : public PlateAppearanceFixture
{
  protected:
    std::vector<PLAYER*> involved;
    std::map<BASIC_FIELDING_STATS*, BASIC_FIELDING_STATS> saved_lines;
    struct LINKS
    {
        BASIC_FIELDING_STATS* line;
        BASIC_FIELDING_STATS* record;
        uint8_t position;
    };
    std::map<PLAYER*, LINKS> saved_links;
    PLAYER* saved_field[2][GAME_POSITION_CODES] = {};

    PLAYER* who(int32_t code) { return code >= PITCHER ? pitchers[1][static_cast<size_t>(code - PITCHER)] : hitter(1, code); }

    void take_position(PLAYER* player, int32_t position)
    {
        player->game.game_position = static_cast<uint8_t>(position);
        player->enter_game_as_fielder(scheduled, false);
        game->teams[1]->game_position_player[position] = player;
    }

    // Every line and record a case can reach is made before the state is kept, so that
    // both ways start from the very same objects and values.
    void keep_state(const CASE& c)
    {
        involved.clear();
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t position = 1; position <= 9; ++position)
                if (PLAYER* player = game->teams[side]->game_position_player[position])
                    involved.push_back(player);
        for (const STEP& step : c.steps)
            if (step.kind == TAKES)
            {
                PLAYER* player = who(step.b);
                const LINKS before{player->game_fielding_line, player->game_fielding_record,
                                   player->game.game_position};
                player->game.game_position = static_cast<uint8_t>(step.a);
                player->enter_game_as_fielder(scheduled, false);
                player->game_fielding_record = before.record;
                player->game.game_position = before.position;
                involved.push_back(player);
            }
            else if (step.kind == SWITCH)
                for (const int32_t position : {step.a, step.b})
                {
                    PLAYER* player = game->teams[1]->game_position_player[position == step.a ? step.b : step.a];
                    const LINKS before{player->game_fielding_line, player->game_fielding_record,
                                       player->game.game_position};
                    player->game.game_position = static_cast<uint8_t>(position);
                    player->enter_game_as_fielder(scheduled, false);
                    player->game_fielding_record = before.record;
                    player->game.game_position = before.position;
                }
        saved_lines.clear();
        saved_links.clear();
        for (PLAYER* player : involved)
        {
            saved_links[player] = {player->game_fielding_line, player->game_fielding_record,
                                   player->game.game_position};
            if (player->game_fielding_line != nullptr)
                saved_lines[player->game_fielding_line] = *player->game_fielding_line;
            for (int32_t i = 0; i < player->yearly_fielding_records.count; ++i)
            {
                auto* record = static_cast<BASIC_FIELDING_STATS*>(player->yearly_fielding_records.items[i]);
                saved_lines[record] = *record;
            }
        }
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t position = 0; position < GAME_POSITION_CODES; ++position)
                saved_field[side][position] = game->teams[side]->game_position_player[position];
    }

    void restore_state()
    {
        for (auto& [line, value] : saved_lines)
            *line = value;
        for (auto& [player, links] : saved_links)
        {
            player->game_fielding_line = links.line;
            player->game_fielding_record = links.record;
            player->game.game_position = links.position;
        }
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t position = 0; position < GAME_POSITION_CODES; ++position)
                game->teams[side]->game_position_player[position] = saved_field[side][position];
        game->fielding_side = 1;
        game->batting_side = 0;
    }

    void outs(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
        {
            game->record_out();
            game->outs = 0;
        }
    }

    void play(const CASE& c, bool in_one_go)
    {
        restore_state();
        game->plays_in_one_go = in_one_go ? 1 : 0;
        TEAM* home = game->teams[1];
        for (const STEP& step : c.steps)
            switch (step.kind)
            {
            case OUTS:
                outs(step.a);
                break;
            case TAKES:
                take_position(who(step.b), step.a);
                break;
            case SWITCH:
            {
                PLAYER* first = home->game_position_player[step.a];
                PLAYER* second = home->game_position_player[step.b];
                take_position(first, step.b);
                take_position(second, step.a);
                break;
            }
            case LEAVES:
                home->game_position_player[step.a] = nullptr;
                break;
            case AWAY_OUTS:
                game->fielding_side = 0;
                game->batting_side = 1;
                outs(step.a);
                game->fielding_side = 1;
                game->batting_side = 0;
                break;
            case BAD_LINES:
                home->game_position_player[5]->game_fielding_record->ipf = 5;
                home->game_position_player[4]->game_fielding_line->ip = 32766;
                home->game_position_player[4]->game_fielding_line->ipf = 1;
                break;
            }
        game->settle_waiting_lines();
        game->plays_in_one_go = 0;
    }

    std::map<BASIC_FIELDING_STATS*, INNINGS> innings() const
    {
        std::map<BASIC_FIELDING_STATS*, INNINGS> out;
        for (const auto& [line, value] : saved_lines)
            out[line] = {line->ip, line->ipf};
        return out;
    }
};

TEST_F(FieldingInnings, CountedThirdsComeOutAsAThirdAfterEveryOut)
{
    const CASE cases[] = {
        {"the same nine all game", {{OUTS, 27}}},
        {"a defensive substitute mid-inning", {{OUTS, 4}, {TAKES, 6, BENCH_INFIELDER}, {OUTS, 5}}},
        {"a new pitcher", {{OUTS, 7}, {TAKES, 1, PITCHER + CLOSER}, {OUTS, 2}}},
        {"a double switch", {{OUTS, 2}, {TAKES, 1, PITCHER + SETUP_MAN}, {TAKES, 8, BENCH_OUTFIELDER},
                             {SWITCH, 7, 9}, {OUTS, 3}}},
        {"an injured fielder leaves his position open, then a substitute",
         {{OUTS, 1}, {LEAVES, 5}, {OUTS, 2}, {TAKES, 5, BENCH_INFIELDER}, {OUTS, 1}}},
        {"the side bats between, and a substitute comes in while it does",
         {{OUTS, 3}, {AWAY_OUTS, 3}, {OUTS, 3}, {AWAY_OUTS, 2}, {TAKES, 9, BENCH_OUTFIELDER}, {AWAY_OUTS, 1},
          {OUTS, 3}}},
        {"a fielder moves and moves back", {{OUTS, 2}, {SWITCH, 7, 8}, {OUTS, 2}, {SWITCH, 7, 8}, {OUTS, 2}}},
        {"a fielder enters again at his own position, so only the links change",
         {{OUTS, 3}, {TAKES, 6, SHORTSTOP}, {OUTS, 2}, {TAKES, 1, PITCHER + CLOSER}, {OUTS, 2}}},
        {"the left fielder moves to centre before left is filled: left keeps him, on his new record",
         {{OUTS, 2}, {TAKES, 8, LEFT_FIELD}, {OUTS, 2}, {TAKES, 7, BENCH_OUTFIELDER}, {OUTS, 2}}},
        {"a substitute comes in and the starter takes his position back",
         {{OUTS, 2}, {TAKES, 6, BENCH_INFIELDER}, {OUTS, 3}, {TAKES, 6, SHORTSTOP}, {OUTS, 1},
          {TAKES, 1, PITCHER + SETUP_MAN}, {OUTS, 2}}},
        {"thirds out of range and innings at their limit", {{BAD_LINES, 0}, {OUTS, 8}}},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        keep_state(c);
        play(c, false);
        const auto watched = innings();
        play(c, true);
        const auto in_one_go = innings();
        for (const auto& [line, value] : watched)
        {
            const INNINGS got = in_one_go.at(line);
            EXPECT_EQ(got.ip, value.ip);
            EXPECT_EQ(got.ipf, value.ipf);
        }
        // The outs reached the lines at all.
        BASIC_FIELDING_STATS* catcher_line = saved_field[1][2]->game_fielding_line;
        const BASIC_FIELDING_STATS& catcher_before = saved_lines.at(catcher_line);
        EXPECT_GT(3 * watched.at(catcher_line).ip + watched.at(catcher_line).ipf,
                  3 * catcher_before.ip + catcher_before.ipf);
        restore_state();
    }
}

// Nothing waits past the game's end: the step that ends a game played in one go adds the
// counted thirds before the end reads them (the fatigue a fielder takes home, his season
// values, the box score).
TEST_F(FieldingInnings, GameEndAddsTheCountedThirds)
{
    PLAYER* catcher = game->teams[1]->game_position_player[2];
    ASSERT_NE(catcher, nullptr);
    const int32_t before = 3 * catcher->game_fielding_line->ip + catcher->game_fielding_line->ipf;
    game->plays_in_one_go = 1;
    outs(5);
    EXPECT_EQ(3 * catcher->game_fielding_line->ip + catcher->game_fielding_line->ipf, before); // counted only
    game->game_over = 1;
    game->step(6);
    EXPECT_EQ(3 * catcher->game_fielding_line->ip + catcher->game_fielding_line->ipf, before + 5);
    game->plays_in_one_go = 0;
}
} // namespace
