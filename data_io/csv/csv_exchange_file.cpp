#include "data_io/csv/csv_exchange_file.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <cstdio>

#include "platform/file_stream.h"
#include "platform/folder.h"
#include "platform/text_file.h"

namespace
{
// Exchange files of a whole world stay far below this.
constexpr size_t LONGEST_FILE = size_t{512} << 20;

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
    FILE* stream = folder.open_file(file_name, "rb");
    if (stream == nullptr)
    {
        *problem = std::string(caller) + " - could not open the file '" + file_name + "'";
        return false;
    }
    // The whole file at once: quoted fields may hold line breaks of either kind, which
    // a line reader would not keep.
    std::string bytes;
    char block[65536];
    size_t got = 0;
    bool too_big = false;
    while ((got = std::fread(block, 1, sizeof block, stream)) > 0)
    {
        bytes.append(block, got);
        if (bytes.size() > LONGEST_FILE)
        {
            too_big = true;
            break;
        }
    }
    close_file_stream(stream);
    if (too_big)
    {
        *problem = std::string(caller) + " - " + file_name + ": the file is larger than 512 MB";
        return false;
    }
    std::string text;
    const auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() >= 2 && ((raw[0] == 0xFF && raw[1] == 0xFE) || (raw[0] == 0xFE && raw[1] == 0xFF)))
    {
        const bool little = raw[0] == 0xFF;
        std::vector<uint16_t> units;
        units.reserve(bytes.size() / 2);
        for (size_t i = 2; i + 1 < bytes.size(); i += 2)
            units.push_back(little ? static_cast<uint16_t>(raw[i] | (raw[i + 1] << 8))
                                   : static_cast<uint16_t>((raw[i] << 8) | raw[i + 1]));
        text = convert_utf16_to_internal(units.data(), static_cast<int32_t>(units.size()));
    }
    else
    {
        const size_t skip = bytes.size() >= 3 && raw[0] == 0xEF && raw[1] == 0xBB && raw[2] == 0xBF ? 3 : 0;
        text = convert_utf8_to_internal(bytes.data() + skip, static_cast<int32_t>(bytes.size() - skip));
    }
    bytes.clear();

    CSV_ROW row;
    std::string field;
    int32_t line = 1;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n)
    {
        // A record begins here.
        if (text[i] == '/' || text[i] == '\n' || text[i] == '\r')
        {
            // A comment line or a blank line holds no row.
            while (i < n && text[i] != '\n' && text[i] != '\r')
                ++i;
            if (i < n && text[i] == '\r' && i + 1 < n && text[i + 1] == '\n')
                ++i;
            ++i;
            ++line;
            continue;
        }
        row = CSV_ROW();
        row.line = line;
        field.clear();
        bool quoted = false;
        bool field_start = true;
        bool ended = false;
        while (!ended)
        {
            if (i >= n)
            {
                if (quoted)
                {
                    *problem = std::string(caller) + " - " + file_name + " line " + std::to_string(row.line) +
                               ": a quoted field is not closed";
                    rows->clear();
                    return false;
                }
                row.fields.push_back(field);
                break;
            }
            const char c = text[i];
            if (quoted)
            {
                if (c == '"')
                {
                    if (i + 1 < n && text[i + 1] == '"')
                    {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    quoted = false;
                    ++i;
                    continue;
                }
                if (c == '\n')
                    ++line;
                field += c;
                ++i;
                continue;
            }
            switch (c)
            {
            case ',':
                row.fields.push_back(field);
                field.clear();
                field_start = true;
                ++i;
                continue;
            case '\r':
            case '\n':
                row.fields.push_back(field);
                if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
                    ++i;
                ++i;
                ++line;
                ended = true;
                continue;
            case '"':
                if (field_start || trimmed(field).empty())
                {
                    field.clear();
                    quoted = true;
                    field_start = false;
                    ++i;
                    continue;
                }
                break;
            default: break;
            }
            field += c;
            field_start = false;
            ++i;
        }
        if (static_cast<int32_t>(rows->size()) >= max_rows)
        {
            *problem = std::string(caller) + " - " + file_name + ": more than " + std::to_string(max_rows) + " rows";
            rows->clear();
            return false;
        }
        rows->push_back(std::move(row));
    }
    return true;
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
