// The box of one game on the schedule page: a played game's line score, decisions, home
// runs and links; a game to play with both clubs' records, their probable starters and,
// on the world's date, the links that play or watch it.
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/hyper_text.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_image.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "pages/schedule/league_schedule_page.h"
#include "dialogs/league/edit_recap_dialog.h"
#include "pages/schedule/schedule_page_commands.h"
#include "platform/translation.h"
#include "util/date_texts.h"
#include "util/number_texts.h"

namespace league_schedule_game_box_impl
{
// Matched against a game's game_type. A value that is neither of the two takes the regular-season
// path, both for the title and for the probable starters' statistics.
constexpr int16_t GAME_TYPE_SPRING = 2;
constexpr int16_t GAME_TYPE_PLAYOFF = 3;
// Period numbers handed to the pitching totals, so that a spring or playoff game shows the
// starter's figures from that part of the year and not from the regular season.
constexpr int32_t PERIOD_SPRING = 19;
constexpr int32_t PERIOD_PLAYOFFS = 21;
constexpr int32_t SPLIT_OVERALL = 1;

// The links take a plain function, so the page's own commands pass through this forwarder. The
// next one does the same for commands the whole application answers, such as the -1004 with a team
// id behind the club names.
WM_RESULT_CODE page_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return page_handle_callback(object, command, value);
}
WM_RESULT_CODE global_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return APP_FRAMEWORK::global_handle_callback(object, command, value);
}

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// With flags 0 the label keeps the label_flags its constructor gave it; a caller passes a value
// only to override them. The label is returned after it has already been added to the box.
WM_SCRIPT* label(WM_SCRIPT* box, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* style_name,
                 const char* text, uint32_t flags)
{
    auto* l = new WM_SCRIPT(x1, y1, x2, y2, style(style_name), text);
    if (flags != 0)
        l->label_flags = flags;
    box->add_object(l, true);
    return l;
}

// Both ends share the same y, so the background shape becomes a thin horizontal rule from x 8 to
// 322, inside the 330 wide box.
void line(WM_SCRIPT* box, int16_t y)
{
    box->add_object(APP_FRAMEWORK::create_light_grey_background(8, y, 322, y), true);
}

WM_BUTTON* link(WM_SCRIPT* box, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* style_name,
                const char* caption, WM_CALLBACK callback, intptr_t command, intptr_t value)
{
    auto* b = new WM_BUTTON(x1, y1, x2, y2, style(style_name), caption, nullptr, callback, command, value, 1);
    box->add_object(b, true);
    return b;
}

// The box gets a copy of the club's logo scaled into a 100 by 100 place. A missing club, or a logo
// without width, leaves that place empty and the rest of the box unaffected.
void add_logo(WM_SCRIPT* box, const TEAM* team, int16_t x)
{
    if (team == nullptr || team->get_logo_image().get_width() <= 0)
        return;
    auto* image = new WM_IMAGE(x, 27, 100, 100, true, nullptr, 0, 0, 0);
    image->image.copy_from(team->get_logo_image());
    box->add_object(image, true);
}

// Answers the playoff standing between the two clubs. *found tells whether there is one: it stays
// false, with an empty text, without a league, outside the playoffs and when the league has no
// fixture for the pair. Results of 3 and 1 give "<first club> leads series, 3 to 1."; 2 and 2 give
// "Series is tied at 2."
std::string series_text(const LEAGUE* league, const SCHEDULED_GAME* game, bool* found)
{
    *found = false;
    if (league == nullptr || game->game_type != GAME_TYPE_PLAYOFF)
        return "";
    const PLAYOFF_FIXTURE* series = league->find_team_relation(game->away_team, game->home_team);
    if (series == nullptr)
        return "";
    *found = true;
    if (series->result0 == series->result1)
        return std::string(translate("Series is tied at ")) + std::to_string(series->result0) + ".";
    // The tie has already returned, so one side is strictly ahead, and the leader, the larger and
    // the smaller count can all be chosen from this one flag.
    const bool first_leads = series->result0 > series->result1;
    const TEAM* leader =
        db->get_team(static_cast<int32_t>(first_leads ? series->team_id0 : series->team_id1));
    const int32_t lead = first_leads ? series->result0 : series->result1;
    const int32_t trail = first_leads ? series->result1 : series->result0;
    // The markup is copied into the string within this statement, while the temporary that c_str()
    // points into still exists. An unknown leader leaves the name out and keeps the score.
    std::string text = leader != nullptr ? leader->get_link_markup(false, false).c_str() : "";
    return text + translate(" leads series, ") + std::to_string(lead) + " to " + std::to_string(trail) + ".";
}

