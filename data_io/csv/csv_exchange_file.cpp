/*
 * Turns values into comma-separated fields, and turns the bytes of a file back into rows of
 * decoded text. Writing only appends to a line that the caller owns, and the caller adds the
 * separators. Reading loads the whole file in CSV_ROW_READER::open; next then walks it unit by
 * unit from one shared position, gathering a field in a buffer that finish_field decodes into the
 * row. open must have succeeded before next is called. The field readers work on a finished row,
 * count columns from 1 and hand problems back as text.
 */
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
    // This early return also guards the look at the last character below, which for an empty text
    // would read before its start.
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
    // Doubling an inner quote lets the reader tell it from the closing one: say "hi" is written as
    // "say ""hi""".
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
    // The longest value, -9223372036854775808, takes 20 characters. to_chars writes no terminating
    // zero, so the length comes from result.ptr.
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    line.append(text, result.ptr);
}

bool CSV_ROW_READER::open(const FOLDER& folder, const char* file_name_, const char* caller_, std::string* problem,
                          int32_t max_rows_)
{
    bytes.clear();
    caller = caller_;
    file_name = file_name_;
    max_rows = max_rows_;
    FILE* stream = folder.open_file(file_name_, "rb");
    if (stream == nullptr)
    {
        *problem = caller + " - could not open the file '" + file_name + "'";
        return false;
    }
    // The whole file at once: quoted fields may hold line breaks of either kind, which
    // a line reader would not keep.
    char block[65536];
    size_t got = 0;
    bool too_big = false;
    while ((got = std::fread(block, 1, sizeof block, stream)) > 0)
    {
        bytes.append(block, got);
        // The test runs after each block, so at most one block beyond the limit is held before
        // reading stops.
        if (bytes.size() > LONGEST_FILE)
        {
            too_big = true;
            break;
        }
    }
    close_file_stream(stream);
    if (too_big)
    {
        bytes.clear();
        bytes.shrink_to_fit();
        *problem = caller + " - " + file_name + ": the file is larger than 512 MB";
        return false;
    }
    const auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
    utf16 = bytes.size() >= 2 && ((raw[0] == 0xFF && raw[1] == 0xFE) || (raw[0] == 0xFE && raw[1] == 0xFF));
    if (utf16)
    {
        // FF FE means the low byte comes first, FE FF the high byte. The mark itself is unit 0, so
        // the rows start at unit 1. An odd last byte is not counted: 7 bytes give 3 units.
        little_endian = raw[0] == 0xFF;
        first = 1;
        count = bytes.size() / 2;
    }
    else
    {
        first = bytes.size() >= 3 && raw[0] == 0xEF && raw[1] == 0xBB && raw[2] == 0xBF ? 3 : 0;
        count = bytes.size();
    }
    rewind();
    return true;
}

void CSV_ROW_READER::rewind()
{
    at = first;
    line = 1;
    rows_read = 0;
}

uint16_t CSV_ROW_READER::unit(size_t i) const
{
    const auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!utf16)
        return raw[i];
    // Unit i lies in bytes 2i and 2i + 1. The bytes 41 00 give 0x41 when the low byte comes first,
    // 00 41 give the same in the other order.
    return little_endian ? static_cast<uint16_t>(raw[2 * i] | (raw[2 * i + 1] << 8))
                         : static_cast<uint16_t>((raw[2 * i] << 8) | raw[2 * i + 1]);
}

// Decodes the buffer that next has filled and empties it, so that the following field of the same
// row starts with nothing in it.
void CSV_ROW_READER::finish_field(CSV_ROW* row)
{
    if (utf16)
    {
        row->fields.push_back(convert_utf16_to_internal(field_units.data(), static_cast<int32_t>(field_units.size())));
        field_units.clear();
    }
    else
    {
        row->fields.push_back(convert_utf8_to_internal(field_bytes.data(), static_cast<int32_t>(field_bytes.size())));
        field_bytes.clear();
    }
}

