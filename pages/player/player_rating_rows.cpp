/*
 * Turns a player's ratings into labelled rows and grid cells for display. Most numbers pass
 * through make_rating_row, which writes the rating on a given scale and stores its grade in the
 * row's flags; the grid cells take the same path and trade the flags for a style name. The scales
 * come from the world of the global db and are looked up again for each row, so a list reflects
 * the settings at the moment it is built. The group helpers append to a vector owned by their
 * caller, which makes the order of the calls the order on the page.
 */
#include "pages/player/player_rating_rows.h"

#include <cstdio>
#include <utility>

#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/scout_selection.h"
#include "pages/player/player_page.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/rating_scales.h"
#include "util/vocabulary_texts.h"

namespace player_rating_rows_impl
{
// Takes 0 for the actual scale, 1 for the potential scale and any other number for the remaining
// ratings. Without a database or a world the answer is 4 for each kind, so the row builders need
// no null check of their own before asking for a scale.
int32_t scale_of(int32_t which)
{
    const WORLD* world = db != nullptr ? db->world : nullptr;
    if (world == nullptr)
        return 4;
    switch (which)
    {
    case 0:
        return world->actual_ratings_scale;
    case 1:
        return world->potential_ratings_scale;
    default:
        return world->other_ratings_scale;
    }
}
int32_t actual()
{
    return scale_of(0);
}
int32_t potential()
{
    return scale_of(1);
}
int32_t other()
{
    return scale_of(2);
}

// A spacer between groups of rows. Its flags are 0, which keeps it distinct from the title line in
// the profile panel, where flags are -1.
LABEL_VALUE empty_row()
{
    return {"", "", 0};
}

// The leagues the overall and potential grades are relative to: the manager's league,
// and its parent for the potential (0, the default league, when either is missing).
struct GRADE_LEAGUES
{
    int32_t overall = 0;
    int32_t potential = 0;
};
// The two ids differ only when the league has a parent. League 12 under parent 5 gives 12 for the
// overall grade and 5 for the potential, while league 12 without a parent gives 12 twice. If a
// parent id is set but the lookup finds nothing, only the potential falls back to 0.
GRADE_LEAGUES get_grade_leagues()
{
    GRADE_LEAGUES ids;
    const HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
    // A manager that isn't null implies that db isn't null either, so the league lookup needs no
    // second check.
    LEAGUE* league = manager != nullptr ? db->get_league(manager->league_id) : nullptr;
    if (league == nullptr)
        return ids;
    ids.overall = league->league_id;
    ids.potential = league->league_id;
    if (league->parent_league_id > 0)
    {
        const LEAGUE* parent = db->get_league(league->parent_league_id);
        ids.potential = parent != nullptr ? parent->league_id : 0;
    }
    return ids;
}

// Pitch type number and the player's rating of it, in listing order: the knuckleball
// right after the fastball.
struct PITCH
{
    uint32_t type;
    // Names the field to read, not its value, so one constant table serves all players.
    uint8_t PITCHING_MISC_RATINGS::*rating;
};
// The position in this array decides the listing, not the type number. Moving an entry changes the
// order of the names and with it the "Pitch #" numbers they get.
constexpr PITCH pitch_order[] = {
    {1, &PITCHING_MISC_RATINGS::fastball},      {9, &PITCHING_MISC_RATINGS::knuckleball},
    {7, &PITCHING_MISC_RATINGS::sinker},        {8, &PITCHING_MISC_RATINGS::splitter},
    {2, &PITCHING_MISC_RATINGS::slider},        {3, &PITCHING_MISC_RATINGS::curveball},
    {4, &PITCHING_MISC_RATINGS::screwball},     {6, &PITCHING_MISC_RATINGS::changeup},
    {11, &PITCHING_MISC_RATINGS::circlechange}, {5, &PITCHING_MISC_RATINGS::forkball},
    {10, &PITCHING_MISC_RATINGS::cutter},       {12, &PITCHING_MISC_RATINGS::knucklecurve},
};

// The number counts the pitches he throws and isn't the pitch type: a player with only a fastball
// (type 1) and a changeup (type 6) gets "Pitch #1" and "Pitch #2". A player without a rated pitch
// adds no rows.
void add_pitch_rows(const PLAYER& player, std::vector<LABEL_VALUE>* rows)
{
    int32_t n = 0;
    for (const std::string& name : get_thrown_pitch_names(player))
        rows->push_back({std::string(translate("Pitch")) + " #" + std::to_string(++n), name, 0});
}

// Like the outfield and catcher helpers, this adds no spacer after its rows. The callers place the
// spacers, because the groups they combine differ.
void add_infield(const PLAYER& p, std::vector<LABEL_VALUE>* rows)
{
    const FIELDING_RATINGS& f = p.shown_fielding_ratings;
    rows->push_back(make_rating_row("Infield Range", f.infield_range, other()));
    rows->push_back(make_rating_row("Infield Error", f.infield_error, other()));
    rows->push_back(make_rating_row("Infield Arm", f.infield_arm, other()));
    rows->push_back(make_rating_row("Turn Double Play", f.turn_doubleplay, other()));
}
void add_outfield(const PLAYER& p, std::vector<LABEL_VALUE>* rows)
{
    const FIELDING_RATINGS& f = p.shown_fielding_ratings;
    rows->push_back(make_rating_row("Outfield Range", f.outfield_range, other()));
    rows->push_back(make_rating_row("Outfield Error", f.outfield_error, other()));
    rows->push_back(make_rating_row("Outfield Arm", f.outfield_arm, other()));
}
void add_catcher(const PLAYER& p, std::vector<LABEL_VALUE>* rows)
{
    const FIELDING_RATINGS& f = p.shown_fielding_ratings;
    rows->push_back(make_rating_row("Catcher Ability", f.catcher_ability, other()));
    rows->push_back(make_rating_row("Catcher Arm", f.catcher_arm, other()));
}

// The label becomes cell 0 and the values follow from cell 1. Title and data lines stay aligned
// only while both pass the same number of values, which is four in both grids here.
STAT_LINE grid_line(const std::string& label, const char* label_style, const std::vector<STAT_CELL>& values)
{
    STAT_LINE line;
    line.cells.push_back({label, label_style});
    line.cells.insert(line.cells.end(), values.begin(), values.end());
    return line;
}

// Borrows make_rating_row for the text and the grade. The empty label skips the translation, and
// the row's flags then select the cell's style.
STAT_CELL rating_cell(int16_t rating, int32_t scale)
{
    const LABEL_VALUE row = make_rating_row("", rating, scale);
    return {row.value, PLAYER_PAGE::get_grade_style_name(row.flags)};
}
} // namespace player_rating_rows_impl