// The tests run from the most specific kind of game to the least: playoff, spring training, two
// clubs of one sub-league, and interleague for what remains. The game type has to come first,
// since playoff and spring opponents may share a sub-league too.
std::string title_of(const LEAGUE* league, const SCHEDULED_GAME* game, const TEAM* home, const TEAM* away)
{
    if (game->game_type == GAME_TYPE_PLAYOFF)
    {
        const PLAYOFF_FIXTURE* series =
            league != nullptr ? league->find_team_relation(game->away_team, game->home_team) : nullptr;
        // The round indexes round_names, so a round at or past PLAYOFF_ROUNDS must not reach the
        // lookup below; it gets the bare title, as does a pair without a fixture.
        if (series == nullptr || series->round >= PLAYOFF_ROUNDS)
            return translate(" Game");
        return std::string(league->playoffs.round_names[series->round].c_str()) + translate(" Game");
    }
    if (game->game_type == GAME_TYPE_SPRING)
        return translate("Spring Training Game");
    if (home != nullptr && away != nullptr && home->sub_league_id == away->sub_league_id)
    {
        std::string name;
        // sub_league_id is used as an index into the league's list and is checked against both
        // ends first. When it does not fit, the name stays empty and the title is just the word
        // for a game.
        if (league != nullptr && home->sub_league_id >= 0 && home->sub_league_id < league->sub_leagues.count)
            name =
                static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[home->sub_league_id])->name.c_str();
        return name + " " + translate("Game");
    }
    return translate("Interleague Game");
}

// The innings a played game's line score shows: the last nine, never below the first.
int32_t first_shown_inning(int32_t innings)
{
    // 12 innings give 4, so innings 4 to 12 are shown; 9 give 1, and a game cut short after 6
    // gives -2, which is raised to 1.
    return innings - 8 < 1 ? 1 : innings - 8;
}
} // namespace league_schedule_game_box_impl

namespace lsgb = league_schedule_game_box_impl;

// Collects the home run lines of the listed played games in one pass over the players, keyed by
// game id, so that create_day_games can look its game up instead of searching every player again
// for each box. It has to run after games is filled and before the boxes are built. The entries
// point at the players and their batting lines, so they hold only as long as those objects stay in
// place.
void LEAGUE_SCHEDULE_PAGE::index_home_runs()
{
    // Emptied before the early return below, so a list without played games does not keep lines of
    // the list shown earlier.
    home_run_lines.clear();
    bool any_played = false;
    for (int32_t i = 0; i < games.count && !any_played; ++i)
        any_played = static_cast<SCHEDULED_GAME*>(games.items[i])->played != 0;
    // Without a played game there is nothing to find, and the walk over every player's batting
    // lines is spared.
    if (!any_played || db == nullptr)
        return;
    // Used as a set: only the presence of a game id counts, and count() asks for it without
    // inserting, which operator[] would do.
    std::map<int32_t, bool> wanted;
    for (int32_t i = 0; i < games.count; ++i)
        if (static_cast<SCHEDULED_GAME*>(games.items[i])->played != 0)
            wanted[static_cast<SCHEDULED_GAME*>(games.items[i])->game_id] = true;
    for (int32_t p = 0; p < db->players.count; ++p)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[p]);
        if (player == nullptr)
            continue;
        for (int32_t l = 0; l < player->game_batting_lines.count; ++l)
        {
            const auto* batting =
                static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[l]);
            // Lines without a home run are left out here, so a game in which nobody hit one has no
            // entry at all. Within a game the order is that of the database's player list.
            if (batting != nullptr && batting->hr > 0 && wanted.count(batting->game_id) != 0)
                home_run_lines[batting->game_id].push_back({player, batting});
        }
    }
}

