// The coach and game tables of the dump: every staff member, every scheduled game and
// the line score of every played one.
#include "data_io/sql_dump/db_dump_engine.h"
#include "data_io/sql_dump/sql_table_object.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"

namespace dump_game_tables_impl
{
// The line score keeps innings 1 to 39; later innings count only in the runs.
constexpr int32_t LAST_SCORED_INNING = SCHEDULED_GAME_LINE_SCORE_SIZE - 1;
} // namespace dump_game_tables_impl

// Walks the database's coach list in its own order. When begin_table fails there is no open file,
// so the method leaves without calling end_table.
bool DB_DUMP_ENGINE::dump_coaches(int32_t)
{
    SQL_TABLE_OBJECT table("coaches", format, replace_accents);
    if (!begin_table(table))
        return false;
    for (int32_t i = 0; i < database->coaches.count; ++i)
    {
        auto* coach = static_cast<COACH*>(database->coaches.items[i]);
        if (coach == nullptr || coach->is_deleted())
            continue;
        table.begin_row();
        // A coach whose filler answers false gets no row, and the walk goes on with the next one.
        if (coach->sqldb_copy_values_into_table_object(&table))
            write_row(table);
    }
    return end_table();
}

bool DB_DUMP_ENGINE::dump_games(int32_t table_type)
{
    using namespace dump_game_tables_impl;
    // Tested before begin_table, so an unknown type leaves no file behind.
    if (table_type != 0 && table_type != 1)
    {
        error_msgbox("DB_DUMP_ENGINE::dump_games - unknown table type");
        return false;
    }
    SQL_TABLE_OBJECT table(table_type == 0 ? "games" : "games_score", format, replace_accents);
    if (!begin_table(table))
        return false;
    const PTRARRAY& games = database->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
        if (game == nullptr || game->deleted != 0)
            continue;
        if (table_type == 0)
        {
            table.begin_row();
            if (game->sqldb_copy_values_into_table_object(&table, 0))
                write_row(table);
            continue;
        }
        // A game not yet played has a row in games but none in games_score. The same goes for one
        // with zero innings.
        if (game->played == 0 || game->innings == 0)
            continue;
        // The inning is also the index into the line score arrays, so this cap keeps the reads
        // inside them; entry 0 is never read. A game of 9 innings gives 18 rows, two for each
        // inning, while one of 45 stops at inning 39 with 78 rows.
        const int32_t last = game->innings < LAST_SCORED_INNING ? game->innings : LAST_SCORED_INNING;
        for (int32_t inning = 1; inning <= last; ++inning)
            for (int32_t team = 0; team < 2; ++team)
            {
                table.begin_row();
                table.set_long("game_id", game->game_id);
                table.set_long("team", team);
                table.set_long("inning", inning);
                table.set_uchar("score", team == 0 ? game->line_score0[inning] : game->line_score1[inning]);
                write_row(table);
            }
    }
    return end_table();
}
