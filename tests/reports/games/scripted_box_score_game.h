/*
 * Builds one complete, finished game as test data, so that tests of game reports can read it
 * through their fixture. SetUp first lets the base fixture create the players and the schedule
 * entry, then names the players, makes the GAME on that entry and fills both by script. The small
 * helper methods each allocate one record and hang it on a player, while script_game calls them in
 * playing order and writes the team totals itself. Those totals are typed in, not summed from the
 * players' lines, so a changed number has to be changed in each place that shows it.
 */
#pragma once
// A finished game of the fixture league, set up by hand the way the engine leaves it
// before it frees the players' game lines: twelve innings, the visitors win 4-3; a
// pinch hitter and then a pinch runner in the visitors' seventh spot, a defensive
// substitute behind the plate for the home team; the visitors' closer blows the save in
// the ninth and wins it in the twelfth; snow at 33 degrees; a two-line recap.
#include <memory>
#include <string>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/short_batting_stats.h"
#include "reports/games/box_score_page.h"
#include "tests/reports/report_page_fixture.h"

namespace scripted_box_score_game
{
using namespace game_fixture;

// Filled by position in brace lists, so the order of the fields is part of every call to
// game_line. The pinch runner's {1, 1, 0, 0, 0, 0, 0, 0, 0, 2, 1, ...} reads as one at-bat, one
// run, then sb 2 and cs 1. A field put in the middle would silently shift the later numbers.
struct BATTER_LINE
{
    int16_t ab, r, h, rbi, bb, k;
    uint8_t d, t, hr;
    int16_t sb;
    uint8_t cs, gdp, sh, sf;
    int16_t left_on_base;
};

class ScriptedGameTest : public report_page_fixture::ReportPageTest
{
  protected:
    std::unique_ptr<GAME> game;
    std::vector<PLAYER*> named;

    // The order matters: the base SetUp has to run before hitter(), pitcher(), database and
    // scheduled are used, and the game must exist before script_game writes to it.
    void SetUp() override
    {
        ReportPageTest::SetUp();
        name_players();
        game = std::make_unique<GAME>(scheduled, &options);
        script_game();
    }

    // Runs SetUp backwards. The players' links to the game are cleared while the game still
    // exists, and the game goes before the base fixture takes down the schedule entry and options
    // it was made with.
    void TearDown() override
    {
        for (int32_t side = 0; side < 2; ++side)
        {
            for (PLAYER* p : hitters[side])
                p->clear_game_links();
            for (PLAYER* p : pitchers[side])
                p->clear_game_links();
        }
        game.reset();
        ReportPageTest::TearDown();
    }

    // Gives each player a name that tells side and role apart in a page. Hitters pair the lists
    // straight, so hitter(0, 3) is Dan Dalton. Pitchers take the first names from the end and the
    // other side's last names with "son" added, so pitcher(0, 0) is Max Nolanson and pitcher(1, 0)
    // is Max Averyson.
    void name_players()
    {
        static const char* first[] = {"Abe", "Ben", "Cal", "Dan", "Eli", "Fox", "Gus", "Hal", "Ike", "Jay", "Kip",
                                      "Lou", "Max"};
        static const char* last[2][13] = {
            {"Avery", "Baker", "Carter", "Dalton", "Ellis", "Fisher", "Grant", "Hayes", "Irwin", "Jensen",
             "Keller", "Lowe", "Mercer"},
            {"Nolan", "Owens", "Porter", "Quinn", "Reyes", "Sutton", "Turner", "Upton", "Vance", "Walsh", "Xavier",
             "Young", "Zimmer"}};
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t i = 0; i < 13; ++i)
            {
                hitter(side, i)->set_first_name(first[i], database);
                hitter(side, i)->set_last_name(last[side][i], database);
                pitcher(side, i)->set_first_name(first[12 - i], database);
                pitcher(side, i)->set_last_name((std::string(last[1 - side][i]) + "son").c_str(), database);
            }
    }

