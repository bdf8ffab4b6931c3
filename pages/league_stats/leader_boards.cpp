/*
 * Turns tables of board descriptors into drawn leader boards for batting, pitching, fielding and
 * streaks. A caller takes a descriptor table, has one player list filled per board, computes a
 * grid for the area and draws each board by its index. The descriptor decides how a value is read,
 * ranked and written, so the drawing code has few cases of its own. Values are read from working
 * fields on the shared PLAYER objects, not from the lists. A list must therefore be drawn before
 * other totals or another streak overwrite those fields.
 */
#include "pages/league_stats/leader_boards.h"

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_image.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/players/player_streak.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/number_texts.h"

namespace leader_boards_impl
{
using D = LEADER_BOARD_DESCRIPTOR;
// Wrap a statistics field in a captureless lambda that fits the descriptor's function pointers.
// The cast lets counts and rates share one signature.
#define BAT(field) [](const PLAYER& p) { return static_cast<double>(p.batting_stats.field); }
#define PIT(field) [](const PLAYER& p) { return static_cast<double>(p.pitching_stats.field); }

// Gives the written form as a number: ip 200 and ipf 2 become 200.2. Ranks don't use it, since the
// innings board names whole_innings for that.
double innings(const PLAYER& p)
{
    return p.pitching_stats.ip + p.pitching_stats.ipf / 10.0;
}
// Ranks compare this, so pitchers with 201.2 and 201.0 innings share a place although their texts
// differ.
double whole_innings(const PLAYER& p)
{
    return p.pitching_stats.ip;
}

std::string whole(int32_t n)
{
    return long_to_temp_string(n).c_str();
}
std::string real(double v, int32_t decimals)
{
    return get_double_string(v, decimals).c_str();
}

// Entries are filled by position, so they depend on the order of the descriptor's fields; the
// fields after rank_value keep their defaults. The fifth entry is the form: 3, 2 or 1 decimals, or
// LEADER_BOARD_COUNT for a whole number. Titles and suffixes are translated when drawn, not here.
const std::vector<D> batting_boards = {
    {"Batting Average", " AVG", 526, LEADER_BOARD_BATTING, 3, false, LEADER_SUMMARY_BATTING, BAT(avg),
     nullptr},
    {"On-Base Percentage", " OBP", 527, LEADER_BOARD_BATTING, 3, false, LEADER_SUMMARY_BATTING, BAT(obp),
     nullptr},
    {"Slugging Percentage", " SLG", 528, LEADER_BOARD_BATTING, 3, false, LEADER_SUMMARY_BATTING, BAT(slg),
     nullptr},
    {"On-Base + Slugging", " OPS", 533, LEADER_BOARD_BATTING, 3, false, LEADER_SUMMARY_BATTING, BAT(ops),
     nullptr},
    {"Runs Created / 27 Outs", " RC/27", 530, LEADER_BOARD_BATTING, 2, false, LEADER_SUMMARY_BATTING,
     BAT(rc27), nullptr},
    {"VORP", " VORP", 536, LEADER_BOARD_BATTING, 1, false, LEADER_SUMMARY_BATTING, BAT(vorp), nullptr},
    {"Hits", " Hits", 505, LEADER_BOARD_BATTING, LEADER_BOARD_COUNT, false, LEADER_SUMMARY_BATTING, BAT(h),
     nullptr},
    {"Doubles", " 2B", 509, LEADER_BOARD_BATTING, LEADER_BOARD_COUNT, false, LEADER_SUMMARY_BATTING, BAT(d),
     nullptr},
    {"Triples", " 3B", 510, LEADER_BOARD_BATTING, LEADER_BOARD_COUNT, false, LEADER_SUMMARY_BATTING, BAT(t),
     nullptr},
    {"Home Runs", " HR", 511, LEADER_BOARD_BATTING, LEADER_BOARD_COUNT, false, LEADER_SUMMARY_BATTING,
     BAT(hr), nullptr},
    {"Runs Batted In", " RBI", 514, LEADER_BOARD_BATTING, LEADER_BOARD_COUNT, false, LEADER_SUMMARY_BATTING,
     BAT(rbi), nullptr},
    {"Runs Scored", " Runs", 515, LEADER_BOARD_BATTING, LEADER_BOARD_COUNT, false, LEADER_SUMMARY_BATTING,
     BAT(r), nullptr},
    {"Stolen Bases", " SB", 512, LEADER_BOARD_BATTING, LEADER_BOARD_COUNT, false, LEADER_SUMMARY_BATTING,
     BAT(sb), nullptr},
    {"Bases on Balls", " BB", 516, LEADER_BOARD_BATTING, LEADER_BOARD_COUNT, false, LEADER_SUMMARY_BATTING,
     BAT(bb), nullptr},
    {"Strikeouts", " K's", 506, LEADER_BOARD_BATTING, LEADER_BOARD_COUNT, false, LEADER_SUMMARY_BATTING,
     BAT(k), nullptr},
    {"Isolated Power", " ISO", 531, LEADER_BOARD_BATTING, 3, false, LEADER_SUMMARY_BATTING, BAT(iso),
     nullptr},
    {"Extra Base Hits", " XBH", 524, LEADER_BOARD_BATTING, LEADER_BOARD_COUNT, false, LEADER_SUMMARY_BATTING,
     BAT(ebh), nullptr},
    {"Total Bases", " TB", 507, LEADER_BOARD_BATTING, LEADER_BOARD_COUNT, false, LEADER_SUMMARY_BATTING,
     BAT(tb), nullptr},
};

// Starters and relievers share every board but the fifth, which shows games started for the first
// and games pitched for the second.
std::vector<D> make_pitching_boards(bool relievers)
{
    const D games =
        relievers
            ? D{"Games Pitched",
                " Games",
                601,
                LEADER_BOARD_PITCHING,
                LEADER_BOARD_COUNT,
                false,
                LEADER_SUMMARY_PITCHING,
                PIT(g),
                nullptr,
                1}
            : D{"Games Started",         " GS",   602,    LEADER_BOARD_PITCHING, LEADER_BOARD_COUNT, false,
                LEADER_SUMMARY_PITCHING, PIT(gs), nullptr};
    // The flag lowest_first is set on the boards where a small value leads, such as ERA or WHIP.
    // It doesn't sort anything; it tells compute_leader_ranks which way the list already runs, so
    // it has to agree with the order the list builder gives that code.
    return {
        {"Earned Run Average", " ERA", 634, LEADER_BOARD_PITCHING, 2, true, LEADER_SUMMARY_PITCHING, PIT(era),
         nullptr},
        {"Wins", " Wins", 603, LEADER_BOARD_PITCHING, LEADER_BOARD_COUNT, false, LEADER_SUMMARY_PITCHING,
         PIT(w), nullptr},
        {"Losses", " Losses", 604, LEADER_BOARD_PITCHING, LEADER_BOARD_COUNT, false, LEADER_SUMMARY_PITCHING,
         PIT(l), nullptr},
        {"Saves", " Saves", 607, LEADER_BOARD_PITCHING, LEADER_BOARD_COUNT, false, LEADER_SUMMARY_PITCHING,
         PIT(s), nullptr},
        games,
        {"Innings Pitched", "IP", 612, LEADER_BOARD_PITCHING, LEADER_BOARD_INNINGS, false,
         LEADER_SUMMARY_PITCHING, innings, whole_innings},
        {"Shutouts", " SHO", 659, LEADER_BOARD_PITCHING, LEADER_BOARD_COUNT, false, LEADER_SUMMARY_PITCHING,
         PIT(sho), nullptr},
        {"VORP", " VORP", 651, LEADER_BOARD_PITCHING, 1, false, LEADER_SUMMARY_PITCHING, PIT(vorp), nullptr},
        {"Hits per 9 IP", " H/9", 646, LEADER_BOARD_PITCHING, 2, true, LEADER_SUMMARY_PITCHING, PIT(h9),
         nullptr},
        {"Home Runs per 9 IP", " HR/9", 645, LEADER_BOARD_PITCHING, 2, true, LEADER_SUMMARY_PITCHING,
         PIT(hr9), nullptr},
        {"Bases on Balls", " BB", 624, LEADER_BOARD_PITCHING, LEADER_BOARD_COUNT, false,
         LEADER_SUMMARY_PITCHING, PIT(bb), nullptr},
        {"BB per 9 IP", " BB/9", 647, LEADER_BOARD_PITCHING, 2, true, LEADER_SUMMARY_PITCHING, PIT(bb9),
         nullptr},
        {"Strikeouts", " K's", 625, LEADER_BOARD_PITCHING, LEADER_BOARD_COUNT, false, LEADER_SUMMARY_PITCHING,
         PIT(k), nullptr},
        {"K's per 9 IP", " K/9", 648, LEADER_BOARD_PITCHING, 2, false, LEADER_SUMMARY_PITCHING, PIT(k9),
         nullptr},
        {"K's per BB", " K/BB", 643, LEADER_BOARD_PITCHING, 2, false, LEADER_SUMMARY_PITCHING, PIT(kbb),
         nullptr},
        {"Opponents AVG", " OAVG", 637, LEADER_BOARD_PITCHING, 3, true, LEADER_SUMMARY_PITCHING, PIT(avg),
         nullptr},
        {"Walks + Hits per IP", " WHIP", 642, LEADER_BOARD_PITCHING, 2, true, LEADER_SUMMARY_PITCHING,
         PIT(whip), nullptr},
        {"Baserunners per 9 IP", " R/9", 644, LEADER_BOARD_PITCHING, 2, true, LEADER_SUMMARY_PITCHING,
         PIT(r9), nullptr},
    };
}
#define FLD(field) [](const PLAYER& p) { return static_cast<double>(p.fielding_stats.field); }
double field_innings(const PLAYER& p)
{
    return p.fielding_stats.ip + p.fielding_stats.ipf / 10.0;
}
double whole_field_innings(const PLAYER& p)
{
    return p.fielding_stats.ip;
}
// Fills what all fielding boards have in common: their group, highest value first, and no summary
// lines under the leader. The last two settings lie beyond the positional fields and are assigned
// afterwards.
D fielding(const char* title, const char* suffix, int32_t code, int8_t form, double (*value)(const PLAYER&),
           double (*rank)(const PLAYER&), double start, bool catchers)
{
    D d{title, suffix, code, LEADER_BOARD_FIELDING, form, false, LEADER_SUMMARY_NONE, value, rank};
    // The start has to lie above the best value on the board. With 1000 a leader with 1350 putouts
    // would not count as a new place and would get rank 0, hence 10000 for the large counts.
    d.rank_start = start;
    d.catchers_only = catchers;
    return d;
}
// The runners caught percentage shows rtop times 100 with one decimal, so 0.357 becomes 35.7,
// while ranks compare the unscaled field. The last four boards are marked catchers_only, which
// is_leader_board_shown tests.
const std::vector<D> fielding_boards = {
    fielding("Fielding Percentage", " PCT", 709, 3, FLD(pct), nullptr, 1000.0, false),
    fielding("Total Chances", " TC", 703, LEADER_BOARD_COUNT, FLD(tc), nullptr, 10000.0, false),
    fielding("Putouts", " PO", 705, LEADER_BOARD_COUNT, FLD(po), nullptr, 10000.0, false),
    fielding("Assists", " Assists", 704, LEADER_BOARD_COUNT, FLD(a), nullptr, 10000.0, false),
    fielding("Errors", " Errors", 706, LEADER_BOARD_COUNT, FLD(e), nullptr, 10000.0, false),
    fielding("Double Plays", " DP", 707, LEADER_BOARD_COUNT, FLD(dp), nullptr, 10000.0, false),
    fielding("Innings Played", " IP", 714, LEADER_BOARD_INNINGS, field_innings, whole_field_innings, 10000.0,
             false),
    fielding("Range Factor", " Range", 710, 2, FLD(range), nullptr, 1000.0, false),
    fielding(
        "Runners Caught %", " CS%", 713, 1, [](const PLAYER& p) { return p.fielding_stats.rtop * 100.0; },
        FLD(rtop), 1000.0, true),
    fielding("Runners Caught", " CS", 712, LEADER_BOARD_COUNT, FLD(rto), nullptr, 1000.0, true),
    fielding("Stolen Bases Attempts", " SBA", 711, LEADER_BOARD_COUNT, FLD(sba), nullptr, 1000.0, true),
    fielding("Passed Balls", " PB", 715, LEADER_BOARD_COUNT, FLD(pb), nullptr, 1000.0, true),
};
// Reads a field that build_season_streak_list sets for one code at a time. A season board must be
// drawn before the list for the next code is built, or it shows the wrong streak.
double streak(const PLAYER& p)
{
    return p.streak_length;
}
// The pitching flag only chooses the leader's summary lines; what kind of streak is meant comes
// from the code alone.
D streak_board(const char* title, const char* unit, int32_t code, bool pitching, bool all_time)
{
    D d{title,
        unit,
        code,
        LEADER_BOARD_STREAK,
        LEADER_BOARD_COUNT,
        false,
        pitching ? LEADER_SUMMARY_PITCHING : LEADER_SUMMARY_BATTING,
        streak,
        nullptr};
    d.all_time = all_time;
    return d;
}
// The code minus 800 is the streak kind handed to the player's streak lookups, so 805 asks for
// kind 5. All-time boards reuse the codes of the season boards, which leaves the all_time flag to
// tell them apart.
const std::vector<D> streak_boards = {
    streak_board("Hitting Streak", " Gms", 800, false, false),
    streak_board("Home Run Streak", " Gms", 802, false, false),
    streak_board("RBI Streak", " Gms", 803, false, false),
    streak_board("Scoring Streak", " Gms", 801, false, false),
    streak_board("Winning Streak", " Wins", 805, true, false),
    streak_board("Losing Streak", " Losses", 806, true, false),
    streak_board("Undefeated Streak", " Starts", 807, true, false),
    streak_board("Saves Streak", " Saves", 804, true, false),
    streak_board("All-Time Hitting Streak", " Gms", 800, false, true),
    streak_board("All-Time Home Run Streak", " Gms", 802, false, true),
    streak_board("All-Time Undefeated Streak", " Starts", 807, true, true),
    streak_board("All-Time Saves Streak", " Saves", 804, true, true),
};

// The leader's totals that a streak board's summary lines show: this season's, or his
// career's in the league for an all-time board.
void fill_streak_leader_totals(PLAYER* player, const D& board, int32_t league_id)
{
    // The summary kind decides which totals are computed, so the fields filled are the ones
    // get_leader_summary_line reads next. The totals are written into the player himself.
    const bool pitching = board.summary == LEADER_SUMMARY_PITCHING;
    if (board.all_time)
    {
        if (pitching)
            player->total_career_pitching_stats(league_id, 1, 0);
        else
            player->total_career_batting_stats(league_id, 1, 0, 0);
    }
    else if (pitching)
        player->total_pitching_stats_this_season(league_id, 0, 0, 1, -1);
    else
        player->total_batting_stats_this_season(league_id, 0, 0, 1, -1);
}
#undef BAT
#undef PIT
#undef FLD

// Team 0 is excluded so that a player without a team never matches a manager whose team_id is 0 as
// well.
bool on_managers_team(const PLAYER* player)
{
    return player->team_id != 0 && db != nullptr && db->current_manager != nullptr &&
           player->team_id == db->current_manager->team_id;
}

// The label is handed to its parent and also returned. Without replace_flags it keeps the flags
// its construction gave it, and the flags argument is ignored.
WM_SCRIPT* add_label(WM_SCREEN_OBJECT* parent, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     const char* style, const std::string& text, uint32_t flags, bool replace_flags)
{
    auto* label = new WM_SCRIPT(x1, y1, x2, y2, get_gui_skin().get_style_set(style), text.c_str());
    if (replace_flags)
        label->label_flags = flags;
    parent->add_object(label, true);
    return label;
}
constexpr uint32_t LEFT_JUSTIFIED = 4;
constexpr uint32_t RIGHT_JUSTIFIED = 8;
} // namespace leader_boards_impl

