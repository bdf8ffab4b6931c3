#pragma once
// The dump buttons' way into the SQL dump: the statement options from the settings
// start-up read from "app" (sqldump_create_structure, sqldump_drop_table,
// sqldump_include_field_names_in_inserts, sqldump_csv_delimiter), and the manual dump of
// the open game with them.
#include "data_io/sql_dump/db_dump_engine.h"
#include "data_io/sql_dump/dump_options.h"

DUMP_OPTIONS get_app_dump_options();
// The dump of "Create SQL dump for MS Access", "Create SQL dump for MySQL" and "Export
// data to CSV files": the open game into its import_export folder. The caller asks for
// the commissioner password first when the world has one and says whether it was given.
DUMP_RESULT run_manual_dump_of_open_game(DUMP_FORMAT format, bool commissioner_verified);
