#pragma once
// The column lists of the dump's tables, each declared once: name, type, width and key
// flag in the order of the written rows. The row fillers of the model classes set the
// same columns by name, in the same order. The lists of the players' own records are
// here with their fillers; the steps that write those tables join the run's step table.
//
// Every declared type holds every value its filler writes, so a strict server takes
// the rows: a column filled with an unsigned 16-bit value is declared LONG, one filled
// with an unsigned 32-bit value DOUBLE.
#include <cstdint>

#include "data_io/sql_dump/sql_dump_types.h"

struct DUMP_TABLE_COLUMNS
{
    const char* table;
    const SQL_COLUMN_SPEC* columns;
    int32_t count;
};

// The columns of a table by its name; null for a table this list does not hold.
const DUMP_TABLE_COLUMNS* find_dump_table_columns(const char* table);
// Every table of the list, in a fixed order.
const DUMP_TABLE_COLUMNS* get_dump_table_columns(int32_t* count);