namespace lbi = leader_boards_impl;

int16_t LEADER_BOARD_GRID::left(int32_t board) const
{
    // Boards run left to right, then down: with 6 columns, board 8 is in column 2 (8 % 6) of row 1
    // (8 / 6), counting from 0.
    return static_cast<int16_t>((board % columns) * (board_width + gap));
}

int16_t LEADER_BOARD_GRID::top(int32_t board) const
{
    return static_cast<int16_t>(first_top + (board / columns) * (board_height + gap));
}

LEADER_BOARD_GRID compute_streak_board_grid(int16_t width, int16_t height, int16_t gap)
{
    LEADER_BOARD_GRID grid;
    grid.gap = gap;
    grid.columns = 4;
    grid.first_top = 0;
    // With width 1000, height 620 and gap 4 a board is (1000 - 20) / 4 = 245 wide and (620 - 8) /
    // 3 = 204 high.
    grid.board_width = static_cast<int16_t>((width - 5 * gap) / 4);
    grid.board_height = static_cast<int16_t>((height - 2 * gap) / 3);
    // The leader's block takes the first 90 pixels and each further row 10, with 1 added for the
    // leader. A height of 204 gives 114 / 10 + 1 = 12 rows.
    grid.rows_per_board = static_cast<int16_t>((grid.board_height - 90) / 10 + 1);
    return grid;
}