namespace prr = player_rating_rows_impl;

LABEL_VALUE make_rating_row(const char* label, int16_t rating, int32_t scale)
{
    LABEL_VALUE row;
    // A null or empty label is left blank and isn't translated. Callers that compose their own
    // label pass an empty one and fill it in afterwards.
    row.label = label != nullptr && *label != '\0' ? translate(label) : "";
    row.value = get_rating_scale_string(rating, scale, nullptr);
    // The grade is worked out from the rating after conversion to the scale, so the same scale has
    // to go into both calls. The test for 0 looks at the raw rating and skips the conversion
    // altogether.
    row.flags = rating == 0
                    ? 0
                    : get_rating_grade(static_cast<int16_t>(get_rating_scale_value(rating, scale)), scale);
    return row;
}

// A shown rating of 0 means the pitch isn't thrown and leaves it out. Each name is copied into the
// list, so the result doesn't depend on the string object the lookup returned.
std::vector<std::string> get_thrown_pitch_names(const PLAYER& player)
{
    std::vector<std::string> names;
    for (const prr::PITCH& pitch : prr::pitch_order)
        if (player.shown_pitching_misc.*pitch.rating != 0)
            names.push_back(get_pitch_type_string(pitch.type, true).c_str());
    return names;
}

// Gives 11 rows whatever the player's position: 4 infield, a spacer, 3 outfield, a spacer and 2
// catcher. The profile panel, by contrast, chooses its groups by position.
std::vector<LABEL_VALUE> build_defensive_rating_rows(const PLAYER& player)
{
    std::vector<LABEL_VALUE> rows;
    prr::add_infield(player, &rows);
    rows.push_back(prr::empty_row());
    prr::add_outfield(player, &rows);
    rows.push_back(prr::empty_row());
    prr::add_catcher(player, &rows);
    return rows;
}

