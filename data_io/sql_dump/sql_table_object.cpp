/*
 * Turns the values of one row at a time into finished SQL or CSV texts, kept in one slot per
 * column. The columns are declared first; then begin_row() sets the slots back to null and the
 * setters fill them. A setter asks slot_for() for its column, and slot_for() marks the slot as set
 * and moves next_index on, so the following setter usually finds its column without the map.
 */
#include "data_io/sql_dump/sql_table_object.h"

#include <cstring>

#include "data_io/sql_dump/sql_value_text.h"
#include "platform/calendar_date.h"

SQL_TABLE_OBJECT::SQL_TABLE_OBJECT(const char* table_name, DUMP_FORMAT format, bool replace_accents)
    : name(table_name ? table_name : ""), format(format), replace_accents(replace_accents)
{
    fields.reserve(10);
}

int32_t SQL_TABLE_OBJECT::add_field(const char* column, SQL_FIELD_TYPE type, int16_t size, uint8_t key,
                                    uint8_t flag2)
{
    SQL_TABLE_FIELD field;
    field.name = column ? column : "";
    field.type = type;
    // set_text() uses this size as the cut width, so a text column declared with 0 keeps an empty
    // text, not an uncut one.
    field.size = type == SQL_FIELD_TEXT ? size : 0;
    field.key = key;
    field.flag2 = flag2;
    const auto index = static_cast<int32_t>(fields.size());
    // The first column of a name wins; a repeated name is never predicted.
    first_of_name.push_back(index_of.emplace(field.name, index).second ? 1 : 0);
    fields.push_back(std::move(field));
    return index;
}

void SQL_TABLE_OBJECT::add_fields(const SQL_COLUMN_SPEC* columns, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        add_field(columns[i].name, columns[i].type, columns[i].size, columns[i].key, 0);
}

void SQL_TABLE_OBJECT::begin_row()
{
    for (SQL_TABLE_FIELD& field : fields)
    {
        field.null = true;
        field.value.clear();
    }
    next_index = 0;
}

int32_t SQL_TABLE_OBJECT::find_field(const char* column)
{
    if (column == nullptr)
        return -1;
    // Rows set their columns in column order, so the next one is nearly always it.
    if (next_index < static_cast<int32_t>(fields.size()) &&
        std::strcmp(fields[static_cast<size_t>(next_index)].name.c_str(), column) == 0)
        if (first_of_name[static_cast<size_t>(next_index)] != 0)
            return next_index;
    // With columns A, B, A, the setter after B finds the third column's name equal to A, but its
    // first_of_name is 0, so the map answers column 0. Both ways of looking up therefore agree on
    // repeated names.
    const auto found = index_of.find(column);
    return found == index_of.end() ? -1 : found->second;
}

SQL_TABLE_FIELD* SQL_TABLE_OBJECT::slot_for(const char* column)
{
    const int32_t index = find_field(column);
    if (index < 0)
    {
        ++unknown_column_sets;
        return nullptr;
    }
    // Only a hit moves the cursor: after an unknown name the next known column in order is still
    // found at once.
    next_index = index + 1;
    SQL_TABLE_FIELD& field = fields[static_cast<size_t>(index)];
    field.value.clear();
    field.null = false;
    return &field;
}

void SQL_TABLE_OBJECT::set_long(const char* column, int32_t value)
{
    if (SQL_TABLE_FIELD* field = slot_for(column))
        append_sql_integer(field->value, value);
}

// A column that is not text passes -1 and is never cut. A null text gives an empty quoted literal,
// not NULL.
void SQL_TABLE_OBJECT::set_text(const char* column, const char* text)
{
    if (SQL_TABLE_FIELD* field = slot_for(column))
        append_sql_text(field->value, format, text, field->type == SQL_FIELD_TEXT ? field->size : -1, replace_accents,
                        scratch);
}

void SQL_TABLE_OBJECT::set_short(const char* column, int16_t value)
{
    if (SQL_TABLE_FIELD* field = slot_for(column))
        append_sql_integer(field->value, value);
}

void SQL_TABLE_OBJECT::set_date(const char* column, const CALENDAR_DATE& date)
{
    if (SQL_TABLE_FIELD* field = slot_for(column))
    {
        append_sql_date(field->value, format, date);
        // slot_for() has already marked the slot as set, so a date without day, month or year
        // takes that back. A null is "" in CSV and NULL in SQL; a real date starts with a quote
        // and matches neither.
        field->null = field->value.empty() || field->value == "NULL";
    }
}

void SQL_TABLE_OBJECT::set_uchar(const char* column, uint8_t value)
{
    if (SQL_TABLE_FIELD* field = slot_for(column))
        append_sql_integer(field->value, value);
}

void SQL_TABLE_OBJECT::set_ushort(const char* column, uint16_t value)
{
    if (SQL_TABLE_FIELD* field = slot_for(column))
        append_sql_integer(field->value, value);
}

// The value widens to 64 bits, so 4294967295 is written as such and not as -1.
void SQL_TABLE_OBJECT::set_ulong(const char* column, uint32_t value)
{
    if (SQL_TABLE_FIELD* field = slot_for(column))
        append_sql_integer(field->value, value);
}

// Written as a number, not as a character: 65 gives 65, not A.
void SQL_TABLE_OBJECT::set_char(const char* column, int8_t value)
{
    if (SQL_TABLE_FIELD* field = slot_for(column))
        append_sql_integer(field->value, value);
}

void SQL_TABLE_OBJECT::set_double(const char* column, double value)
{
    if (SQL_TABLE_FIELD* field = slot_for(column))
    {
        append_sql_double(field->value, format, value);
        field->null = field->value.empty() || field->value == "NULL";
    }
}