LEADER_BOARD_GRID compute_leader_board_grid(int16_t width, int16_t height, int16_t gap, int32_t rows)
{
    // Columns keeps its default of 6, which the division by 6 below has to match.
    LEADER_BOARD_GRID grid;
    grid.gap = gap;
    grid.first_top = static_cast<int16_t>(gap + 24);
    grid.board_width = static_cast<int16_t>((width - 5 * gap) / 6);
    // The 28 pixels and the gaps between rows come off before the division, so rows must not be 0.
    // Height 620, gap 4 and 3 rows give (620 - 8 - 28) / 3 = 194.
    grid.board_height = static_cast<int16_t>((height - (rows - 1) * gap - 28) / rows);
    // Truncation toward zero: a board of 81 to 99 pixels holds the leader alone.
    grid.rows_per_board = static_cast<int16_t>((grid.board_height - 90) / 10 + 1);
    return grid;
}

// Equal values share a place and the next lower one skips ahead: 40, 38, 38, 35 rank 1, 2, 2, 4.
// Values must already be in board order, since each is compared only with the last one that opened
// a place.
std::vector<int32_t> compute_leader_ranks(const std::vector<double>& values, bool lowest_first, double start)
{
    std::vector<int32_t> ranks(values.size(), 0);
    int32_t rank = 0;
    double comparison = start;
    for (size_t k = 0; k < values.size(); ++k)
    {
        const double v = values[k];
        // Lowest first, the leader always opens place 1 and start is ignored. Highest first, he
        // does so only if his value is below start; otherwise his rank stays 0. The wrong
        // direction would give the whole board rank 1, as no later value would count as worse.
        const bool new_place = lowest_first ? (k == 0 || v > comparison) : comparison > v;
        if (new_place)
        {
            rank = static_cast<int32_t>(k + 1);
            comparison = v;
        }
        ranks[k] = rank;
    }
    return ranks;
}