// One row for each position from 1 to 9, so the row for position p is at index p - 1. Positions
// without a rating keep their row, unlike in the profile panel, which leaves them out.
std::vector<LABEL_VALUE> build_position_rating_rows(const PLAYER& player)
{
    std::vector<LABEL_VALUE> rows;
    for (int16_t p = 1; p <= 9; ++p)
    {
        LABEL_VALUE row = make_rating_row("", player.get_shown_fielding_rating_at(p, true), prr::other());
        // The position name comes from its own lookup and not from translate, so it is set after
        // the row has been made with an empty label.
        row.label = get_position_string(static_cast<uint8_t>(p), true).c_str();
        rows.push_back(row);
    }
    return rows;
}

std::vector<LABEL_VALUE> build_other_offensive_rows(const PLAYER& player)
{
    const RUNNING_RATINGS& r = player.shown_running_ratings;
    std::vector<LABEL_VALUE> rows = {
        make_rating_row("Running Speed", r.speed, prr::other()),
        make_rating_row("Stealing Bases", r.stealing, prr::other()),
        make_rating_row("Baserunning", r.baserunning, prr::other()),
        prr::empty_row(),
        make_rating_row("Sacrifice Bunt", player.shown_batting_misc.bunt, prr::other()),
        make_rating_row("Bunt for Hit", player.shown_batting_misc.bunt_for_hit, prr::other()),
    };
    // The hitter type is a word and not a number on a scale, so the row is made by hand with flags
    // 0.
    rows.push_back({translate("Hitter Type"),
                    get_hitter_type_string(player.batting_ratings_misc.hitter_type).c_str(), 0});
    return rows;
}

// The five fixed rows come first and the pitches last, since the number of pitches varies from
// player to player. Velocity and groundball share are no scale ratings: they are written directly
// with flags 0, and a ground_fly of 54 reads "54 %".
std::vector<LABEL_VALUE> build_other_pitching_rows(const PLAYER& player)
{
    const PITCHING_MISC_RATINGS& m = player.shown_pitching_misc;
    std::vector<LABEL_VALUE> rows = {
        {translate("Velocity"), get_velocity_string(m.velocity).c_str(), 0},
        make_rating_row("Endurance", m.endurance, prr::other()),
        make_rating_row("Hold Runners", m.hold, prr::other()),
        {translate("Groundball %"), std::to_string(m.ground_fly) + " %", 0},
        prr::empty_row(),
    };
    prr::add_pitch_rows(player, &rows);
    return rows;
}

