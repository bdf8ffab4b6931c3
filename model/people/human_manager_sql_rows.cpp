// The rows a human manager writes into the SQL dump: his person and mode, and one row
// per season of his career in the six career tables, which share the team history's
// columns under his id.
#include "model/database/sql_column_setter.h"
#include "model/people/human_manager.h"
#include "model/teams/team_history.h"
#include "platform/app_hooks.h"

bool HUMAN_MANAGER::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t table_type,
                                                        const TEAM_HISTORY* season) const
{
    if (table == nullptr)
    {
        error_msgbox("HUMAN_MANAGER::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    table->set_long("human_manager_id", id);
    // The type is checked before the season is looked at: an unknown one may come with
    // no season at all.
    if (table_type < 0 || table_type > 6)
    {
        error_msgbox("HUMAN_MANAGER::sqldb_copy_values_into_table_object - unknown table type");
        return false;
    }
    if (table_type > 0)
    {
        if (season == nullptr)
        {
            error_msgbox("HUMAN_MANAGER::sqldb_copy_values_into_table_object - no career season");
            return false;
        }
        // Career type n writes the columns of the team history's type n - 1.
        return season->sqldb_copy_values_into_table_object(table, table_type - 1);
    }
    // The mode as the commissioner test reads the stored number, never the number.
    table->set_uchar("is_commish", has_commissioner_setting() ? 1 : 0);
    table->set_text("first_name", get_first_name());
    table->set_text("last_name", get_last_name());
    table->set_text("nick_name", get_nick_name());
    table->set_short("age", age);
    table->set_date("date_of_birth", date_of_birth);
    table->set_long("city_of_birth_id", city_of_birth_id);
    table->set_long("nation_id", nation_id);
    table->set_long("second_nation_id", second_nation_id);
    table->set_short("weight", weight);
    table->set_short("height", height);
    table->set_uchar("retired", retired);
    table->set_uchar("free_agent", free_agent);
    table->set_long("league_id", league_id);
    table->set_long("last_league_id", last_league_id);
    table->set_long("team_id", team_id);
    table->set_long("last_team_id", last_team_id);
    table->set_long("organization_id", organization_id);
    table->set_long("last_organization_id", last_organization_id);
    table->set_long("language_ids0", language_ids0);
    table->set_long("language_ids1", language_ids1);
    table->set_uchar("Uniform Number", uniform_number);
    table->set_uchar("experience", static_cast<uint8_t>(experience));
    table->set_uchar("person_type", person_type);
    table->set_char("bats", bats);
    table->set_char("throws", throws);
    table->set_uchar("personality_greed", personality_greed);
    table->set_uchar("personality_loyalty", personality_loyalty);
    table->set_uchar("personality_play_for_winner", personality_play_for_winner);
    table->set_uchar("personality_work_ethic", personality_work_ethic);
    table->set_uchar("personality_intelligence", personality_intelligence);
    table->set_uchar("personality_leader", personality_leader);
    return true;
}