double get_leader_value(const PLAYER* player, const LEADER_BOARD_DESCRIPTOR& board, bool for_rank)
{
    // A null rank_value means that ranks compare the value shown.
    if (for_rank && board.rank_value != nullptr)
        return board.rank_value(*player);
    return board.value(*player);
}

std::string get_leader_value_text(const PLAYER* player, const LEADER_BOARD_DESCRIPTOR& board)
{
    // Innings are written from their two whole fields, so no rounding of a double can disturb the
    // digit after the point. The group decides whether the fielding or the pitching fields are
    // meant.
    if (board.form == LEADER_BOARD_INNINGS && board.group == LEADER_BOARD_FIELDING)
        return lbi::whole(player->fielding_stats.ip) + "." + lbi::whole(player->fielding_stats.ipf);
    if (board.form == LEADER_BOARD_INNINGS)
        return lbi::whole(player->pitching_stats.ip) + "." + lbi::whole(player->pitching_stats.ipf);
    const double v = board.value(*player);
    if (board.form == LEADER_BOARD_COUNT)
        return lbi::whole(static_cast<int32_t>(v));
    // Any form left here is the number of decimals itself, so form 2 writes two of them.
    return lbi::real(v, board.form);
}

std::string get_leader_summary_line(const PLAYER* player, LEADER_BOARD_SUMMARY summary, int32_t line)
{
    if (summary == LEADER_SUMMARY_BATTING)
    {
        const BATTING_STATS& b = player->batting_stats;
        if (line == 1)
            return lbi::real(b.avg, 3) + " " + translate("AVG") + " - " + lbi::whole(b.hr) + " " +
                   translate("HR");
        return lbi::whole(b.rbi) + " " + translate("RBI") + " - " + lbi::whole(b.sb) + " " + translate("SB");
    }
    if (summary == LEADER_SUMMARY_PITCHING)
    {
        const PITCHING_STATS& p = player->pitching_stats;
        // Reads as wins-losses, ERA and saves: 12-5, 3.10 - 0 SV.
        if (line == 1)
            return lbi::whole(p.w) + "-" + lbi::whole(p.l) + ", " + lbi::real(p.era, 2) + " - " +
                   lbi::whole(p.s) + " " + translate("SV");
        return lbi::real(p.whip, 2) + " " + translate("WHIP") + " - " + lbi::real(p.k9, 2) + " " +
               translate("K/9");
    }
    return std::string();
}