// Returns a title line followed by five rating lines, each with a label and four values. The order
// of the titles, of the fields in ROW and of the cells built in the loop has to agree, as nothing
// but the position ties a number to its title.
STAT_LINES build_batting_rating_lines(const PLAYER& p)
{
    STAT_LINES lines;
    std::vector<STAT_CELL> titles;
    for (const char* t : {"Overall", "VS LHP", "VS RHP", "Potential"})
        titles.push_back({translate(t), "GRID_TITLE_SMALL"});
    lines.push_back(prr::grid_line(translate("Batting"), "GRID_TITLE_SMALL", titles));
    // Holds the untranslated label and the raw ratings. Translation and scaling wait until the
    // loop below, so the table stays a plain list of fields.
    struct ROW
    {
        const char* label;
        int16_t o, l, r, pot;
    };
    const ROW rows[] = {
        {"Contact", p.shown_batting_overall.contact, p.shown_batting_vsl.contact, p.shown_batting_vsr.contact,
         p.shown_batting_talent.contact},
        {"Gap", p.shown_batting_overall.gap, p.shown_batting_vsl.gap, p.shown_batting_vsr.gap,
         p.shown_batting_talent.gap},
        {"Power", p.shown_batting_overall.power, p.shown_batting_vsl.power, p.shown_batting_vsr.power,
         p.shown_batting_talent.power},
        {"Eye", p.shown_batting_overall.eye, p.shown_batting_vsl.eye, p.shown_batting_vsr.eye,
         p.shown_batting_talent.eye},
        {"Avoid K's", p.shown_batting_overall.strikeouts, p.shown_batting_vsl.strikeouts,
         p.shown_batting_vsr.strikeouts, p.shown_batting_talent.strikeouts},
    };
    // The first three values use the actual scale and the last one the potential scale. When the
    // world sets these differently, equal ratings can read differently within one line.
    for (const ROW& r : rows)
        lines.push_back(prr::grid_line(
            translate(r.label), "GRID_ENTRY",
            {prr::rating_cell(r.o, prr::actual()), prr::rating_cell(r.l, prr::actual()),
             prr::rating_cell(r.r, prr::actual()), prr::rating_cell(r.pot, prr::potential())}));
    return lines;
}

// Follows the batting grid's layout with three rating lines, so the result has four lines
// including the titles. The left and right columns are titled by the batter's side here, where the
// batting grid names the pitcher's.
STAT_LINES build_pitching_rating_lines(const PLAYER& p)
{
    STAT_LINES lines;
    std::vector<STAT_CELL> titles;
    for (const char* t : {"Overall", "VS LHB", "VS RHB", "Potential"})
        titles.push_back({translate(t), "GRID_TITLE_SMALL"});
    lines.push_back(prr::grid_line(translate("Pitching"), "GRID_TITLE_SMALL", titles));
    struct ROW
    {
        const char* label;
        int16_t o, l, r, pot;
    };
    // The vsl and vsr sets must stay in second and third place to match "VS LHB" and "VS RHB".
    const ROW rows[] = {
        {"Stuff", p.shown_pitching_overall.stuff, p.shown_pitching_vsl.stuff, p.shown_pitching_vsr.stuff,
         p.shown_pitching_talent.stuff},
        {"Movement", p.shown_pitching_overall.movement, p.shown_pitching_vsl.movement,
         p.shown_pitching_vsr.movement, p.shown_pitching_talent.movement},
        {"Control", p.shown_pitching_overall.control, p.shown_pitching_vsl.control,
         p.shown_pitching_vsr.control, p.shown_pitching_talent.control},
    };
    for (const ROW& r : rows)
        lines.push_back(prr::grid_line(
            translate(r.label), "GRID_ENTRY",
            {prr::rating_cell(r.o, prr::actual()), prr::rating_cell(r.l, prr::actual()),
             prr::rating_cell(r.r, prr::actual()), prr::rating_cell(r.pot, prr::potential())}));
    return lines;
}

