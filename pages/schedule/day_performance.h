#pragma once
// The day's best performances of a league for the schedule page: every player's game
// lines of the league's games on the date, summed into totals of their own (the
// players' working totals are never touched, so a page that shows them reads the same
// before and after), scored, and the best three drawn as boxes beside the games.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/calendar_date.h"

class PLAYER;
class PANEL_FRAME;

struct DAY_PERFORMANCE
{
    PLAYER* player = nullptr;
    bool pitcher = false;
    double score = 0;
    // The game and club of the record taken last (the earliest of the day's records).
    int32_t game_id = 0;
    int32_t team_id = 0;
    int32_t games = 0;
    // Batting.
    int32_t ab = 0, h = 0, doubles = 0, triples = 0, hr = 0, rbi = 0, r = 0, bb = 0;
    // Pitching: outs recorded, hits, runs and earned runs allowed, walks, strikeouts, wins.
    int32_t outs = 0, hits_allowed = 0, runs_allowed = 0, er = 0, walks = 0, k = 0, wins = 0;
};

// Every rated player of the league's games on the date, best first. Pitchers are rated
// on their pitching lines alone, everyone else on his batting lines alone.
std::vector<DAY_PERFORMANCE> rate_day_performances(int32_t league_id, const CALENDAR_DATE& date);
// "8.0 IP, 0 H, 0 ER, 1 BB, 10 K, W" or "3 for 4, 2B, 2 RBI, R".
std::string get_performance_line(const DAY_PERFORMANCE& performance);
// "5-2 win versus <club>" or "2-5 loss versus <club>"; empty when the game is gone.
std::string get_performance_result(const DAY_PERFORMANCE& performance);
// The boxes of the best three (fewer when fewer were rated) in the frame, for a frame
// content width.
void add_performance_boxes(PANEL_FRAME* frame, int16_t content_width,
                           const std::vector<DAY_PERFORMANCE>& performances);
