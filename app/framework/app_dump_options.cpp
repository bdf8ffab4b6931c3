/*
 * Copies the dump settings into fresh options at each call, so changed settings count for the next
 * dump, and runs the manual dump on db, passing the caller's commissioner answer on unchanged.
 */
#include "app/framework/app_dump_options.h"

#include "app/framework/app_globals.h"
#include "model/database/database.h"

DUMP_OPTIONS get_app_dump_options()
{
    DUMP_OPTIONS options;
    options.create_structure = app_settings.sqldump_create_structure;
    options.drop_table = app_settings.sqldump_drop_table;
    options.include_field_names = app_settings.sqldump_include_field_names_in_inserts;
    options.set_delimiter(app_settings.sqldump_csv_delimiter.c_str());
    return options;
}

DUMP_RESULT run_manual_dump_of_open_game(DUMP_FORMAT format, bool commissioner_verified)
{
    return run_manual_dump(format, db, get_app_dump_options(), commissioner_verified);
}