// Builds one of two layouts and then appends the positions he is rated at. With personality there
// are six trait rows, a title and a single fielding group; without it the groups stand alone, each
// followed by its own spacer.
std::vector<LABEL_VALUE> build_profile_defence_rows(const PLAYER& player, bool personality)
{
    std::vector<LABEL_VALUE> rows;
    const uint8_t position = player.position;
    if (personality)
    {
        // The first pair spells out its type so that the compiler can deduce the list's element
        // type; the braces after it convert to the same pair.
        for (const auto& [label, value] :
             {std::pair<const char*, uint8_t>{"Leader Ability", player.personality_leader},
              {"Loyalty", player.personality_loyalty},
              {"Desire for Winning Team", player.personality_play_for_winner},
              {"Greed", player.personality_greed},
              {"Intelligence", player.personality_intelligence},
              {"Work Ethic", player.personality_work_ethic}})
            rows.push_back(make_rating_row(label, value, prr::other()));
        rows.push_back({translate("Defensive Ratings"), "", -1}); // a title line
        // Position 2 must be tested before the range 1 to 6, which contains it. In the other order
        // a catcher would get the infield rows here.
        if (position == 2)
            prr::add_catcher(player, &rows);
        else if (position >= 1 && position <= 6)
            prr::add_infield(player, &rows);
        else if (position >= 7 && position <= 10)
            prr::add_outfield(player, &rows);
        // Added even when the position is outside 1 to 10 and no group was appended, so the title
        // is always set off from the position lines.
        rows.push_back(prr::empty_row());
    }
    else
    {
        // Position 2 passes this test as well as the separate one further down. A catcher
        // therefore gets 8 rows in this layout: 4 infield, a spacer, 2 catcher and a spacer.
        if (position >= 1 && position <= 6)
        {
            prr::add_infield(player, &rows);
            rows.push_back(prr::empty_row());
        }
        else if (position >= 7 && position <= 10)
        {
            // Position 10 is grouped with the outfield, although the loop over single positions
            // below ends at 9.
            prr::add_outfield(player, &rows);
            rows.push_back(prr::empty_row());
        }
        if (position == 2)
        {
            prr::add_catcher(player, &rows);
            rows.push_back(prr::empty_row());
        }
    }
    // The line for position 1 is considered only for a player whose own position is 1; for the
    // others the loop starts at 2.
    for (int16_t p = position == 1 ? 1 : 2; p <= 9; ++p)
    {
        const int16_t rating = player.get_shown_fielding_rating_at(p, true);
        // Positions without a rating are skipped, so a player rated only at 3 and 7 gets two
        // lines.
        if (rating <= 0)
            continue;
        LABEL_VALUE row = make_rating_row("", rating, prr::other());
        // The space at the end belongs to the text handed to translate, so a translation has to
        // keep it to stay apart from the position name.
        row.label =
            std::string(translate("Rating at ")) + get_position_string(static_cast<uint8_t>(p), true).c_str();
        rows.push_back(row);
    }
    return rows;
}

// Position 1 gets 12 rows of pitching ratings and any other position 11 rows of batting ratings.
// Current values use the actual scale, potentials the potential scale, and the secondary pitching
// ratings the third one.
std::vector<LABEL_VALUE> build_basic_rating_rows(const PLAYER& p)
{
    if (p.position == 1)
        return {
            make_rating_row("Stuff", p.shown_pitching_overall.stuff, prr::actual()),
            make_rating_row("Movement", p.shown_pitching_overall.movement, prr::actual()),
            make_rating_row("Control", p.shown_pitching_overall.control, prr::actual()),
            prr::empty_row(),
            make_rating_row("Stuff Potential", p.shown_pitching_talent.stuff, prr::potential()),
            make_rating_row("Movement Potential", p.shown_pitching_talent.movement, prr::potential()),
            make_rating_row("Control Potential", p.shown_pitching_talent.control, prr::potential()),
            prr::empty_row(),
            {translate("Velocity"), get_velocity_string(p.shown_pitching_misc.velocity).c_str(), 0},
            make_rating_row("Endurance", p.shown_pitching_misc.endurance, prr::other()),
            make_rating_row("Hold Runners", p.shown_pitching_misc.hold, prr::other()),
            {translate("Groundball %"), std::to_string(p.shown_pitching_misc.ground_fly) + " %", 0},
        };
    return {
        make_rating_row("Contact", p.shown_batting_overall.contact, prr::actual()),
        make_rating_row("Gap Power", p.shown_batting_overall.gap, prr::actual()),
        make_rating_row("Home Run Power", p.shown_batting_overall.power, prr::actual()),
        make_rating_row("Eye / Discipline", p.shown_batting_overall.eye, prr::actual()),
        make_rating_row("Avoid K's", p.shown_batting_overall.strikeouts, prr::actual()),
        prr::empty_row(),
        make_rating_row("Contact Potential", p.shown_batting_talent.contact, prr::potential()),
        make_rating_row("Gap Power Potential", p.shown_batting_talent.gap, prr::potential()),
        make_rating_row("Home Run Power Potential", p.shown_batting_talent.power, prr::potential()),
        make_rating_row("Eye / Discipline Potential", p.shown_batting_talent.eye, prr::potential()),
        make_rating_row("Avoid K's Potential", p.shown_batting_talent.strikeouts, prr::potential()),
    };
}

