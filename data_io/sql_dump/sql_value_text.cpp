#include "data_io/sql_dump/sql_value_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/calendar_date.h"
#include "platform/text_codecs.h"
#include "platform/text_file.h"

namespace
{
bool is_hex(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// One character of an escape run: a comma and four hexadecimal digits.
bool is_run_character(const unsigned char* p)
{
    return p[0] == ',' && is_hex(p[1]) && is_hex(p[2]) && is_hex(p[3]) && is_hex(p[4]);
}

// The text cut to width characters (accents replaced when asked) into plain. An escape
// run is kept whole per character and closed again when the cut falls inside it.
void cut_text(const char* text, int32_t width, bool replace_accents, std::string& plain)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    int32_t used = 0;
    char scratch[4];
    while (*p != 0)
    {
        if (*p == static_cast<unsigned char>(TEXT_ESCAPE_RUN) && is_run_character(p + 1))
        {
            ++p;
            bool opened = false;
            bool full = false;
            while (is_run_character(p))
            {
                if (width >= 0 && used >= width)
                {
                    full = true;
                    break;
                }
                if (replace_accents)
                    plain += '?';
                else
                {
                    if (!opened)
                        plain += TEXT_ESCAPE_RUN;
                    opened = true;
                    plain.append(reinterpret_cast<const char*>(p), 5);
                }
                ++used;
                p += 5;
            }
            if (opened)
                plain += TEXT_ESCAPE_RUN;
            if (full)
                return;
            if (*p == static_cast<unsigned char>(TEXT_ESCAPE_RUN))
                ++p;
            continue;
        }
        const char* spelled = nullptr;
        size_t length = 1;
        if (replace_accents && *p >= 128)
        {
            spelled = latin1_to_ascii(*p, scratch);
            length = std::char_traits<char>::length(spelled);
        }
        if (width >= 0 && used + static_cast<int32_t>(length) > width)
            return;
        if (spelled != nullptr)
            plain.append(spelled, length);
        else
            plain += static_cast<char>(*p);
        used += static_cast<int32_t>(length);
        ++p;
    }
}
} // namespace

void append_sql_text(std::string& out, DUMP_FORMAT format, const char* text, int32_t width, bool replace_accents)
{
    std::string plain;
    append_sql_text(out, format, text, width, replace_accents, plain);
}

void append_sql_text(std::string& out, DUMP_FORMAT format, const char* text, int32_t width, bool replace_accents,
                     std::string& plain)
{
    plain.clear();
    if (text != nullptr)
        cut_text(text, width, replace_accents, plain);
    if (format == DUMP_FORMAT_MYSQL)
    {
        out += '\'';
        for (char c : plain)
            switch (c)
            {
            case '\'': out += "''"; break;
            case '\\': out += "\\\\"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\x1A': out += "\\Z"; break;
            default: out += c; break;
            }
        out += '\'';
        return;
    }
    // Access and CSV: double quotes, doubled inside.
    out += '"';
    for (char c : plain)
    {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void append_sql_null(std::string& out, DUMP_FORMAT format)
{
    if (format != DUMP_FORMAT_CSV)
        out += "NULL";
}

void append_sql_date(std::string& out, DUMP_FORMAT format, const CALENDAR_DATE& date)
{
    if (date.get_day() == 0 || date.get_month() == 0 || date.get_year() == 0)
    {
        append_sql_null(out, format);
        return;
    }
    char text[40];
    const char quote = format == DUMP_FORMAT_MYSQL ? '\'' : '"';
    // Year, month and day joined by minus signs, padded as ISO 8601 writes them: spreadsheets and
    // database loaders read 1941-04-14 as a date everywhere, 1941-4-14 only where they guess.
    std::snprintf(text, sizeof text, "%c%04d-%02d-%02d%c", quote, static_cast<int>(date.get_year()),
                  static_cast<int>(date.get_month()), static_cast<int>(date.get_day()), quote);
    out += text;
}

void append_sql_integer(std::string& out, int64_t value)
{
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

void append_sql_double(std::string& out, DUMP_FORMAT format, double value)
{
    if (!std::isfinite(value))
    {
        append_sql_null(out, format);
        return;
    }
    // Most values are small: scale to whole ten-thousandths and print them as integers,
    // which is many times quicker than printf. Values near a rounding tie, and large
    // ones, go through printf so the text is always exactly "%.4f".
    const double scaled = value * 10000.0;
    if (std::fabs(scaled) < 1e15)
    {
        const double rounded = std::nearbyint(scaled);
        const double off = std::fabs(std::fabs(scaled - std::trunc(scaled)) - 0.5);
        if (off > 1e-6)
        {
            int64_t whole = static_cast<int64_t>(rounded);
            const bool negative = whole < 0 || (whole == 0 && std::signbit(value));
            if (whole < 0)
                whole = -whole;
            if (negative)
                out += '-';
            append_sql_integer(out, whole / 10000);
            char fraction[6];
            const int64_t part = whole % 10000;
            fraction[0] = '.';
            fraction[1] = static_cast<char>('0' + part / 1000);
            fraction[2] = static_cast<char>('0' + part / 100 % 10);
            fraction[3] = static_cast<char>('0' + part / 10 % 10);
            fraction[4] = static_cast<char>('0' + part % 10);
            out.append(fraction, 5);
            return;
        }
    }
    char text[400];
    std::snprintf(text, sizeof text, "%.4f", value);
    out += text;
}