std::string get_leader_name_text(const PLAYER* player)
{
    std::string text = player->get_short_name(true).c_str();
    // Without a team or a database the text is the name alone, with no trailing comma.
    if (player->team_id != 0 && db != nullptr)
        text += std::string(", ") + db->get_team_abbr(player->team_id).c_str();
    return text;
}

const std::vector<LEADER_BOARD_DESCRIPTOR>& get_batting_leader_boards()
{
    return lbi::batting_boards;
}

const std::vector<LEADER_BOARD_DESCRIPTOR>& get_pitching_leader_boards(int32_t player_group)
{
    // Both tables are built on the first call and live until the program ends, so the reference
    // stays valid. Group 1 gets the relievers' table and any other group the starters'.
    static const std::vector<LEADER_BOARD_DESCRIPTOR> starters = lbi::make_pitching_boards(false);
    static const std::vector<LEADER_BOARD_DESCRIPTOR> relievers = lbi::make_pitching_boards(true);
    return player_group == 1 ? relievers : starters;
}

const std::vector<LEADER_BOARD_DESCRIPTOR>& get_fielding_leader_boards()
{
    return lbi::fielding_boards;
}

const std::vector<LEADER_BOARD_DESCRIPTOR>& get_streak_leader_boards()
{
    return lbi::streak_boards;
}