// The overall and potential rows depend on the world's display setting: 1 shows numbers, 2 leaves
// both rows out together with their spacer, and any other value shows stars. The running and
// bunting rows follow in each case.
std::vector<LABEL_VALUE> build_other_rating_rows(PLAYER& player)
{
    std::vector<LABEL_VALUE> rows;
    const WORLD* world = db != nullptr ? db->world : nullptr;
    // Without a world the setting counts as 2, so no grades are asked for.
    const int32_t display = world != nullptr ? world->overall_rating_display : 2;
    if (display != 2)
    {
        const prr::GRADE_LEAGUES ids = prr::get_grade_leagues();
        // Asked once for both rows, so the overall and the potential are withheld or shown
        // together.
        const bool hidden = are_view_grades_withheld(PLAYER_PAGE::shown_scout_id);
        if (display == 1)
        {
            const auto grade_row = [&](const char* label, int32_t grade)
            {
                LABEL_VALUE row{translate(label), hidden ? std::string("-") : std::to_string(grade), 0};
                // Each bound belongs to the band below it: a grade of 45 gives 16, 46 gives 8 and
                // 76 gives 2. The bands apply to the grade as it is, without a display scale. A
                // withheld grade gets 0, so the flags don't reveal what the dash hides.
                row.flags = hidden ? 0
                                   : (grade <= 30   ? 32
                                      : grade <= 45 ? 16
                                      : grade <= 60 ? 8
                                      : grade <= 75 ? 4
                                                    : 2);
                rows.push_back(row);
            };
            grade_row("Overall Rating", player.get_ability_grade(ids.overall));
            grade_row("Potential Rating", player.get_potential_grade(ids.potential));
        }
        else
        {
            const auto stars = [&](const char* label, double value, bool gold)
            {
                LABEL_VALUE row{translate(label), hidden ? std::string("-") : std::string(), 0};
                row.star_row = true;
                // A withheld row carries -1 stars along with the dash, which keeps it distinct
                // from a value of 0 stars. When shown, the text stays empty and the stars carry
                // the value.
                row.stars = hidden ? -1.0 : value;
                row.gold_stars = gold;
                rows.push_back(row);
            };
            stars("Overall Rating", player.get_ability_stars(ids.overall), true);
            stars("Potential Rating", player.get_potential_stars(ids.potential), false);
        }
        rows.push_back(prr::empty_row());
    }
    const RUNNING_RATINGS& r = player.shown_running_ratings;
    rows.push_back(make_rating_row("Running Speed", r.speed, prr::other()));
    rows.push_back(make_rating_row("Stealing Bases", r.stealing, prr::other()));
    rows.push_back(make_rating_row("Baserunning Instincts", r.baserunning, prr::other()));
    rows.push_back(make_rating_row("Sacrifice Bunt", player.shown_batting_misc.bunt, prr::other()));
    rows.push_back(make_rating_row("Bunt for Hit", player.shown_batting_misc.bunt_for_hit, prr::other()));
    rows.push_back({translate("Hitter Type"),
                    get_hitter_type_string(player.batting_ratings_misc.hitter_type).c_str(), 0});
    rows.push_back(prr::empty_row());
    // Pitches are listed only for position 1, even if another player has pitch ratings. The spacer
    // above is added either way.
    if (player.position == 1)
        prr::add_pitch_rows(player, &rows);
    return rows;
}