// Builds the box in one of two layouts: a played game returns from inside the first branch, so
// everything after it deals with a game still to play. The database must be loaded. Building a box
// is not free of side effects: it overwrites the statistics totals held in the players it names
// and, for a game to play, moves the clubs' starter counters on.
WM_SCRIPT* LEAGUE_SCHEDULE_PAGE::create_day_games(SCHEDULED_GAME* game)
{
    using namespace lsgb;
    // On this page user_id holds the league's id; it is also what the statistics calls below
    // receive as their league.
    LEAGUE* league = db->get_league(user_id);
    TEAM* home = db->get_team(game->home_team);
    TEAM* away = db->get_team(game->away_team);
    auto* box = new WM_SCRIPT(0, 0, 330, 140, style("BOX_STATS"), "");
    add_logo(box, away, 3);
    add_logo(box, home, 227);
    label(box, 2, 22, 328, 138, "WHITE_TRANSPARENT_BACKGROUND", "", 0);
    label(box, 22, 1, 270, 19, "DEFAULT", title_of(league, game, home, away).c_str(), WM_LABEL_LEFT);
    // When scores are hidden, everything that would give the result away has to test this: the
    // inning numbers and figures, the bold winner, and the whole text with recap, decisions, home
    // runs and series. The club names and the links at the bottom remain.
    const bool hidden = hide_schedule_scores;
    const std::string away_name = db->get_team_name(game->away_team, false).c_str();
    const std::string home_name = db->get_team_name(game->home_team, false).c_str();
    bool has_series = false;
    const std::string series = series_text(league, game, &has_series);
    const bool details = league != nullptr && league->stats_detail > 0;

    if (game->played != 0)
    {
        label(box, 270, 1, 328, 19, "DEFAULT", translate("FINAL"), WM_LABEL_RIGHT);
        const int32_t first = first_shown_inning(game->innings);
        // Indexed by inning number, like the line scores, so element 0 stays unused and the loops
        // also stop at the array's size. The positions are filled in while the headings are made
        // and used again for both clubs' rows.
        int16_t columns[SCHEDULED_GAME_LINE_SCORE_SIZE] = {};
        int16_t x = 130;
        for (int32_t i = first; i <= game->innings && i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
        {
            columns[i] = x;
            if (!hidden)
                label(box, x, 22, static_cast<int16_t>(x + 15), 34, "VERDANA_BLACK_BOLD_SMALL",
                      std::to_string(i).c_str(), 0);
            // Innings are 15 apart, with 3 more after every third and after the last. Nine innings
            // start at 130, 145, 160, 178, 193, 208, 226, 241 and 256, which leaves x at 274 for
            // the runs, 292 for the hits and 310 for the errors. x must keep this value, as the
            // rows below place their totals by it.
            x = static_cast<int16_t>(x + ((i % 3 == 0 || i == game->innings) ? 18 : 15));
        }
        if (!hidden)
        {
            label(box, x, 22, static_cast<int16_t>(x + 15), 34, "VERDANA_BLACK_BOLD_SMALL", translate("R"),
                  0);
            label(box, static_cast<int16_t>(x + 18), 22, static_cast<int16_t>(x + 33), 34,
                  "VERDANA_BLACK_BOLD_SMALL", translate("H"), 0);
            label(box, static_cast<int16_t>(x + 36), 22, static_cast<int16_t>(x + 51), 34,
                  "VERDANA_BLACK_BOLD_SMALL", translate("E"), 0);
        }
        line(box, 34);
        for (int32_t side = 0; side < 2; ++side)
        {
            const int16_t top = side == 0 ? 36 : 50;
            // The winner is set in bold. In a tie neither side has lost, so both names are bold;
            // with hidden scores neither is, because the weight alone would tell the winner.
            const bool lost = side == 0 ? game->runs0 < game->runs1 : game->runs1 < game->runs0;
            link(box, 8, top, 138, static_cast<int16_t>(top + 14),
                 lost || hidden ? "VERDANA_BLUE_SMALL_BUTTON" : "VERDANA_BLUE_BOLD_SMALL_BUTTON",
                 (side == 0 ? away_name : home_name).c_str(), global_callback, -1004,
                 side == 0 ? game->away_team : game->home_team);
            if (!hidden)
            {
                const uint8_t* runs = side == 0 ? game->line_score0 : game->line_score1;
                for (int32_t i = first; i <= game->innings && i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
                {
                    // The uint8_t is promoted to int here, so the text is the number and not a
                    // character.
                    std::string value = std::to_string(runs[i]);
                    // A home club that is ahead does not bat in its last half inning, which is
                    // shown as an X instead of 0. Winning 5 to 3 with 0 in the 9th gives the X; a
                    // club that wins with a run in the 9th keeps its figure.
                    if (side == 1 && i == game->innings && runs[i] == 0 && game->runs1 > game->runs0)
                        value = "X";
                    label(box, columns[i], top, static_cast<int16_t>(columns[i] + 15),
                          static_cast<int16_t>(top + 12), "VERDANA_BLACK_SMALL", value.c_str(), 0);
                }
                const int32_t figures[3] = {side == 0 ? game->runs0 : game->runs1,
                                            side == 0 ? game->hits0 : game->hits1,
                                            side == 0 ? game->errors0 : game->errors1};
                for (int32_t f = 0; f < 3; ++f)
                    label(box, static_cast<int16_t>(x + 18 * f), top, static_cast<int16_t>(x + 18 * f + 15),
                          static_cast<int16_t>(top + 12), "VERDANA_BLACK_BOLD_SMALL",
                          std::to_string(figures[f]).c_str(), 0);
            }
            line(box, side == 0 ? 48 : 62);
        }
        if (!hidden)
        {
            std::string text;
            if (game->recap.length() > 0)
                text += std::string(game->recap.c_str()) + "\n";
            struct DECISION
            {
                const char* letter;
                int32_t id;
                int32_t kind; // 0 record, 1 saves
            };
            const DECISION decisions[3] = {{"W", game->winning_pitcher, 0},
                                           {"L", game->losing_pitcher, 0},
                                           {"S", game->save_pitcher, 1}};
            // Id 0 means that nobody got the decision, as with a game without a save. A pitcher
            // the database no longer finds is skipped in the same way, letter included.
            for (const DECISION& d : decisions)
            {
                PLAYER* pitcher = d.id != 0 ? db->get_player(d.id) : nullptr;
                if (pitcher == nullptr)
                    continue;
                text += std::string(translate(d.letter)) + ": " + pitcher->get_link_markup(false).c_str();
                if (details)
                {
                    // The totals are written into the player's own pitching_stats, which the next
                    // call for that player overwrites, so they are turned into text at once. The
                    // result reads like "(5-2)" for a win or loss and "(12)" for a save.
                    pitcher->total_pitching_stats_by_date(game, user_id, 0, 0, 0);
                    const PITCHING_STATS& totals = pitcher->pitching_stats;
                    text += d.kind == 0
                                ? " (" + std::to_string(totals.w) + "-" + std::to_string(totals.l) + ")"
                                : " (" + std::to_string(totals.s) + ")";
                }
                text += " ";
            }
            text += "\n";
            // One list for each club, away first, so that the clubs stay apart although the lines
            // were indexed in player order.
            std::string lists[2];
            auto found = home_run_lines.find(game->game_id);
            if (details && found != home_run_lines.end())
                for (const HOME_RUN_LINE& hr : found->second)
                {
                    const int32_t side = hr.line->team_id == game->away_team ? 0 : 1;
                    hr.player->total_batting_stats_by_date(game, user_id, 0, 0, 0);
                    std::string& list = lists[side];
                    // The first entry of a list is preceded by the club's abbreviation, later ones
                    // by a comma. A batter with two home runs in this game and a total of 15 reads
                    // "2 (15)" after his name; with a single one the count is dropped and only the
                    // total follows.
                    list +=
                        list.empty()
                            ? std::string(
                                  db->get_team_abbr(side == 0 ? game->away_team : game->home_team).c_str()) +
                                  ": "
                            : ", ";
                    list += hr.player->get_link_markup(false).c_str();
                    list += " ";
                    if (hr.line->hr > 1)
                        list += std::to_string(hr.line->hr) + " ";
                    list += "(" + std::to_string(hr.player->batting_stats.hr) + ")";
                }
            // With both lists filled, the away club's comes first and two spaces part them; with
            // one filled it stands alone, without leading spaces.
            std::string runs_line;
            if (!lists[0].empty())
                runs_line = lists[0] + (lists[1].empty() ? "" : "  " + lists[1]);
            else if (!lists[1].empty())
                runs_line = lists[1];
            else
                runs_line = translate("None");
            text += std::string(translate("HR")) + " - " + runs_line;
            if (has_series)
                text += "\n" + series;
            auto* block = new HYPER_TEXT(nullptr, 8, 66, 322, 122, "BOX_STATS");
            block->set_text(text.c_str());
            box->add_object(block, true);
        }
        // Only where the editor would open: in an online league a recap is for the two
        // clubs' managers and the commissioner.
        if (may_edit_game_recap(game))
            link(box, 16, 124, -1, 138, "VERDANA_BLUE_BOLD_SMALL_BUTTON",
                 translate(game->recap.length() > 0 ? "Edit Recap " : "Write Recap "), page_callback,
                 SCHEDULE_EDIT_RECAP, game->game_id);
        if (game->has_replay != 0)
            link(box, 128, 124, -1, 138, "VERDANA_BLUE_BOLD_SMALL_BUTTON", translate("Watch Replay "),
                 page_callback, SCHEDULE_BAND_WATCH_REPLAY + game->game_id, 0);
        // These links carry the game in the command itself, as the band's base plus the game id,
        // and leave the value 0; the recap link instead has one fixed command and passes the id as
        // its value.
        link(box, 233, 124, -1, 138, "VERDANA_BLUE_BOLD_SMALL_BUTTON", translate("Box "), page_callback,
             SCHEDULE_BAND_BOX + game->game_id, 0);
        link(box, 283, 124, -1, 138, "VERDANA_BLUE_BOLD_SMALL_BUTTON", translate("Log "), page_callback,
             SCHEDULE_BAND_LOG + game->game_id, 0);
        return box;
    }

    label(box, 250, 1, 328, 19, "DEFAULT", get_time_string(game->time, false).c_str(), WM_LABEL_RIGHT);
    line(box, 27);
    for (int32_t side = 0; side < 2; ++side)
    {
        const TEAM* team = side == 0 ? away : home;
        const int16_t top = side == 0 ? 28 : 44;
        const std::string full =
            db->get_team_name(side == 0 ? game->away_team : game->home_team, true).c_str();
        link(box, 8, top, 188, static_cast<int16_t>(top + 16), "VERDANA_BLUE_BOLD_SMALL_BUTTON", full.c_str(),
             global_callback, -1004, side == 0 ? game->away_team : game->home_team);
        std::string record;
        if (team != nullptr)
        {
            // Two records of the same game type, so a spring game shows spring results: one over
            // all games, and one for the split that fits the club's role today, 2 for the road and
            // 1 for home. The text reads like "50-30, On Road: 22-18".
            TEAM_RECORD all, split;
            team->compute_record_split(&all, game->game_type, 0, 0);
            team->compute_record_split(&split, game->game_type, side == 0 ? 2 : 1, 0);
            record = std::to_string(all.w) + "-" + std::to_string(all.l) +
                     (side == 0 ? ", On Road: " : ", At Home: ") + std::to_string(split.w) + "-" +
                     std::to_string(split.l);
        }
        label(box, 128, top, 322, static_cast<int16_t>(top + 16), "VERDANA_BLACK_SMALL", record.c_str(),
              WM_LABEL_RIGHT);
        line(box, side == 0 ? 43 : 59);
    }
    std::string text;
    for (int32_t side = 0; side < 2; ++side)
    {
        TEAM* team = side == 0 ? away : home;
        const int32_t team_id = side == 0 ? game->away_team : game->home_team;
        text += std::string(db->get_team_abbr(team_id).c_str()) + ": ";
        if (team == nullptr)
        {
            text += "\n";
            continue;
        }
        // Each box takes the club's current count and moves it on, so its next unplayed game asks
        // for the starter one turn later. The order in which boxes are built therefore decides who
        // is named, and building one twice would shift the later ones. Played games do not touch
        // the count.
        int64_t& counter = starter_counters[team_id];
        const int32_t starter_id = team->get_probable_starter(static_cast<int32_t>(counter));
        ++counter;
        PLAYER* starter = starter_id != 0 ? db->get_player(starter_id) : nullptr;
        if (starter != nullptr)
        {
            auto* picture = new WM_IMAGE(side == 0 ? 8 : 294, 78, 30, 45, true, nullptr, 0, 0, 0);
            APP_FRAMEWORK::load_person_picture(starter, &picture->image, true);
            box->add_object(picture, true);
            // Whichever call is chosen, it leaves its result in the starter's pitching_stats,
            // which is read just below; it must come before that and match the type of the game.
            if (game->game_type == GAME_TYPE_SPRING)
                starter->total_pitching_stats_for_period(PERIOD_SPRING, user_id, 0, 0, 0);
            else if (game->game_type == GAME_TYPE_PLAYOFF)
                starter->total_pitching_stats_for_period(PERIOD_PLAYOFFS, user_id, 0, 0, 0);
            else
                // The regular season's lines carry the overall split; split 0 would match
                // only lines that name no split, which games never write.
                starter->total_pitching_stats_this_season(user_id, 0, 0, SPLIT_OVERALL, -1);
            const PITCHING_STATS& totals = starter->pitching_stats;
            text += std::string(starter->get_link_markup(false).c_str()) + " (" + std::to_string(totals.w) +
                    "-" + std::to_string(totals.l) + ", " + get_double_string(totals.era, 2).c_str() +
                    " ERA)";
        }
        text += "\n";
    }
    if (has_series)
        text += "\n" + series;
    // Whoever may play the game gets the two links for that and no link to watch it. Watching is
    // offered otherwise, and then only for a game on the world's current date while automatic play
    // is not locked.
    if (may_play_scheduled_game(game))
    {
        link(box, 42, 122, -1, 136, "VERDANA_BLUE_BOLD_SMALL_BUTTON", translate("Manage"), page_callback,
             SCHEDULE_BAND_MANAGE + game->game_id, 0);
        link(box, 158, 122, -1, 136, "VERDANA_BLUE_BOLD_SMALL_BUTTON", translate("Quick-Play"), page_callback,
             SCHEDULE_BAND_QUICK_PLAY + game->game_id, 0);
    }
    else if (game->played == 0 && !is_schedule_auto_play_locked())
    {
        // Without a world the comparison falls back on a default date, so there is still something
        // to compare the game's day, month and year with.
        const CALENDAR_DATE today = db->world != nullptr ? db->world->date : CALENDAR_DATE();
        if (game->day == today.get_day() && game->month == today.get_month() &&
            game->year == today.get_year())
            link(box, 108, 122, 208, 136, "VERDANA_BLUE_BOLD_SMALL_BUTTON", translate("Watch Game"),
                 page_callback, SCHEDULE_BAND_WATCH_GAME + game->game_id, 0);
    }
    auto* block = new HYPER_TEXT(nullptr, 42, 90, 300, 124, "BOX_STATS");
    block->set_text(text.c_str());
    box->add_object(block, true);
    return box;
}
