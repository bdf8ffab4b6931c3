#pragma once
// The words the SQL dump shares between its engine, its table object and its tables.
#include <cstdint>

// The output form of a dump: one file per table, ".access.sql", ".mysql.sql" or ".csv".
enum DUMP_FORMAT : int32_t
{
    DUMP_FORMAT_ACCESS = 0,
    DUMP_FORMAT_MYSQL = 1,
    DUMP_FORMAT_CSV = 2,
};

// The type code of a dump column and, through the engine, its CREATE word.
enum SQL_FIELD_TYPE : int32_t
{
    SQL_FIELD_BIT = 1,
    SQL_FIELD_TEXT = 2,
    SQL_FIELD_LONG = 4,
    SQL_FIELD_BYTE = 5,
    SQL_FIELD_SHORT = 6,
    SQL_FIELD_DOUBLE = 7,
    SQL_FIELD_DATE = 8,
};

// One column of a table as the dump declares it. Names are the program's own and never
// come from game data, so they need no escaping.
struct SQL_COLUMN_SPEC
{
    const char* name;
    SQL_FIELD_TYPE type;
    int16_t size; // characters of a text column, else 0
    uint8_t key;  // part of the primary key
};
