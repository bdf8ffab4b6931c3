#include "reports/team/scouted_ratings_tables.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/person_comparators.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_run_team_index.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/tagged_text.h"
#include "util/vocabulary_texts.h"

namespace scouted_ratings_tables_impl
{
constexpr int32_t VSA = -1;
constexpr int32_t TABLE_RESERVE = 32768;

bool scouting_on()
{
    return db != nullptr && db->world != nullptr && db->world->complete_scouting_system != 0;
}

void set_actual(TEMPLATES_ENGINE* line, const char* name, int32_t rating)
{
    line->set_value(name, get_actual_rating_text(static_cast<int16_t>(rating)));
}
void set_potential(TEMPLATES_ENGINE* line, const char* name, int32_t rating)
{
    line->set_value(name, get_potential_rating_text(static_cast<int16_t>(rating)));
}
void set_other(TEMPLATES_ENGINE* line, const char* name, int32_t rating)
{
    line->set_value(name, get_rating_display_text(static_cast<int16_t>(rating)));
}

KWEL_STRING role_text(const PLAYER* player)
{
    return get_pitcher_role_string(player->role, false);
}
KWEL_STRING position_text(const PLAYER* player)
{
    return get_position_string(player->position, false);
}

void set_velocity_and_endurance(TEMPLATES_ENGINE* line, const PLAYER* player)
{
    line->set_value("Velocity", get_html_escaped_string(get_velocity_string(player->shown_pitching_misc.velocity)).c_str());
    set_other(line, "Endurance", player->shown_pitching_misc.endurance);
}

void set_format(TEMPLATES_ENGINE* line, SCOUTED_ROW_FORMAT format, PLAYER* p)
{
    switch (format)
    {
    case SCOUTED_ROW_CURRENT_BATTING:
        line->set_value("Age", long_to_string(p->age));
        line->set_value("Pos", position_text(p).c_str());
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
        line->set_value("Age", long_to_string(p->age));
        line->set_value("Role", role_text(p).c_str());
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
        line->set_value("Pos", (p->position == POSITION_PITCHER ? role_text(p) : position_text(p)).c_str());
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
        line->set_value("Age", long_to_string(p->age));
        line->set_value("Pos", position_text(p).c_str());
        set_potential(line, "Contact", p->shown_batting_talent.contact);
        set_potential(line, "Gap", p->shown_batting_talent.gap);
        set_potential(line, "Power", p->shown_batting_talent.power);
        set_potential(line, "Eye", p->shown_batting_talent.eye);
        set_potential(line, "Strikeouts", p->shown_batting_talent.strikeouts);
        set_other(line, "Speed", p->shown_running_ratings.speed);
        set_other(line, "Stealing", p->shown_running_ratings.stealing);
        break;
    case SCOUTED_ROW_POTENTIAL_PITCHING:
        line->set_value("Age", long_to_string(p->age));
        line->set_value("Role", role_text(p).c_str());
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
    row->url = percent_encode_file_name(player->get_html_file_name()).c_str();
    const KWEL_STRING name = player->get_full_name(false);
    if (std::strpbrk(name.c_str(), "&<>\"'") == nullptr)
        row->name = name.c_str();
    else
        row->name = get_html_escaped_string(name).c_str();
}

const ROW_NAME& row_name(const PLAYER* player)
{
    static REPORT_RUN_KEPT<const PLAYER*, ROW_NAME> kept;
    return kept.get(player, make_row_name);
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
            line->set_value("LINE", first_kind ? "1" : "2");
            first_kind = !first_kind;
            const ROW_NAME& names = row_name(player);
            line->set_value("PLAYER_URL", names.url.c_str());
            line->set_value("PLAYER_NAME", names.name.c_str());
            set_format(line, format, player);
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