std::string get_streak_note(const PLAYER* player, const LEADER_BOARD_DESCRIPTOR& board, int32_t league_id)
{
    // Other groups get an empty note, which lets draw_leader_board append the result on every
    // board without a test.
    if (board.group != LEADER_BOARD_STREAK)
        return std::string();
    if (!board.all_time)
        return player->streak_active == 1 ? " *" : "";
    // Looks the record up again to learn its start date, as the player's streak_length holds only
    // a length. If none is found, the year is left out.
    const PLAYER_STREAK* record = player->find_best_streak(league_id, board.code - 800, 0);
    if (record == nullptr)
        return std::string();
    return " (" + lbi::whole(record->start_date.get_year()) + ")";
}

bool is_leader_board_shown(const LEADER_BOARD_DESCRIPTOR& board, int32_t position)
{
    // With position 6, for instance, the catchers' boards are not shown, while all others are
    // shown at any position.
    return !board.catchers_only || position == 0 || position == 2;
}

std::vector<PLAYER*> collect_season_streak_candidates(const LEAGUE* league)
{
    std::vector<PLAYER*> out;
    // Without a database or a league the result is empty, so the boards built from it have no
    // rows.
    if (db == nullptr || league == nullptr)
        return out;
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        // The null test comes first because the other two tests call into the player. The pointers
        // remain the database's own; the vector only refers to them.
        auto* player = static_cast<PLAYER*>(db->active_players.items[i]);
        if (player != nullptr && !player->is_deleted() &&
            player->has_played_for_league_in_year(league->league_id, league->season_year, -1))
            out.push_back(player);
    }
    return out;
}

void build_season_streak_list(const LEAGUE* league, const std::vector<PLAYER*>& candidates, int32_t code,
                              PTRARRAY* list)
{
    // The list is emptied first, so one PTRARRAY can be filled again for another code.
    list->clear();
    for (PLAYER* player : candidates)
    {
        // Both fields are overwritten for every candidate, even one who doesn't make the list. The
        // running flag is taken straight after the lookup, before another streak kind is asked of
        // the same player.
        player->streak_length = player->get_best_streak(league->league_id, code - 800, league->season_year);
        player->streak_active = player->best_streak_running;
        // A player without a streak of this kind is left out, so a board can have fewer rows than
        // it has room for, or none.
        if (player->streak_length > 0)
            list->add(player);
    }
    LEAGUE::sort_leader_list(list, code);
}

