#include "data_io/csv/csv_exchange_file.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/folder.h"
#include "platform/text_file.h"

namespace
{
constexpr int16_t READ_PIECE = 16384;
constexpr size_t LONGEST_LINE = 65536;

bool needs_quotes(const char* text)
{
    if (*text == '\0')
        return false;
    if (*text == ' ' || text[std::strlen(text) - 1] == ' ')
        return true;
    for (const char* p = text; *p; ++p)
        if (*p == ',' || *p == '"' || *p == '\r' || *p == '\n')
            return true;
    return false;
}

std::string trimmed(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return text.substr(begin, end - begin);
}
} // namespace

void append_csv_field(std::string& line, const char* text)
{
    if (text == nullptr)
        return;
    if (!needs_quotes(text))
    {
        line += text;
        return;
    }
    line += '"';
    for (const char* p = text; *p; ++p)
    {
        if (*p == '"')
            line += '"';
        line += *p;
    }
    line += '"';
}

void append_csv_number(std::string& line, int64_t value)
{
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    line.append(text, result.ptr);
}

bool read_csv_rows(const FOLDER& folder, const char* file_name, const char* caller, std::vector<CSV_ROW>* rows,
                   std::string* problem, int32_t max_rows)
{
    rows->clear();
    std::unique_ptr<TEXT_FILE> file(new TEXT_FILE());
    if (!file->open(folder, file_name, 0, false))
    {
        *problem = std::string(caller) + " - could not open the file '" + file_name + "'";
        return false;
    }
    file->line_limit = READ_PIECE;
    std::unique_ptr<char[]> piece(new char[READ_PIECE]);
    std::string line;
    CSV_ROW row;
    std::string field;
    bool quoted = false;     // inside a quoted field that goes on past a line end
    bool in_record = false;  // a record began on an earlier line
    int32_t line_number = 0;
    bool ok = true;
    while (ok)
    {
        // One whole line, its pieces joined.
        line.clear();
        bool got = false;
        while (file->read_line(piece.get()))
        {
            got = true;
            line += piece.get();
            if (line.size() > LONGEST_LINE)
            {
                *problem = std::string(caller) + " - " + file_name + " line " + std::to_string(line_number + 1) +
                           ": the line is longer than 64 kB";
                ok = false;
                break;
            }
            if (file->line_was_complete())
                break;
        }
        if (!ok || !got)
            break;
        ++line_number;
        if (!in_record)
        {
            // Comment lines, and blank lines an editor may leave, hold no row.
            if (line.empty() || line[0] == '/')
                continue;
            row = CSV_ROW();
            row.line = line_number;
            field.clear();
        }
        else
            field += '\n'; // the line end inside a quoted field
        size_t i = 0;
        bool at_field_start = !in_record;
        while (i <= line.size())
        {
            if (quoted)
            {
                const size_t close = line.find('"', i);
                if (close == std::string::npos)
                {
                    field.append(line, i, std::string::npos);
                    i = line.size() + 1;
                    break;
                }
                field.append(line, i, close - i);
                if (close + 1 < line.size() && line[close + 1] == '"')
                {
                    field += '"';
                    i = close + 2;
                    continue;
                }
                quoted = false;
                i = close + 1;
                continue;
            }
            if (i == line.size())
            {
                row.fields.push_back(field);
                field.clear();
                ++i;
                break;
            }
            const char c = line[i];
            if (c == ',')
            {
                row.fields.push_back(field);
                field.clear();
                at_field_start = true;
                ++i;
                continue;
            }
            if (c == '"' && (at_field_start || trimmed(field).empty()))
            {
                field.clear();
                quoted = true;
                at_field_start = false;
                ++i;
                continue;
            }
            field += c;
            at_field_start = false;
            ++i;
        }
        in_record = quoted;
        if (!quoted)
        {
            if (static_cast<int32_t>(rows->size()) >= max_rows)
            {
                *problem = std::string(caller) + " - " + file_name + ": more than " + std::to_string(max_rows) +
                           " rows";
                ok = false;
                break;
            }
            rows->push_back(std::move(row));
            row = CSV_ROW();
        }
    }
    TEXT_FILE* raw = file.release();
    close_text_file(raw);
    if (ok && quoted)
    {
        *problem = std::string(caller) + " - " + file_name + " line " + std::to_string(row.line) +
                   ": a quoted field is not closed";
        ok = false;
    }
    if (!ok)
        rows->clear();
    return ok;
}

bool csv_field_is_empty(const CSV_ROW& row, int32_t column)
{
    return column < 1 || column > static_cast<int32_t>(row.fields.size()) ||
           row.fields[static_cast<size_t>(column - 1)].empty();
}

const std::string& csv_field(const CSV_ROW& row, int32_t column)
{
    static const std::string empty;
    if (column < 1 || column > static_cast<int32_t>(row.fields.size()))
        return empty;
    return row.fields[static_cast<size_t>(column - 1)];
}

bool read_csv_integer(const CSV_ROW& row, int32_t column, int64_t low, int64_t high, int64_t* value,
                      std::string* problem)
{
    const std::string text = trimmed(csv_field(row, column));
    if (text.empty())
    {
        *value = 0;
        return true;
    }
    const char* begin = text.c_str();
    if (*begin == '+')
        ++begin;
    int64_t number = 0;
    const auto result = std::from_chars(begin, text.c_str() + text.size(), number);
    if (result.ec != std::errc() || result.ptr != text.c_str() + text.size())
    {
        *problem = "line " + std::to_string(row.line) + " column " + std::to_string(column) + ": \"" + text +
                   "\" is not a whole number";
        return false;
    }
    if (number < low || number > high)
    {
        *problem = "line " + std::to_string(row.line) + " column " + std::to_string(column) + ": " + text +
                   " is outside " + std::to_string(low) + " to " + std::to_string(high);
        return false;
    }
    *value = number;
    return true;
}

bool read_csv_real(const CSV_ROW& row, int32_t column, double* value, std::string* problem)
{
    const std::string text = trimmed(csv_field(row, column));
    if (text.empty())
    {
        *value = 0.0;
        return true;
    }
    errno = 0;
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(number) ||
        text.find_first_of("xXnNiI") != std::string::npos)
    {
        *problem = "line " + std::to_string(row.line) + " column " + std::to_string(column) + ": \"" + text +
                   "\" is not a number";
        return false;
    }
    *value = number;
    return true;
}
