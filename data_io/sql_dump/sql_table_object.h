#pragma once
// One table of a dump while it is written: its name, its ordered columns and the value
// texts of the one row being filled. The model records fill a row through the
// SQL_COLUMN_SETTER interface by column name; a name is looked up once per table (the
// next column in order is tried first, then a map), so a row fills its slots by index.
//
// The format and the accent switch belong to the table object, given by the engine
// that made it: nothing here is process-wide, and two dumps cannot mix their forms.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "data_io/sql_dump/sql_dump_types.h"
#include "model/database/sql_column_setter.h"

struct SQL_TABLE_FIELD
{
    std::string name;
    SQL_FIELD_TYPE type = SQL_FIELD_LONG;
    int16_t size = 0;  // characters of a text column
    uint8_t key = 0;   // part of the primary key
    uint8_t flag2 = 0; // kept for the column list; nothing reads it
    bool null = true;  // the row has no value here (yet)
    std::string value; // the value text, final form; empty while null
};

class SQL_TABLE_OBJECT final : public SQL_COLUMN_SETTER
{
  public:
    SQL_TABLE_OBJECT(const char* table_name, DUMP_FORMAT format, bool replace_accents);
    SQL_TABLE_OBJECT(const SQL_TABLE_OBJECT&) = delete;
    SQL_TABLE_OBJECT& operator=(const SQL_TABLE_OBJECT&) = delete;

    // Appends a column with no value; answers its index. Columns keep the call order.
    int32_t add_field(const char* name, SQL_FIELD_TYPE type, int16_t size, uint8_t key, uint8_t flag2);
    // The columns of a whole list, in order.
    void add_fields(const SQL_COLUMN_SPEC* columns, int32_t count);
    // Every value NULL again: called before each row, so a column a row does not set is
    // never the previous row's.
    void begin_row();

    void set_long(const char* column, int32_t value) override;
    void set_text(const char* column, const char* text) override;
    void set_short(const char* column, int16_t value) override;
    void set_date(const char* column, const CALENDAR_DATE& date) override;
    void set_uchar(const char* column, uint8_t value) override;
    void set_ushort(const char* column, uint16_t value) override;
    void set_ulong(const char* column, uint32_t value) override;
    void set_char(const char* column, int8_t value) override;
    void set_double(const char* column, double value) override;

    const std::string& get_name() const { return name; }
    DUMP_FORMAT get_format() const { return format; }
    int32_t get_field_count() const { return static_cast<int32_t>(fields.size()); }
    const SQL_TABLE_FIELD& get_field(int32_t index) const { return fields[static_cast<size_t>(index)]; }
    // The index of the column, or -1.
    int32_t find_field(const char* column);
    // Setter calls whose column the table does not have (they change nothing).
    int32_t get_unknown_column_sets() const { return unknown_column_sets; }

  private:
    // The column's slot, emptied for its new value; null for an unknown name.
    SQL_TABLE_FIELD* slot_for(const char* column);

    std::string name;
    DUMP_FORMAT format;
    bool replace_accents;
    std::vector<SQL_TABLE_FIELD> fields;
    std::unordered_map<std::string, int32_t> index_of;
    std::vector<uint8_t> first_of_name; // per column: no earlier column has its name
    int32_t next_index = 0;
    int32_t unknown_column_sets = 0;
    std::string scratch; // the text being escaped
};