bool CSV_ROW_READER::next(CSV_ROW* row, std::string* problem)
{
    // Emptied first because false with an empty problem is how a caller recognises the end of the
    // file.
    problem->clear();
    row->fields.clear();
    const size_t n = count;
    auto add = [this](uint16_t c) {
        if (utf16)
            field_units.push_back(c);
        else
            field_bytes.push_back(static_cast<char>(c));
    };
    // Only blanks so far in the field: a quote may still open it.
    auto blank_so_far = [this]() {
        if (utf16)
        {
            for (uint16_t c : field_units)
                if (c != ' ' && c != '\t')
                    return false;
            return true;
        }
        for (char c : field_bytes)
            if (c != ' ' && c != '\t')
                return false;
        return true;
    };
    while (at < n)
    {
        // A record begins here.
        const uint16_t lead = unit(at);
        if (lead == '/' || lead == '\n' || lead == '\r')
        {
            // A comment line or a blank line holds no row.
            while (at < n && unit(at) != '\n' && unit(at) != '\r')
                ++at;
            // CR LF is stepped over as one line end, so the line number goes up by one and not by
            // two.
            if (at < n && unit(at) == '\r' && at + 1 < n && unit(at + 1) == '\n')
                ++at;
            ++at;
            ++line;
            continue;
        }
        // Taken before the fields are read: a line break inside quotes moves line on, while the
        // row keeps the number it began on.
        row->line = line;
        field_bytes.clear();
        field_units.clear();
        bool quoted = false;
        bool field_start = true;
        bool ended = false;
        while (!ended)
        {
            if (at >= n)
            {
                // The end of the file closes an unquoted field like a line end does, so a last row
                // without a line break still counts. After a trailing comma that field is empty:
                // "1,2," gives three fields.
                if (quoted)
                {
                    *problem = caller + " - " + file_name + " line " + std::to_string(row->line) +
                               ": a quoted field is not closed";
                    row->fields.clear();
                    return false;
                }
                finish_field(row);
                break;
            }
            const uint16_t c = unit(at);
            if (quoted)
            {
                if (c == '"')
                {
                    if (at + 1 < n && unit(at + 1) == '"')
                    {
                        add('"');
                        at += 2;
                        continue;
                    }
                    // The field itself stays open until the next comma or line end; only the
                    // special meaning of commas and line breaks comes back here.
                    quoted = false;
                    ++at;
                    continue;
                }
                if (c == '\n')
                    ++line;
                add(c);
                ++at;
                continue;
            }
            if (c == ',')
            {
                finish_field(row);
                field_start = true;
                ++at;
                continue;
            }
            if (c == '\r' || c == '\n')
            {
                finish_field(row);
                if (c == '\r' && at + 1 < n && unit(at + 1) == '\n')
                    ++at;
                ++at;
                ++line;
                ended = true;
                continue;
            }
            if (c == '"' && (field_start || blank_so_far()))
            {
                // Blanks gathered before the opening quote are dropped, so they do not become part
                // of the quoted text.
                field_bytes.clear();
                field_units.clear();
                quoted = true;
                field_start = false;
                ++at;
                continue;
            }
            add(c);
            field_start = false;
            ++at;
        }
        // Tested once a further row has been found, so a file with exactly max_rows rows passes,
        // and comment lines do not count.
        if (rows_read >= max_rows)
        {
            *problem = caller + " - " + file_name + ": more than " + std::to_string(max_rows) + " rows";
            row->fields.clear();
            return false;
        }
        ++rows_read;
        return true;
    }
    return false;
}

bool read_csv_rows(const FOLDER& folder, const char* file_name, const char* caller, std::vector<CSV_ROW>* rows,
                   std::string* problem, int32_t max_rows)
{
    rows->clear();
    CSV_ROW_READER reader;
    if (!reader.open(folder, file_name, caller, problem, max_rows))
        return false;
    CSV_ROW row;
    // The moved-from row can be used again because next clears its fields and sets its line anew.
    while (reader.next(&row, problem))
        rows->push_back(std::move(row));
    if (!problem->empty())
    {
        rows->clear();
        return false;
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
    // Static, because the function returns a reference that must stay valid after it has returned.
    static const std::string empty;
    if (column < 1 || column > static_cast<int32_t>(row.fields.size()))
        return empty;
    return row.fields[static_cast<size_t>(column - 1)];
}

bool read_csv_integer(const CSV_ROW& row, int32_t column, int64_t low, int64_t high, int64_t* value,
                      std::string* problem)
{
    const std::string text = trimmed(csv_field(row, column));
    // An empty or missing field gives 0 before the range test, even when low is above 0.
    if (text.empty())
    {
        *value = 0;
        return true;
    }
    const char* begin = text.c_str();
    // from_chars accepts a minus sign but no plus sign, so the plus is stepped over here.
    if (*begin == '+')
        ++begin;
    int64_t number = 0;
    const auto result = std::from_chars(begin, text.c_str() + text.size(), number);
    // The whole text must be used up: "12.0" stops at the point and is refused. A value too large
    // for 64 bits sets ec and gets the same message.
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
    // strtod sets errno on a range error but does not reset it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // strtod also takes hexadecimal numbers and the words for infinity and not-a-number; the
    // letters searched for here rule those out.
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
