#include "reports/team/scouted_ratings_tables.h"

#include <cassert>
#include <cstring>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/person_comparators.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_players_page.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/rating_scales.h"
#include "util/tagged_text.h"
#include "util/vocabulary_texts.h"

namespace scouted_ratings_tables_impl
{
constexpr int32_t VSA = -1;
constexpr int32_t TABLE_RESERVE = 32768;
constexpr int32_t SCOUTED_ROW_FORMATS = SCOUTED_ROW_POTENTIAL_PITCHING + 1;

bool scouting_on()
{
    return db != nullptr && db->world != nullptr && db->world->complete_scouting_system != 0;
}

// A rating's text is made from the number its scale shows it as alone: a print takes that
// number, with no text made.
void set_rating(PAGE_VALUES line, const char* name, int32_t rating, int32_t scale,
                const char* (*text)(int16_t))
{
    if (PAGE_PRINT* print = line.get_print())
        print->add(int64_t{get_rating_scale_shown_value(static_cast<int16_t>(rating), scale)});
    else
        line.set_value(name, text(static_cast<int16_t>(rating)));
}
void set_actual(PAGE_VALUES line, const char* name, int32_t rating)
{
    set_rating(line, name, rating, rating_display_settings.player_actual_scale, get_actual_rating_text);
}
void set_potential(PAGE_VALUES line, const char* name, int32_t rating)
{
    set_rating(line, name, rating, rating_display_settings.player_potential_scale, get_potential_rating_text);
}
void set_other(PAGE_VALUES line, const char* name, int32_t rating)
{
    set_rating(line, name, rating, rating_display_settings.other_player_scale, get_rating_display_text);
}

KWEL_STRING role_text(const PLAYER* player)
{
    return get_pitcher_role_string(player->role, false);
}
KWEL_STRING position_text(const PLAYER* player)
{
    return get_position_string(player->position, false);
}

void set_velocity_and_endurance(PAGE_VALUES line, const PLAYER* player)
{
    line.set_value(
        "Velocity",
        get_html_escaped_string(get_velocity_string(player->shown_pitching_misc.velocity)).c_str());
    set_other(line, "Endurance", player->shown_pitching_misc.endurance);
}

void set_format(PAGE_VALUES line, SCOUTED_ROW_FORMAT format, PLAYER* p)
{
    switch (format)
    {
    case SCOUTED_ROW_CURRENT_BATTING:
        line.set_value("Age", long_to_string(p->age));
        line.set_value("Pos", position_text(p).c_str());
        set_actual(line, "Contact", p->shown_batting_overall.contact);
        set_actual(line, "Gap", p->shown_batting_overall.gap);
        set_actual(line, "Power", p->shown_batting_overall.power);
        set_actual(line, "Eye", p->shown_batting_overall.eye);
        set_actual(line, "Strikeouts", p->shown_batting_overall.strikeouts);
        set_other(line, "Speed", p->shown_running_ratings.speed);
        set_other(line, "Stealing", p->shown_running_ratings.stealing);
        set_actual(line, "Contact vsL", p->shown_batting_vsl.contact);
        set_actual(line, "Power vsL", p->shown_batting_vsl.power);
        set_actual(line, "Eye vsL", p->shown_batting_vsl.eye);
        set_actual(line, "Contact vsR", p->shown_batting_vsr.contact);
        set_actual(line, "Power vsR", p->shown_batting_vsr.power);
        set_actual(line, "Eye vsR", p->shown_batting_vsr.eye);
        break;
    case SCOUTED_ROW_CURRENT_PITCHING:
        line.set_value("Age", long_to_string(p->age));
        line.set_value("Role", role_text(p).c_str());
        set_actual(line, "Stuff", p->shown_pitching_overall.stuff);
        set_actual(line, "Control", p->shown_pitching_overall.control);
        set_actual(line, "Movement", p->shown_pitching_overall.movement);
        set_actual(line, "Stuff vsL", p->shown_pitching_vsl.stuff);
        set_actual(line, "Control vsL", p->shown_pitching_vsl.control);
        set_actual(line, "Movement vsL", p->shown_pitching_vsl.movement);
        set_actual(line, "Stuff vsR", p->shown_pitching_vsr.stuff);
        set_actual(line, "Control vsR", p->shown_pitching_vsr.control);
        set_actual(line, "Movement vsR", p->shown_pitching_vsr.movement);
        set_velocity_and_endurance(line, p);
        break;
    case SCOUTED_ROW_FIELDING:
    {
        const FIELDING_RATINGS& f = p->shown_fielding_ratings;
        line.set_value("Pos", (p->position == POSITION_PITCHER ? role_text(p) : position_text(p)).c_str());
        set_other(line, "C Ability", f.catcher_ability);
        set_other(line, "C Arm", f.catcher_arm);
        set_other(line, "INF Range", f.infield_range);
        set_other(line, "INF Arm", f.infield_arm);
        set_other(line, "INF Error", f.infield_error);
        set_other(line, "Turn DP", f.turn_doubleplay);
        set_other(line, "OF Range", f.outfield_range);
        set_other(line, "OF Arm", f.outfield_arm);
        set_other(line, "OF Error", f.outfield_error);
        break;
    }
    case SCOUTED_ROW_FIELDING_POSITIONS:
    {
        // With scouting on, the scout's own view of the fielding: no page shows what the
        // user's scouts have not seen.
        static constexpr const char* NAMES[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
        const bool shown = scouting_on();
        for (int16_t position = 1; position <= 9; ++position)
            set_actual(line, NAMES[position - 1],
                       shown ? p->get_shown_fielding_rating_at(position, true)
                             : p->get_fielding_rating_at(position, true));
        break;
    }
    case SCOUTED_ROW_POTENTIAL_BATTING:
        line.set_value("Age", long_to_string(p->age));
        line.set_value("Pos", position_text(p).c_str());
        set_potential(line, "Contact", p->shown_batting_talent.contact);
        set_potential(line, "Gap", p->shown_batting_talent.gap);
        set_potential(line, "Power", p->shown_batting_talent.power);
        set_potential(line, "Eye", p->shown_batting_talent.eye);
        set_potential(line, "Strikeouts", p->shown_batting_talent.strikeouts);
        set_other(line, "Speed", p->shown_running_ratings.speed);
        set_other(line, "Stealing", p->shown_running_ratings.stealing);
        break;
    case SCOUTED_ROW_POTENTIAL_PITCHING:
        line.set_value("Age", long_to_string(p->age));
        line.set_value("Role", role_text(p).c_str());
        set_potential(line, "Stuff", p->shown_pitching_talent.stuff);
        set_potential(line, "Control", p->shown_pitching_talent.control);
        set_potential(line, "Movement", p->shown_pitching_talent.movement);
        set_velocity_and_endurance(line, p);
        break;
    }
}
// A player's address and escaped name as the rows take them. He shows in several tables
// of his club's two ratings pages: within a report run each is made once per player.
struct ROW_NAME
{
    std::string url;
    std::string name;
};

void make_row_name(const PLAYER* player, ROW_NAME* row)
{
    set_player_row_url(player, &row->url);
    row->name = get_html_escaped_text(player->get_full_name(false).c_str());
}

const ROW_NAME& row_name(const PLAYER* player)
{
    static REPORT_RUN_KEPT<const PLAYER*, ROW_NAME> kept;
    return kept.get(player, make_row_name);
}

// What a row sets but a page's extra.
void set_row(PAGE_VALUES line, SCOUTED_ROW_FORMAT format, PLAYER* player, bool first_kind)
{
    line.set_value("LINE", first_kind ? "1" : "2");
    const ROW_NAME& names = row_name(player);
    line.set_value("PLAYER_URL", names.url.c_str());
    line.set_value("PLAYER_NAME", names.name.c_str());
    set_format(line, format, player);
}
} // namespace scouted_ratings_tables_impl

SHOWN_RATINGS_KEEPER::SHOWN_RATINGS_KEEPER(PLAYER* player)
    : player_(player), batting_overall_(player->shown_batting_overall), batting_vsr_(player->shown_batting_vsr),
      batting_vsl_(player->shown_batting_vsl), batting_talent_(player->shown_batting_talent),
      batting_misc_(player->shown_batting_misc), pitching_overall_(player->shown_pitching_overall),
      pitching_vsr_(player->shown_pitching_vsr), pitching_vsl_(player->shown_pitching_vsl),
      pitching_talent_(player->shown_pitching_talent), pitching_misc_(player->shown_pitching_misc),
      fielding_(player->shown_fielding_ratings), running_(player->shown_running_ratings)
{
}

SHOWN_RATINGS_KEEPER::~SHOWN_RATINGS_KEEPER()
{
    player_->shown_batting_overall = batting_overall_;
    player_->shown_batting_vsr = batting_vsr_;
    player_->shown_batting_vsl = batting_vsl_;
    player_->shown_batting_talent = batting_talent_;
    player_->shown_batting_misc = batting_misc_;
    player_->shown_pitching_overall = pitching_overall_;
    player_->shown_pitching_vsr = pitching_vsr_;
    player_->shown_pitching_vsl = pitching_vsl_;
    player_->shown_pitching_talent = pitching_talent_;
    player_->shown_pitching_misc = pitching_misc_;
    player_->shown_fielding_ratings = fielding_;
    player_->shown_running_ratings = running_;
}

int32_t get_report_scout_id(int32_t scout_id)
{
    if (scout_id == scouted_ratings_tables_impl::VSA || db == nullptr || db->get_coach(scout_id) == nullptr)
        return scouted_ratings_tables_impl::VSA;
    return scout_id;
}

KWEL_STRING get_scouted_title(const char* prefix, int32_t scout_id)
{
    KWEL_STRING title(prefix ? prefix : "", 256);
    const int32_t scout = get_report_scout_id(scout_id);
    if (scout == scouted_ratings_tables_impl::VSA)
        title.append("VSA");
    else
        title.append(db->get_coach(scout)->get_full_name(false).c_str());
    return title;
}

KWEL_STRING make_scouted_ratings_table(TEMPLATES_ENGINE* header, TEMPLATES_ENGINE* line, TEMPLATES_ENGINE* footer,
                                       SCOUTED_ROW_FORMAT format, PTRARRAY* players, int32_t scout_id,
                                       const SCOUTED_ROW_EXTRA& extra)
{
    using namespace scouted_ratings_tables_impl;
    // Free agents tables run to hundreds of rows: the rows are joined with their known
    // lengths, so no row measures the whole table again.
    std::string table;
    table.reserve(TABLE_RESERVE);
    if (header)
        table.append(header->get_work_buffer(), static_cast<size_t>(header->get_work_buffer_length()));
    const int32_t scout = get_report_scout_id(scout_id);
    if (players && line)
    {
        players->sort(compare_players_by_name, 0);
        bool first_kind = true;
        for (int32_t i = 0; i < players->count; ++i)
        {
            auto* player = static_cast<PLAYER*>(players->items[i]);
            if (player == nullptr)
                continue;
            const SHOWN_RATINGS_KEEPER keep(player);
            apply_scouting_report(player->id, scout);
            line->clear_values();
            set_row(PAGE_VALUES(line), format, player, first_kind);
            first_kind = !first_kind;
            if (extra)
                extra(line, player);
            table.append(line->get_work_buffer(), static_cast<size_t>(line->get_work_buffer_length()));
        }
    }
    if (footer)
    {
        footer->clear_values();
        table.append(footer->get_work_buffer(), static_cast<size_t>(footer->get_work_buffer_length()));
    }
    return KWEL_STRING(table.c_str(), TABLE_RESERVE);
}

namespace scouted_ratings_tables_impl
{
// A player in each row format as the scout sees him, and what names and orders his rows,
// folded once per run: his club's two ratings pages print him in six tables, all from
// one view of the scout's report.
// Only the formats of the tables he is in are asked for (a batter's pitching rows are in
// no table): each is folded the first time it is asked.
struct SCOUTED_PRINTS
{
    uint64_t names = 0;
    mutable uint64_t of_format[SCOUTED_ROW_FORMATS] = {};
    mutable uint32_t made = 0; // a bit for each format folded
};

PAGE_PRINT& scratch_print()
{
    static PAGE_PRINT print;
    return print;
}

void make_scouted_prints(PLAYER* player, int32_t, SCOUTED_PRINTS* out)
{
    PAGE_PRINT& print = scratch_print();
    print.clear();
    // The run's names, which his rows take when his pages are written.
    const ROW_NAME& row = row_name(player);
    print.add(row.url);
    print.add(row.name);
    // The rows go by last name, first name and id.
    print.add(player->get_last_name());
    print.add(player->get_first_name());
    out->names = print.finish_one();
    out->made = 0;
}

// Everything a row format reads of a player once the scout's report is in place, and of
// the settings its texts and numbers are made by, as bytes: his age, position and role,
// every shown rating set, his true fielding and experience (read with scouting off), the
// rating scales and their cut-off, whether scouting is on, and the language table. Each
// part at a fixed place, so two readings compare byte for byte.
struct FORMAT_INPUTS
{
    static constexpr size_t SIZE =
        sizeof(PLAYER::age) + sizeof(PLAYER::position) + sizeof(PLAYER::role) + 4 * sizeof(BATTING_RATINGS) +
        sizeof(RUNNING_RATINGS) + 4 * sizeof(PITCHING_RATINGS) + sizeof(PITCHING_MISC_RATINGS) +
        2 * sizeof(FIELDING_RATINGS) + sizeof(PLAYER::fielding_experience) + 6 * sizeof(int32_t) +
        2 * sizeof(const void*);
    unsigned char bytes[SIZE] = {};
    bool operator==(const FORMAT_INPUTS& other) const { return std::memcmp(bytes, other.bytes, SIZE) == 0; }
};

void read_format_inputs(const PLAYER& p, FORMAT_INPUTS* out)
{
    size_t at = 0;
    const auto put = [out, &at](const auto& part)
    {
        using PART = std::remove_cvref_t<decltype(part)>;
        static_assert(std::has_unique_object_representations_v<PART> || std::is_pointer_v<PART>);
        std::memcpy(out->bytes + at, &part, sizeof(PART));
        at += sizeof(PART);
    };
    put(p.age);
    put(p.position);
    put(p.role);
    put(p.shown_batting_overall);
    put(p.shown_batting_vsl);
    put(p.shown_batting_vsr);
    put(p.shown_batting_talent);
    put(p.shown_running_ratings);
    put(p.shown_pitching_overall);
    put(p.shown_pitching_vsl);
    put(p.shown_pitching_vsr);
    put(p.shown_pitching_talent);
    put(p.shown_pitching_misc);
    put(p.shown_fielding_ratings);
    put(p.fielding_ratings);
    put(p.fielding_experience);
    put(static_cast<int32_t>(scouting_on()));
    // The scales cut a rating off at their top only with a game open.
    put(static_cast<int32_t>(rating_display_settings.cut_off_at_max && is_game_open()));
    put(static_cast<int32_t>(rating_display_settings.player_actual_scale));
    put(static_cast<int32_t>(rating_display_settings.player_potential_scale));
    put(static_cast<int32_t>(rating_display_settings.other_player_scale));
    put(ui_translation_table.entries.count);
    put(static_cast<const void*>(ui_translation_table.entries.items));
    put(static_cast<const void*>(ui_translation_table.name));
    assert(at == FORMAT_INPUTS::SIZE);
}

// A man's format prints as the last report runs made them, with the inputs they were made
// from: from one day to the next most men's ratings as their clubs' pages show them do not
// move, and a print is taken over while every input reads as it did (the pages that show
// him then stand as they are). Kept for one game at a time.
struct LAST_RUNS_PRINTS
{
    FORMAT_INPUTS inputs;
    uint64_t of_format[SCOUTED_ROW_FORMATS] = {};
    uint32_t made = 0;
};

struct LAST_RUNS_STORE
{
    uint64_t database_serial = 0;
    std::unordered_map<int64_t, LAST_RUNS_PRINTS> of_key;
};

LAST_RUNS_STORE& last_runs_store()
{
    static LAST_RUNS_STORE store;
    return store;
}

// Folds the formats of the mask not folded yet, all from one view of the scout's report.
void make_format_prints(PLAYER* player, int32_t scout, const SCOUTED_PRINTS& prints, uint32_t formats)
{
    const uint32_t missing = formats & ~prints.made;
    if (missing == 0)
        return;
    const SHOWN_RATINGS_KEEPER keep(player);
    apply_scouting_report(player->id, scout);
    // Inside a run the prints of the runs before serve while his inputs are unchanged.
    LAST_RUNS_PRINTS* last = nullptr;
    if (get_report_run_serial() != 0 && db != nullptr)
    {
        LAST_RUNS_STORE& store = last_runs_store();
        if (store.database_serial != db->instance_serial)
        {
            store.of_key.clear();
            store.database_serial = db->instance_serial;
        }
        last = &store.of_key[static_cast<int64_t>(player->id) << 32 | static_cast<uint32_t>(scout)];
        FORMAT_INPUTS inputs;
        read_format_inputs(*player, &inputs);
        if (!(inputs == last->inputs))
        {
            last->inputs = inputs;
            last->made = 0;
        }
    }
    PAGE_PRINT& print = scratch_print();
    for (int32_t format = 0; format < SCOUTED_ROW_FORMATS; ++format)
    {
        const uint32_t bit = 1u << static_cast<uint32_t>(format);
        if ((missing & bit) == 0)
            continue;
        if (last != nullptr && (last->made & bit) != 0)
        {
            prints.of_format[format] = last->of_format[format];
            continue;
        }
        print.clear();
        set_format(PAGE_VALUES(&print), static_cast<SCOUTED_ROW_FORMAT>(format), player);
        prints.of_format[format] = print.finish_one();
        if (last != nullptr)
        {
            last->of_format[format] = prints.of_format[format];
            last->made |= bit;
        }
    }
    prints.made |= missing;
}

const SCOUTED_PRINTS& scouted_prints(PLAYER* player, int32_t scout)
{
    static REPORT_RUN_KEPT<int64_t, SCOUTED_PRINTS> kept;
    const int64_t key = static_cast<int64_t>(player->id) << 32 | static_cast<uint32_t>(scout);
    return kept.get(key, [&](int64_t, SCOUTED_PRINTS* out) { make_scouted_prints(player, scout, out); });
}
} // namespace scouted_ratings_tables_impl

bool is_in_scouted_table(const PLAYER* player, SCOUTED_TABLE_PLAYERS players)
{
    return players == SCOUTED_TABLE_EVERYONE ||
           (players == SCOUTED_TABLE_PITCHERS) == (player->position == POSITION_PITCHER);
}

void add_scouted_players_to_print(PAGE_PRINT& print, PTRARRAY* players, int32_t scout_id,
                                  const SCOUTED_TABLE_KIND* tables, int32_t count)
{
    using namespace scouted_ratings_tables_impl;
    const int32_t scout = get_report_scout_id(scout_id);
    print.add(int64_t{scout});
    print.add(int64_t{scouting_on()});
    print.add(int64_t{rating_display_settings.player_actual_scale});
    print.add(int64_t{rating_display_settings.player_potential_scale});
    print.add(int64_t{rating_display_settings.other_player_scale});
    for (int32_t k = 0; k < count; ++k)
        print.add(int64_t{tables[k].format} << 8 | int64_t{tables[k].players});
    // In the tables' order: the order the list came in shows nowhere.
    players->sort(compare_players_by_name, 0);
    for (int32_t i = 0; i < players->count; ++i)
    {
        auto* player = static_cast<PLAYER*>(players->items[i]);
        print.add(int64_t{player != nullptr});
        if (player == nullptr)
            continue;
        const SCOUTED_PRINTS& prints = scouted_prints(player, scout);
        print.add(int64_t{player->id});
        print.add(int64_t{player->position});
        print.add(static_cast<int64_t>(prints.names));
        // Only the tables he is in: what another would show of him is no part of the page.
        uint32_t formats = 0;
        for (int32_t k = 0; k < count; ++k)
            if (is_in_scouted_table(player, tables[k].players))
                formats |= 1u << static_cast<uint32_t>(tables[k].format);
        make_format_prints(player, scout, prints, formats);
        for (int32_t k = 0; k < count; ++k)
            if (is_in_scouted_table(player, tables[k].players))
                print.add(static_cast<int64_t>(prints.of_format[tables[k].format]));
    }
}
