// The rows the world's nations, cities and ballparks write into the SQL dump. Columns
// are set by name in the order of the table's column list.
#include <cstdio>

#include "model/database/sql_column_setter.h"
#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "platform/app_hooks.h"

// Copies this nation's fields into one row through the setter and changes nothing in the nation
// itself. The result is false only for a null table. True means that each set call below was made,
// since nothing the setter may report back is looked at here.
bool NATION::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table) const
{
    // This has to come before the first set call, which would go through the null pointer. On this
    // path no column has been set when the caller gets false.
    if (table == nullptr)
    {
        error_msgbox("NATION::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    table->set_long("nation_id", nation_id);
    table->set_text("name", name.c_str());
    table->set_text("short_name", short_name.c_str());
    table->set_text("abbreviation", abbreviation.c_str());
    table->set_text("name_nationality", name_nationality.c_str());
    table->set_long("continent_id", continent_id);
    table->set_long("language_id", language_id);
    table->set_long("gender", gender);
    table->set_long("baseball_quality", baseball_quality);
    table->set_long("population", population);
    // The five array slots are written out one by one, and the digit ending each column name is
    // the zero-based index, so language_ids[2] goes to language_ids2. Slots are written whatever
    // they hold, with no skipping of unused ones.
    table->set_long("language_ids0", language_ids[0]);
    table->set_long("language_ids1", language_ids[1]);
    table->set_long("language_ids2", language_ids[2]);
    table->set_long("language_ids3", language_ids[3]);
    table->set_long("language_ids4", language_ids[4]);
    // Same indexes as the language_ids columns, so a reader of the dump can pair language_ids3
    // with language_ids_pct3.
    table->set_long("language_ids_pct0", language_ids_pct[0]);
    table->set_long("language_ids_pct1", language_ids_pct[1]);
    table->set_long("language_ids_pct2", language_ids_pct[2]);
    table->set_long("language_ids_pct3", language_ids_pct[3]);
    table->set_long("language_ids_pct4", language_ids_pct[4]);
    // The stored total is written as it stands; it is not summed here from the five values above.
    table->set_long("language_pct_total", language_pct_total);
    table->set_long("ethnicity_pct0", ethnicity_pct[0]);
    table->set_long("ethnicity_pct1", ethnicity_pct[1]);
    table->set_long("ethnicity_pct2", ethnicity_pct[2]);
    table->set_long("ethnicity_pct3", ethnicity_pct[3]);
    table->set_long("ethnicity_pct4", ethnicity_pct[4]);
    table->set_long("quality_total", quality_total);
    return true;
}

// Follows the same contract as the nation's version: a null table gives a message and false,
// otherwise the row is filled and the result is true.
bool CITY::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table) const
{
    if (table == nullptr)
    {
        error_msgbox("CITY::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    table->set_long("city_id", city_id);
    table->set_text("name", name.c_str());
    table->set_text("region", region.c_str());
    // Coordinates go through set_double so that their fractions are kept; an integer setter would
    // cut them off.
    table->set_double("latitude", latitude);
    table->set_double("longitude", longitude);
    table->set_long("population", population);
    return true;
}

namespace
{
// Sets the numbered columns stem0 .. stem(count - 1).
void set_short_run(SQL_COLUMN_SETTER* table, const char* stem, const int16_t* values, int32_t count)
{
    // One buffer serves all passes and is overwritten each time, so a column name built here is
    // good only until the next pass. It holds 39 characters plus the terminator, and snprintf
    // would cut a longer name short.
    char column[40];
    for (int32_t i = 0; i < count; ++i)
    {
        // The index is added straight after the stem with no padding: "bases_x" with i = 0 gives
        // "bases_x0", and i = 10 would give a name ending in "10". The array must hold at least
        // count values; a count of zero sets nothing.
        std::snprintf(column, sizeof column, "%s%d", stem, static_cast<int>(i));
        table->set_short(column, values[i]);
    }
}
} // namespace

// Fills the ballpark's row, mixing single columns with numbered runs made by set_short_run. Null
// handling and the meaning of the result match the two methods above.
bool PARK::sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table) const
{
    if (table == nullptr)
    {
        error_msgbox("PARK::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    table->set_long("park_id", park_id);
    table->set_short("dimensions_x", dimensions_x);
    table->set_short("dimensions_y", dimensions_y);
    table->set_short("batter_left_x", batter_left_x);
    table->set_short("batter_left_y", batter_left_y);
    table->set_short("batter_right_x", batter_right_x);
    table->set_short("batter_right_y", batter_right_y);
    // All x columns are written before the first y column, so the two runs are not interleaved;
    // the same index in both belongs to one point.
    set_short_run(table, "bases_x", bases_x, PARK_BASES);
    set_short_run(table, "bases_y", bases_y, PARK_BASES);
    set_short_run(table, "positions_x", positions_x, PARK_POSITION_SLOTS);
    set_short_run(table, "positions_y", positions_y, PARK_POSITION_SLOTS);
    table->set_double("avg", avg);
    table->set_double("avg_l", avg_l);
    table->set_double("avg_r", avg_r);
    table->set_double("d", d);
    table->set_double("t", t);
    table->set_double("hr", hr);
    // Here hr_r goes before hr_l, the reverse of avg_l and avg_r above, so take care not to tidy
    // the pair into the same order.
    table->set_double("hr_r", hr_r);
    table->set_double("hr_l", hr_l);
    set_short_run(table, "temperature", temperature, PARK_MONTHS);
    set_short_run(table, "rain", rain, PARK_MONTHS);
    table->set_short("wind", wind);
    table->set_short("wind_direction", wind_direction);
    // Both runs share PARK_DIRECTIONS, so distances and wall_heights with the same number describe
    // the same direction.
    set_short_run(table, "distances", distances, PARK_DIRECTIONS);
    set_short_run(table, "wall_heights", wall_heights, PARK_DIRECTIONS);
    table->set_text("name", name.c_str());
    table->set_text("picture", picture.c_str());
    table->set_text("picture_night", picture_night.c_str());
    table->set_long("nation_id", nation_id);
    table->set_long("capacity", capacity);
    table->set_short("type", type);
    table->set_short("foul_ground", foul_ground);
    // The flag is turned into an explicit 1 or 0 for the numeric column.
    table->set_uchar("turf", turf ? 1 : 0);
    table->set_long("gender", gender);
    return true;
}