void build_leader_board_lists(const LEAGUE* league, const std::vector<LEADER_BOARD_DESCRIPTOR>& boards,
                              int32_t scope, int32_t position, int32_t kind, bool projected,
                              std::vector<PTRARRAY*>& lists, int32_t keep)
{
    // The codes are copied in board order, which ties lists[i] to boards[i]. Only the number of
    // codes is passed on, so lists needs at least as many entries as boards.
    std::vector<int32_t> codes;
    codes.reserve(boards.size());
    for (const LEADER_BOARD_DESCRIPTOR& b : boards)
        codes.push_back(b.code);
    league->build_leader_lists(lists.data(), codes.data(), static_cast<int32_t>(codes.size()), scope,
                               position, kind, 0, projected, nullptr, keep);
}

void draw_leader_board(PANEL_FRAME* frame, const LEADER_BOARD_GRID& grid, int32_t index,
                       const LEADER_BOARD_DESCRIPTOR& board, const PTRARRAY& list, bool shown,
                       int32_t league_id)
{
    GUI_SKIN& skin = get_gui_skin();
    const int16_t x = grid.left(index);
    const int16_t y = grid.top(index);
    const int16_t BW = grid.board_width;
    const int16_t BH = grid.board_height;
    // Added before every return, so a board that isn't shown still leaves its frame in the grid.
    auto* background = new WM_SCRIPT(x, y, static_cast<int16_t>(x + BW), static_cast<int16_t>(y + BH),
                                     skin.get_style_set("BOX_STATS"), "");
    frame->add_object(background, true);
    if (!shown)
        return;
    const PLAYER* leader = list.count > 0 ? static_cast<const PLAYER*>(list.items[0]) : nullptr;
    // The logo goes on the background, while title and rows go on a second box of the same size
    // that is added to the frame later. A leader whose team isn't found has no logo.
    if (leader != nullptr && db != nullptr)
        if (const TEAM* team = db->get_team(leader->team_id))
        {
            auto* logo = new WM_IMAGE(static_cast<int16_t>(BW - 67), 22, 67, 67, true, nullptr, 0, 0, 0);
            logo->image.set_size(team->get_logo_image().get_width(), team->get_logo_image().get_height());
            logo->image.blit(&team->get_logo_image(), 0, 0, 0, 0, team->get_logo_image().get_width(),
                             team->get_logo_image().get_height(), BLIT_MODE_COPY);
            background->add_object(logo, true);
        }
    auto* box = new WM_SCRIPT(x, y, static_cast<int16_t>(x + BW), static_cast<int16_t>(y + BH),
                              skin.get_style_set("BOX_STATS"), "");
    frame->add_object(box, true);
    lbi::add_label(box, 22, 0, -1, 20, "DEFAULT", translate(board.title), lbi::LEFT_JUSTIFIED, true);
    // Limited by both the room on the board and the players in the list. An empty list stops here,
    // with the title already in place.
    const int32_t rows = std::min<int32_t>(grid.rows_per_board, list.count);
    if (rows <= 0)
        return;
    // Ranks are worked out for the visible rows before any drawing, since the leader's fields may
    // be refilled further down. Leaving out later rows changes nothing, as a rank depends only on
    // the values before it.
    std::vector<double> compared(static_cast<size_t>(rows));
    for (int32_t k = 0; k < rows; ++k)
        compared[static_cast<size_t>(k)] =
            get_leader_value(static_cast<const PLAYER*>(list.items[k]), board, true);
    const std::vector<int32_t> ranks = compute_leader_ranks(compared, board.lowest_first, board.rank_start);
    // Without summary lines the leader's value and name stand lower.
    const int16_t shift = board.summary == LEADER_SUMMARY_NONE ? 10 : 0;
    for (int32_t k = 0; k < rows; ++k)
    {
        auto* player = static_cast<PLAYER*>(list.items[k]);
        const bool red = lbi::on_managers_team(player);
        // The leader gets a block with picture, large value and name instead of a row. His rank
        // isn't written, but a player tied with him shows "1." in the rows below.
        if (k == 0)
        {
            auto* picture = new WM_IMAGE(2, 22, 45, 67, true, nullptr, 0, 0, 0);
            // The face is a local image that ends with this block, so its pixels are copied into
            // the picture widget, which is sized to match first.
            IMAGE face;
            APP_FRAMEWORK::load_person_picture(player, &face, true);
            picture->image.set_size(face.get_width(), face.get_height());
            picture->image.blit(&face, 0, 0, 0, 0, face.get_width(), face.get_height(), BLIT_MODE_COPY);
            box->add_object(picture, true);
            box->add_object(APP_FRAMEWORK::create_black_background(2, 88, static_cast<int16_t>(BW - 2), 88),
                            true);
            // The pitching innings suffix has no leading blank in the table, so the text is built
            // here with one. Fielding innings carry their own blank and take the general branch.
            const std::string suffix =
                board.form == LEADER_BOARD_INNINGS && board.group == LEADER_BOARD_PITCHING
                    ? std::string(" ") + translate("IP")
                    : std::string(translate(board.suffix));
            lbi::add_label(box, 47, static_cast<int16_t>(30 + shift), static_cast<int16_t>(BW + 2), -1,
                           "VERDANA_BLACK_BIG",
                           get_leader_value_text(player, board) + suffix +
                               get_streak_note(player, board, league_id),
                           0, true);
            auto* name = new WM_BUTTON(
                47, static_cast<int16_t>(50 + shift), static_cast<int16_t>(BW + 2), -1,
                skin.get_style_set(red ? "VERDANA_RED_BOLD_SMALL_BUTTON" : "VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                get_leader_name_text(player).c_str(), nullptr, APP_FRAMEWORK::global_handle_callback, -1005,
                player->id, WM_CLICK_RELEASE);
            // Left and right click call the same handler with different first arguments, -1005 and
            // -1006, and the player's id as the second.
            name->right_callback = APP_FRAMEWORK::global_handle_callback;
            name->right_user_data_1 = -1006;
            name->right_user_data_2 = player->id;
            name->button_flags = 0;
            box->add_object(name, true);
            if (board.summary != LEADER_SUMMARY_NONE)
            {
                // The streak and its note are read before the totals reuse the fields.
                if (board.group == LEADER_BOARD_STREAK)
                    lbi::fill_streak_leader_totals(player, board, league_id);
                lbi::add_label(box, 47, 64, static_cast<int16_t>(BW + 2), -1, "VERDANA_BLACK_SMALL",
                               get_leader_summary_line(player, board.summary, 1), 0, true);
                lbi::add_label(box, 47, 74, static_cast<int16_t>(BW + 2), -1, "VERDANA_BLACK_SMALL",
                               get_leader_summary_line(player, board.summary, 2), 0, true);
            }
            continue;
        }
        // Rows start just under the line at 88: k = 1 stands at 90 and k = 6 at 140. The step of
        // 10 and the start at 90 must match the rows_per_board formula, or rows would run past the
        // box.
        const int16_t top = static_cast<int16_t>(90 + 10 * (k - 1));
        lbi::add_label(box, 4, top, -1, -1, "VERDANA_BLACK_SMALL",
                       lbi::whole(ranks[static_cast<size_t>(k)]) + ".", lbi::LEFT_JUSTIFIED, true);
        auto* name =
            new WM_BUTTON(22, top, -1, -1,
                          skin.get_style_set(red ? "VERDANA_RED_SMALL_BUTTON" : "VERDANA_BLUE_SMALL_BUTTON"),
                          get_leader_name_text(player).c_str(), nullptr,
                          APP_FRAMEWORK::global_handle_callback, -1005, player->id, WM_CLICK_RELEASE);
        name->right_callback = APP_FRAMEWORK::global_handle_callback;
        name->right_user_data_1 = -1006;
        name->right_user_data_2 = player->id;
        box->add_object(name, true);
        // The suffix appears only in the leader's block; rows show the bare value with a streak
        // note, aligned to the right edge.
        lbi::add_label(box, static_cast<int16_t>(BW - 48), top, static_cast<int16_t>(BW - 2), -1,
                       "VERDANA_BLACK_SMALL",
                       get_leader_value_text(player, board) + get_streak_note(player, board, league_id),
                       lbi::RIGHT_JUSTIFIED, true);
    }
}
