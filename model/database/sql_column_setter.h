#pragma once
// The columns of one row of a table of the SQL dump. Model records fill their rows
// through it, column by column in the order of the table's column list; the dump
// engine implements it for its formats (quoting, escaping, NULL dates). The setter a
// record calls decides the value's text form (a 16-bit field given to set_ushort is
// written unsigned), so each record calls the setter of its field's width.
#include <cstdint>

class CALENDAR_DATE;

class SQL_COLUMN_SETTER
{
  public:
    virtual ~SQL_COLUMN_SETTER() = default;
    virtual void set_long(const char* column, int32_t value) = 0;
    // A null text is an empty one.
    virtual void set_text(const char* column, const char* text) = 0;
    virtual void set_short(const char* column, int16_t value) = 0;
    // An empty date is written as NULL.
    virtual void set_date(const char* column, const CALENDAR_DATE& date) = 0;
    virtual void set_uchar(const char* column, uint8_t value) = 0;
    virtual void set_ushort(const char* column, uint16_t value) = 0;
    virtual void set_ulong(const char* column, uint32_t value) = 0;
    virtual void set_char(const char* column, int8_t value) = 0;
    // A value that is not finite is written as NULL.
    virtual void set_double(const char* column, double value) = 0;
};
