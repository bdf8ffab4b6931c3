#pragma once
// The value texts of the SQL dump: the one place where game data becomes SQL or CSV
// text. Every text, date and number a dump writes is built here.
//
// Texts are first cut to their column's width (in characters: a Latin-1 byte or one
// character of the platform's escape run), then escaped into a growable buffer:
// - MySQL: a single-quoted literal with the apostrophe doubled and the backslash, CR,
//   LF and ^Z backslash-escaped. Nothing inside can end the literal under any server
//   mode: with NO_BACKSLASH_ESCAPES a backslash pair reads as two backslashes, and
//   ANSI_QUOTES leaves single-quoted literals alone.
// - Access: a double-quoted literal with the double quote doubled.
// - CSV: an RFC 4180 field, double-quoted with the double quote doubled; CR and LF stay
//   inside the quotes.
// NULL is the word NULL in the SQL forms and an empty field in CSV.
#include <cstdint>
#include <string>

#include "data_io/sql_dump/sql_dump_types.h"

class CALENDAR_DATE;

// Appends the text as a literal of the format; width below 0 means no cut. With
// replace_accents, accented Latin-1 letters are spelled as plain letters and every other
// character above 127 (and any character of an escape run) becomes "?"; the spelling
// counts toward the width. A null text is an empty one.
void append_sql_text(std::string& out, DUMP_FORMAT format, const char* text, int32_t width, bool replace_accents);
// The same with a work text the caller keeps between calls.
void append_sql_text(std::string& out, DUMP_FORMAT format, const char* text, int32_t width, bool replace_accents,
                     std::string& scratch);
// NULL of the format.
void append_sql_null(std::string& out, DUMP_FORMAT format);
// A date as year-month-day without leading zeros between the format's quotes; NULL when
// the day, month or year is 0.
void append_sql_date(std::string& out, DUMP_FORMAT format, const CALENDAR_DATE& date);
// A signed or unsigned whole number in decimal.
void append_sql_integer(std::string& out, int64_t value);
// Four decimals with a point; NULL when the value is not finite.
void append_sql_double(std::string& out, DUMP_FORMAT format, double value);
