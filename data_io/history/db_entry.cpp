#include "data_io/history/db_entry.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/kwel_string.h"

std::string_view DB_ENTRY::field(int32_t k) const
{
    const char* at = find_field(k);
    return at != nullptr ? std::string_view(at) : std::string_view();
}

const char* DB_ENTRY::find_field(int32_t k) const
{
    if (k < 0 || k >= fields || text.empty())
        return nullptr;
    const char* at = text.data();
    for (int32_t i = 0; i < k; ++i)
        at += std::strlen(at) + 1;
    return at;
}

bool DB_ENTRY::get_field_text(int32_t k, KWEL_STRING& out) const
{
    const char* at = k < DB_ENTRY_MAX_FIELDS ? find_field(k) : nullptr;
    out = at != nullptr ? at : "";
    return at != nullptr;
}

bool DB_ENTRY::field_equals_text(int32_t k, const char* value) const
{
    const char* at = k < DB_ENTRY_MAX_FIELDS ? find_field(k) : nullptr;
    return at != nullptr && value != nullptr && std::strcmp(at, value) == 0;
}

int32_t DB_ENTRY::get_field_long(int32_t k) const
{
    return k < DB_ENTRY_MAX_FIELDS ? parse_leading_long(field(k)) : 0;
}

double DB_ENTRY::get_field_double(int32_t k) const
{
    const char* at = k < DB_ENTRY_MAX_FIELDS ? find_field(k) : nullptr;
    return at != nullptr ? std::strtod(at, nullptr) : 0.0;
}

int32_t DB_ENTRY::get_field_year(int32_t k) const
{
    const char* at = k < DB_ENTRY_MAX_FIELDS ? find_field(k) : nullptr;
    if (at == nullptr)
        return -1;
    const char* slash = std::strrchr(at, '/');
    return parse_leading_long(slash != nullptr ? slash + 1 : at);
}

bool DB_ENTRY::read(const uint8_t*& at, const uint8_t* end, bool swap, std::string* error)
{
    auto fail = [error](const char* text)
    {
        if (error != nullptr)
            *error = text;
        return false;
    };
    if (end - at < 3)
        return fail("a record is cut short");
    tag = at[0];
    length = swap ? static_cast<uint16_t>(at[1] << 8 | at[2]) : static_cast<uint16_t>(at[1] | at[2] << 8);
    at += 3;
    if (end - at < length)
        return fail("a record's text runs past the end of the file");
    text.assign(reinterpret_cast<const char*>(at), length);
    at += length;
    fields = 0;
    for (char& c : text)
        if (c == '\t')
        {
            c = '\0';
            if (++fields > DB_ENTRY_MAX_FIELDS)
                return fail("a record holds more than 50 fields");
        }
    // Bytes after the last TAB belong to no field.
    if (!text.empty() && text.back() != '\0')
        text.resize(text.rfind('\0') == std::string::npos ? 0 : text.rfind('\0') + 1);
    return true;
}

bool DB_ENTRY::write(std::string& out) const
{
    std::string stored = text;
    for (char& c : stored)
        if (c == '\0')
            c = '\t';
    if (stored.size() > 0xFFFF)
        return false;
    out.push_back(static_cast<char>(tag));
    out.push_back(static_cast<char>(stored.size() & 0xFF));
    out.push_back(static_cast<char>(stored.size() >> 8));
    out += stored;
    return true;
}

DB_ENTRY DB_ENTRY::from_fields(uint8_t tag, const std::vector<std::string>& fields)
{
    DB_ENTRY entry;
    entry.tag = tag;
    for (size_t i = 0; i < fields.size() && i < static_cast<size_t>(DB_ENTRY_MAX_FIELDS); ++i)
    {
        for (const char c : fields[i])
            if (c != '\t' && c != '\0')
                entry.text.push_back(c);
        entry.text.push_back('\0');
        ++entry.fields;
    }
    entry.length = static_cast<uint16_t>(std::min<size_t>(entry.text.size(), 0xFFFF));
    return entry;
}