    // Makes the line the player's current one. Calling it again for the same player adds a second
    // record to game_batting_lines and moves game_batting_line to the newer one, which is how the
    // star hitters below replace the plain line that the loop gave them. Left on base is kept in
    // the player's game state, not in the line.
    BASIC_BATTING_STATS* game_line(PLAYER* p, const BATTER_LINE& l)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = scheduled->game_id;
        line->ab = l.ab;
        line->r = l.r;
        line->h = l.h;
        line->rbi = l.rbi;
        line->bb = l.bb;
        line->k = l.k;
        line->d = l.d;
        line->t = l.t;
        line->hr = l.hr;
        line->sb = l.sb;
        line->cs = l.cs;
        line->gdp = l.gdp;
        line->sh = l.sh;
        line->sf = l.sf;
        p->game_batting_lines.add(line);
        p->game_batting_line = line;
        p->game.game_left_on_base = l.left_on_base;
        return line;
    }

    // Adds a season record under fixed year, league, level and split keys; only the team comes
    // from the player, so p must already have its team_id.
    void season_batting(PLAYER* p, int16_t ab, int16_t h, uint8_t d, uint8_t t, uint8_t hr, int16_t rbi, int16_t sb,
                        uint8_t cs)
    {
        auto* season = new BASIC_BATTING_STATS();
        season->year = 2011;
        season->league_id = 1;
        season->level_id = 1;
        season->team_id = p->team_id;
        season->split_id = 1;
        season->g = 60;
        season->ab = ab;
        season->h = h;
        season->d = d;
        season->t = t;
        season->hr = hr;
        season->rbi = rbi;
        season->sb = sb;
        season->cs = cs;
        p->yearly_batting_records.add(season);
    }

    void season_pitching(PLAYER* p, int16_t ip, int16_t er, uint8_t w, uint8_t l, uint8_t s, uint8_t hld, uint8_t bs)
    {
        auto* season = new BASIC_PITCHING_STATS();
        season->year = 2011;
        season->league_id = 1;
        season->level_id = 1;
        season->team_id = p->team_id;
        season->split_id = 1;
        season->g = 30;
        season->ip = ip;
        season->er = er;
        season->w = w;
        season->l = l;
        season->s = s;
        season->hld = hld;
        season->bs = bs;
        p->yearly_pitching_records.add(season);
    }

    // Puts one and the same record in both of the batter's lists, so a later change through one
    // list shows in the other. The outs and the three runner flags describe the moment before the
    // result: the cleanup hitter's last double comes with two out and a man on second.
    void plate_appearance(PLAYER* batter, PLAYER* pitcher_faced, uint8_t result, uint8_t inning, uint8_t outs,
                          bool first, bool second, bool third, uint8_t rbi)
    {
        auto* pa = new SHORT_BATTING_STATS();
        pa->game_id = scheduled->game_id;
        pa->pitcher_id = pitcher_faced->id;
        pa->result = result;
        pa->inning = inning;
        pa->outs = outs;
        pa->runner_on_first = first;
        pa->runner_on_second = second;
        pa->runner_on_third = third;
        pa->rbi = rbi;
        batter->plate_appearance_records.add(pa);
        batter->game_plate_appearances.add(pa);
    }

    // Covers only what every pitcher here needs. Blown save, hold and wild pitches are set
    // afterwards through game_pitching_line, and the pitch and strike counts go to the player's
    // game state instead of the line.
    BASIC_PITCHING_STATS* pitching_line(PLAYER* p, int16_t ip, uint8_t ipf, int16_t ha, int16_t r, int16_t er,
                                        int16_t bb, int16_t k, uint8_t hra, int16_t bf, int16_t gb, int16_t fb,
                                        int16_t pitches, int16_t strikes)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->game_id = scheduled->game_id;
        line->ip = ip;
        line->ipf = ipf;
        line->ha = ha;
        line->r = r;
        line->er = er;
        line->bb = bb;
        line->k = k;
        line->hra = hra;
        line->bf = bf;
        line->gb = gb;
        line->fb = fb;
        p->game_pitching_lines.add(line);
        p->game_pitching_line = line;
        p->game.game_pitches_thrown = pitches;
        p->game.game_strikes_thrown = strikes;
        return line;
    }

    // Creates the record on first use and returns the same one after that, so several fielding
    // numbers can be set for one player without losing the earlier ones.
    BASIC_FIELDING_STATS* fielding_line(PLAYER* p)
    {
        if (!p->game_fielding_line)
            p->game_fielding_line = new BASIC_FIELDING_STATS();
        return p->game_fielding_line;
    }

    // Appends p to the batting spot, so calls for one spot must come in the order the players
    // appeared. Slots count from 0, which makes 6 the seventh spot. The defaults describe a
    // starter: no letter, no entry inning and 0 for the replaced player. Only as many position
    // entries are written as the list holds; later ones keep their value.
    void enter(int32_t side, int32_t slot, PLAYER* p, std::initializer_list<uint8_t> positions, int16_t letter = 0,
               int16_t entry_position = 0, int16_t inning = 0, PLAYER* replaced = nullptr)
    {
        game->spot_history[side][slot].add(p);
        int32_t i = 0;
        for (uint8_t position : positions)
            p->game.game_positions[i++] = position;
        p->game.substitution_order = letter;
        p->game.game_entry_position = entry_position;
        p->game.game_entry_inning = inning;
        p->game.game_replaced_player = replaced ? replaced->id : 0;
    }

    void script_game()
    {
        scheduled->innings = 12;
        // The index is the inning itself and element 0 stays unused, hence 13 numbers for twelve
        // innings. The visitors score 2 in the second, 1 in the fifth and 1 in the twelfth, which
        // gives the 4 of runs0; the home team scores in the fourth, seventh and ninth for 3.
        const uint8_t away[13] = {0, 0, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1};
        const uint8_t home[13] = {0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0};
        for (int32_t i = 0; i < 13; ++i)
        {
            scheduled->line_score0[i] = away[i];
            scheduled->line_score1[i] = home[i];
        }
        scheduled->runs0 = 4;
        scheduled->runs1 = 3;
        scheduled->hits0 = 10;
        scheduled->hits1 = 8;
        scheduled->errors0 = 1;
        scheduled->errors1 = 0;
        scheduled->time = 1905;
        // The box score of a game is written at its end, when the engine has called it over.
        game->game_over = 1;

        // Visitors: the batting order of the fixture, the pinch hitter (letter a) and
        // the pinch runner who stayed at second base (letter b) in the seventh spot.
        const int32_t order[9] = {CENTER_FIELD, SHORTSTOP,  FIRST_BASE,  RIGHT_FIELD,       THIRD_BASE,
                                  LEFT_FIELD,   SECOND_BASE, CATCHER,    DESIGNATED_HITTER};
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t slot = 0; slot < 9; ++slot)
            {
                PLAYER* p = hitter(side, order[slot]);
                // The lineup index plus 2 is the position code, except for the designated hitter,
                // who gets 10. The cast is required, because a brace list does not accept an int
                // that is only known at run time as uint8_t.
                enter(side, slot, p, {static_cast<uint8_t>(order[slot] == DESIGNATED_HITTER ? 10 : order[slot] + 2)});
                // The numbers grow with the slot so that rows can be told apart: the leadoff
                // hitter has 50 hits in 200 at-bats (.250), the ninth hitter 74 (.370) and 8 home
                // runs.
                season_batting(p, 200, static_cast<int16_t>(50 + 3 * slot), 10, 1, static_cast<uint8_t>(slot),
                               static_cast<int16_t>(20 + slot), static_cast<int16_t>(slot % 3), 1);
                game_line(p, {4, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1});
            }
        PLAYER* pinch_hitter = hitter(0, BENCH_INFIELDER);
        PLAYER* pinch_runner = hitter(0, BENCH_OUTFIELDER);
        enter(0, 6, pinch_hitter, {11}, 1, GAME_POSITION_PINCH_HITTER, 9, hitter(0, SECOND_BASE));
        // Two positions in order: first pinch runner (12), then second base (4). He replaces the
        // pinch hitter, not the starter, so the three men of this spot form a chain.
        enter(0, 6, pinch_runner, {12, 4}, 2, GAME_POSITION_PINCH_RUNNER, 9, pinch_hitter);
        season_batting(pinch_hitter, 40, 12, 3, 0, 1, 6, 0, 0);
        season_batting(pinch_runner, 30, 7, 1, 1, 0, 2, 9, 2);
        game_line(pinch_hitter, {1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
        game_line(pinch_runner, {1, 1, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0});
        // Home: the backup catcher replaced the catcher in the eighth.
        PLAYER* backup = hitter(1, BENCH_CATCHER);
        enter(1, 7, backup, {2}, 1, 2, 8, hitter(1, CATCHER));
        season_batting(backup, 50, 11, 2, 0, 0, 4, 0, 0);
        game_line(backup, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});

        // The visitors' hits: a double (the cleanup hitter: two of them), a home run, a
        // triple; the rest singles.
        PLAYER* cleanup = hitter(0, RIGHT_FIELD);
        game_line(cleanup, {5, 1, 3, 2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2});
        plate_appearance(cleanup, pitcher(1, FIRST_STARTER), PA_DOUBLE, 3, 1, true, false, true, 1);
        plate_appearance(cleanup, pitcher(1, CLOSER), PA_DOUBLE, 12, 2, false, true, false, 1);
        PLAYER* slugger = hitter(0, FIRST_BASE);
        game_line(slugger, {4, 2, 2, 2, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0});
        plate_appearance(slugger, pitcher(1, FIRST_STARTER), PA_HOME_RUN, 3, 0, true, false, false, 2);
        plate_appearance(slugger, pitcher(1, FIRST_STARTER), PA_STRIKEOUT, 6, 2, false, true, false, 0);
        PLAYER* speedy = hitter(0, CENTER_FIELD);
        game_line(speedy, {5, 0, 2, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 1});
        plate_appearance(speedy, pitcher(1, FIRST_STARTER), PA_TRIPLE, 1, 0, false, false, false, 0);
        // The home team's runs: a sacrifice fly and a 2-out single.
        PLAYER* home_hitter = hitter(1, SHORTSTOP);
        game_line(home_hitter, {4, 1, 2, 2, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0});
        plate_appearance(home_hitter, pitcher(0, CLOSER), PA_SINGLE, 9, 2, false, true, false, 1);
        game_line(hitter(1, CENTER_FIELD), {4, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1});
        game_line(hitter(1, RIGHT_FIELD), {4, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1});
        game->left_on_base[0] = 9;
        game->left_on_base[1] = 6;

        // Fielding: an error by the visitors' shortstop, a passed ball by the home
        // team's first catcher, one double play turned by the home team.
        fielding_line(hitter(0, SHORTSTOP))->e = 1;
        fielding_line(hitter(1, CATCHER))->pb = 1;
        game->double_plays_turned[1] = 1;
        game->double_play_text[1] = "Porter-Quinn-Owens";

        // Pitchers: the visitors' starter, setup man and closer (blown save in the
        // ninth, the win in the twelfth); the home starter, a middle man and the closer
        // who lost it.
        PLAYER* away_closer = pitcher(0, CLOSER);
        PLAYER* home_closer = pitcher(1, CLOSER);
        const struct
        {
            int32_t side, index;
            int16_t ip;
            uint8_t ipf;
            int16_t ha, r, er, bb, k;
            uint8_t hra;
            int16_t bf, gb, fb, pitches, strikes;
        } lines[] = {
            {0, FIRST_STARTER, 7, 0, 5, 2, 2, 2, 6, 0, 27, 9, 6, 104, 66},
            {0, SETUP_MAN, 1, 0, 0, 0, 0, 1, 1, 0, 4, 1, 1, 17, 10},
            {0, CLOSER, 4, 0, 3, 1, 1, 0, 5, 0, 15, 3, 4, 58, 39},
            {1, FIRST_STARTER, 8, 0, 8, 3, 3, 1, 4, 1, 33, 12, 8, 112, 73},
            {1, FIRST_MIDDLE, 2, 0, 0, 0, 0, 0, 2, 0, 6, 2, 2, 24, 16},
            {1, CLOSER, 1, 2, 2, 1, 1, 0, 1, 0, 6, 1, 2, 21, 14},
        };
        for (const auto& l : lines)
        {
            PLAYER* p = pitcher(l.side, l.index);
            // The order of the table is the order of appearance, since each pitcher is appended to
            // his side's list as the loop meets him.
            game->pitchers_used[l.side].add(p);
            pitching_line(p, l.ip, l.ipf, l.ha, l.r, l.er, l.bb, l.k, l.hra, l.bf, l.gb, l.fb, l.pitches, l.strikes);
            // Only the visitors' closer gets a record with saves: 12 earned runs in 40 innings, an
            // ERA of 2.70.
            if (p == away_closer)
                season_pitching(p, 40, 12, 7, 3, 21, 0, 2);
            else
                season_pitching(p, 60, static_cast<int16_t>(20 + l.index), 4, 3, 0, 2, 0);
        }
        // These lines need the loop above to have run, because it is what sets game_pitching_line.
        away_closer->game_pitching_line->bs = 1;
        pitcher(0, SETUP_MAN)->game_pitching_line->hld = 1;
        pitcher(1, FIRST_STARTER)->game_pitching_line->wp = 2;
        pitcher(1, FIRST_MIDDLE)->game.game_inherited_runners = 2;
        pitcher(1, FIRST_MIDDLE)->game.game_inherited_runners_scored = 1;
        scheduled->winning_pitcher = away_closer->id;
        scheduled->losing_pitcher = home_closer->id;
        // 0 means that nobody earned a save; the closer who could have had it is the winner.
        scheduled->save_pitcher = 0;

        game->player_of_the_game = cleanup;
        game->weather = 4;
        game->temperature = 33;
        game->wind_speed = 8;
        game->wind_direction = 1;
        game->roof_closed = 0;
        game->attendance = 23456;
        game->recap_headline = "Avery's double wins it in the twelfth";
        game->recap_text = "Jay Dalton doubled home the winner in the 12th.\nThe Home Home have lost three in a row.";
    }
};
} // namespace scripted_box_score_game
