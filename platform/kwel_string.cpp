#include "platform/kwel_string.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/clipboard.h"
#include "platform/data_device.h"
#include "platform/translation.h"

namespace kwel_string_impl
{
constexpr int32_t starting_reserve_size = 50;
// Room for any 32-bit decimal with its sign and NUL.
constexpr int32_t number_text_size = 15;
// Stored texts longer than this are read in pieces of this size.
constexpr int32_t read_chunk_size = 1 << 20;

// The decimal form of the value and a NUL at place, which has number_text_size bytes: the
// same text "%d" gives, without the formatter (numbers are set in every narrated line).
void write_decimal(char* place, int32_t value)
{
    const std::to_chars_result end = std::to_chars(place, place + number_text_size - 1, value);
    *end.ptr = '\0';
}

int32_t text_length(const char* text)
{
    return text ? static_cast<int32_t>(std::strlen(text)) : 0;
}

// Byte comparison as the case-insensitive compares define it: tolower of each byte
// taken as a signed char, so bytes above 0x7F order before ASCII.
int lower_signed(char c)
{
    int value = static_cast<signed char>(c);
    return (value >= 'A' && value <= 'Z') ? value - 'A' + 'a' : value;
}

void lower_in_place(char* text)
{
    for (; *text; ++text)
        *text = static_cast<char>(std::tolower(static_cast<unsigned char>(*text)));
}
} // namespace kwel_string_impl

int32_t default_reserve_size = kwel_string_impl::starting_reserve_size;

void reset_default_reserve_size()
{
    default_reserve_size = kwel_string_impl::starting_reserve_size;
}

// ---------------------------------------------------------------- construction

KWEL_STRING::KWEL_STRING() : reserve_size(default_reserve_size < 0 ? 0 : default_reserve_size) {}

KWEL_STRING::KWEL_STRING(const char* text_in, int32_t reserve)
    : reserve_size(reserve < 0 ? (default_reserve_size < 0 ? 0 : default_reserve_size) : reserve)
{
    assign(text_in);
}

KWEL_STRING::KWEL_STRING(const KWEL_STRING& other, int32_t reserve)
    : reserve_size(reserve < 0 ? (default_reserve_size < 0 ? 0 : default_reserve_size) : reserve)
{
    // A copy of a string without a buffer has none either, so compare() keeps telling
    // the two kinds of empty apart.
    if (other.text)
        assign(other.text);
}

KWEL_STRING::KWEL_STRING(KWEL_STRING&& other) noexcept
    : text(other.text), capacity(other.capacity), reserve_size(other.reserve_size)
{
    other.text = nullptr;
    other.capacity = 0;
}

KWEL_STRING& KWEL_STRING::operator=(const KWEL_STRING& other)
{
    if (this == &other)
        return *this;
    if (!other.text)
    {
        clear();
        return *this;
    }
    return assign(other.text);
}

KWEL_STRING& KWEL_STRING::operator=(KWEL_STRING&& other) noexcept
{
    if (this == &other)
        return *this;
    std::free(text);
    text = other.text;
    capacity = other.capacity;
    other.text = nullptr;
    other.capacity = 0;
    return *this;
}

KWEL_STRING::~KWEL_STRING()
{
    std::free(text);
}

// ---------------------------------------------------------------- buffer

bool KWEL_STRING::grow_to(int32_t needed)
{
    if (needed < reserve_size)
        needed = reserve_size;
    if (needed < 1)
        needed = 1;
    if (text && capacity >= needed)
        return true;
    char* grown = static_cast<char*>(std::realloc(text, static_cast<size_t>(needed)));
    if (!grown)
        return false;
    if (!text)
        grown[0] = '\0';
    text = grown;
    capacity = needed;
    return true;
}

void KWEL_STRING::empty()
{
    // With a reserve the buffer is kept for the next write; a string without one has
    // nothing to keep and stays without.
    if (reserve_size != 0)
    {
        if (text)
            text[0] = '\0';
        return;
    }
    clear();
}

bool KWEL_STRING::reserve(int32_t size)
{
    return grow_to(size);
}

void KWEL_STRING::clear()
{
    std::free(text);
    text = nullptr;
    capacity = 0;
}

int32_t KWEL_STRING::length() const
{
    return kwel_string_impl::text_length(text);
}

// ---------------------------------------------------------------- setting

KWEL_STRING& KWEL_STRING::assign(const char* source)
{
    if (!source)
    {
        empty();
        return *this;
    }
    if (source == text)
        return *this;
    int32_t n = kwel_string_impl::text_length(source) + 1;
    // The source may lie inside our own buffer (assigning a part of ourselves).
    if (text && source > text && source < text + capacity)
    {
        std::memmove(text, source, static_cast<size_t>(n));
        return *this;
    }
    if (!grow_to(n))
    {
        empty();
        return *this;
    }
    std::memcpy(text, source, static_cast<size_t>(n));
    return *this;
}

KWEL_STRING& KWEL_STRING::append(const char* source)
{
    if (!source)
        return *this;
    if (!text)
        return assign(source);
    int32_t own = length();
    int32_t extra = kwel_string_impl::text_length(source);
    if (extra == 0)
        return *this;
    // Appending ourselves (or a part of ourselves): the buffer may move when it grows.
    if (source >= text && source < text + capacity)
    {
        KWEL_STRING copy(source, 0);
        return append(copy.text);
    }
    if (!grow_to(own + extra + 1))
        return *this;
    std::memcpy(text + own, source, static_cast<size_t>(extra) + 1);
    return *this;
}

KWEL_STRING& KWEL_STRING::set_long(int32_t value)
{
    if (!grow_to(kwel_string_impl::number_text_size))
        return *this;
    kwel_string_impl::write_decimal(text, value);
    return *this;
}

KWEL_STRING& KWEL_STRING::set_short(int32_t value)
{
    if (!grow_to(kwel_string_impl::number_text_size))
        return *this;
    kwel_string_impl::write_decimal(text, static_cast<int16_t>(value));
    return *this;
}

KWEL_STRING& KWEL_STRING::append_long(int32_t value)
{
    char number[kwel_string_impl::number_text_size];
    kwel_string_impl::write_decimal(number, value);
    return append(number);
}

KWEL_STRING& KWEL_STRING::append_short(int32_t value)
{
    char number[kwel_string_impl::number_text_size];
    kwel_string_impl::write_decimal(number, static_cast<int16_t>(value));
    return append(number);
}

KWEL_STRING& KWEL_STRING::insert(const KWEL_STRING& other, int32_t position)
{
    int32_t other_length = other.length();
    if (other_length == 0)
        return *this;
    int32_t own = length();
    if (own == 0)
        return assign(other.text);
    if (position < 0 || position > own)
        return *this;
    if (position == own)
        return append(other.text);
    int32_t needed = own + other_length + 1;
    if (needed < reserve_size)
        needed = reserve_size;
    char* built = static_cast<char*>(std::malloc(static_cast<size_t>(needed)));
    if (!built)
        return *this;
    std::memcpy(built, text, static_cast<size_t>(position));
    std::memcpy(built + position, other.text, static_cast<size_t>(other_length));
    std::memcpy(built + position + other_length, text + position, static_cast<size_t>(own - position) + 1);
    std::free(text);
    text = built;
    capacity = needed;
    return *this;
}

bool KWEL_STRING::replace(const char* pattern, const char* replacement, int32_t start)
{
    int32_t pattern_length = kwel_string_impl::text_length(pattern);
    int32_t own = length();
    if (pattern_length == 0 || own == 0 || start < 0 || start >= own)
        return false;
    const char* found = std::strstr(text + start, pattern);
    if (!found)
        return false;
    int32_t prefix = static_cast<int32_t>(found - text);
    int32_t replacement_length = kwel_string_impl::text_length(replacement);
    int32_t rest = own - prefix - pattern_length;
    int32_t needed = prefix + replacement_length + rest + 1;
    if (needed < reserve_size)
        needed = reserve_size;
    char* built = static_cast<char*>(std::malloc(static_cast<size_t>(needed)));
    if (!built)
        return false;
    std::memcpy(built, text, static_cast<size_t>(prefix));
    if (replacement_length > 0)
        std::memcpy(built + prefix, replacement, static_cast<size_t>(replacement_length));
    std::memcpy(built + prefix + replacement_length, found + pattern_length, static_cast<size_t>(rest) + 1);
    std::free(text);
    text = built;
    capacity = needed;
    return true;
}

bool KWEL_STRING::remove_range(int32_t first, int32_t last)
{
    if (last < first || !text || first < 0 || last >= length())
        return false;
    std::memmove(text + first, text + last + 1, std::strlen(text + last + 1) + 1);
    return true;
}

void KWEL_STRING::trim_left()
{
    if (!text)
        return;
    int32_t count = 0;
    while (text[count] && static_cast<unsigned char>(text[count]) <= 0x7F &&
           std::isspace(static_cast<unsigned char>(text[count])))
        ++count;
    if (count > 0)
        std::memmove(text, text + count, std::strlen(text + count) + 1);
}

void KWEL_STRING::trim_right()
{
    if (!text)
        return;
    int32_t end = length();
    while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= 0x7F &&
           std::isspace(static_cast<unsigned char>(text[end - 1])))
        text[--end] = '\0';
}

int32_t KWEL_STRING::to_lower()
{
    if (!text)
        return 0;
    kwel_string_impl::lower_in_place(text);
    return length();
}

void KWEL_STRING::to_upper()
{
    if (text)
        upper_case_text(text);
}

// ---------------------------------------------------------------- searching

int32_t KWEL_STRING::find(const char* pattern, int32_t start, bool match_case) const
{
    int32_t own = length();
    if (!text || !pattern || !*pattern || start < 0 || start >= own)
        return -1;
    if (match_case)
    {
        const char* found = std::strstr(text + start, pattern);
        return found ? static_cast<int32_t>(found - text) : -1;
    }
    KWEL_STRING haystack(text + start, 0);
    KWEL_STRING needle(pattern, 0);
    if (!haystack.text || !needle.text)
        return -1;
    kwel_string_impl::lower_in_place(haystack.text);
    kwel_string_impl::lower_in_place(needle.text);
    const char* found = std::strstr(haystack.text, needle.text);
    return found ? start + static_cast<int32_t>(found - haystack.text) : -1;
}

int32_t KWEL_STRING::find_last(const char* pattern, int32_t start, bool match_case) const
{
    if (!text || !pattern || !*pattern)
        return -1;
    int32_t pattern_length = kwel_string_impl::text_length(pattern);
    int32_t last = length() - pattern_length;
    int32_t position = start < 0 ? last : (start < last ? start : last);
    for (; position >= 0; --position)
    {
        bool same = match_case
                        ? std::memcmp(text + position, pattern, static_cast<size_t>(pattern_length)) == 0
                        : compare_ignoring_case_n(text + position, pattern, pattern_length) == 0;
        if (same)
            return position;
    }
    return -1;
}

int32_t KWEL_STRING::compare(const KWEL_STRING& other, bool ignore_case) const
{
    if (!text && !other.text)
        return 0;
    if (!text)
        return -1;
    if (!other.text)
        return 1;
    return ignore_case ? compare_no_case(text, other.text) : std::strcmp(text, other.text);
}

bool KWEL_STRING::is_greater_than(const KWEL_STRING& other) const
{
    if (!text)
        return false;
    if (!other.text)
        return true;
    return std::strcmp(text, other.text) > 0;
}

bool KWEL_STRING::is_less_than(const KWEL_STRING& other) const
{
    if (!other.text)
        return false;
    if (!text)
        return true;
    return std::strcmp(text, other.text) < 0;
}

const char* KWEL_STRING::get_char_pointer(int32_t index) const
{
    // Never null, so callers may read a character from any index they compute.
    static const char no_text[1] = {'\0'};
    if (text == nullptr || index < 0 || index >= length())
        return no_text;
    return text + index;
}

int32_t KWEL_STRING::compare_text(const char* other, bool ignore_case) const
{
    if (!text)
        return other == nullptr ? 0 : -1;
    if (other == nullptr)
        return 1;
    return ignore_case ? compare_no_case(text, other) : std::strcmp(text, other);
}

bool KWEL_STRING::equals(const char* other) const
{
    if (!text)
        return other == nullptr;
    if (!other)
        return false;
    return std::strcmp(text, other) == 0;
}

// ---------------------------------------------------------------- new strings

KWEL_STRING KWEL_STRING::substring(int32_t first, int32_t last) const
{
    KWEL_STRING result;
    result.grow_to(1);
    int32_t own = length();
    if (!text || first < 0 || first >= own)
        return result;
    if (last == -1)
        last = own - 1;
    if (last < first || last >= own)
        return result;
    int32_t count = last - first + 1;
    if (!result.grow_to(count + 1))
        return result;
    std::memcpy(result.text, text + first, static_cast<size_t>(count));
    result.text[count] = '\0';
    return result;
}

KWEL_STRING KWEL_STRING::concat(const KWEL_STRING& a, const KWEL_STRING& b)
{
    return concat_text(a, b.text);
}

KWEL_STRING KWEL_STRING::concat_text(const KWEL_STRING& a, const char* b)
{
    KWEL_STRING result;
    int32_t needed = a.length() + kwel_string_impl::text_length(b) + 1;
    if (!result.grow_to(needed))
        return result;
    if (a.text)
        result.append(a.text);
    result.append(b);
    return result;
}

// ---------------------------------------------------------------- clipboard

void KWEL_STRING::copy_to_clipboard() const
{
    set_clipboard_text(c_str());
}

void KWEL_STRING::set_from_clipboard()
{
    constexpr uint32_t clipboard_buffer_size = 1024;
    uint8_t pasted[clipboard_buffer_size];
    if (!has_clipboard_text() || !get_clipboard_text(pasted, clipboard_buffer_size))
        return;
    pasted[clipboard_buffer_size - 1] = 0;
    clear();
    assign(reinterpret_cast<const char*>(pasted));
}

bool set_translated_text(KWEL_STRING& string, const char* english)
{
    bool found = false;
    string.assign(translate(english, &found));
    return found;
}

// ---------------------------------------------------------------- stored form

bool KWEL_STRING::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    int32_t stored_length = length();
    if (!device->write_long(static_cast<uint32_t>(stored_length)))
        return false;
    if (stored_length == 0)
        return true;
    return device->check_transfer(device->write(text, stored_length), stored_length);
}

bool KWEL_STRING::get_from_data_device(DATA_DEVICE* device)
{
    empty();
    if (!device)
        return false;
    int32_t stored_length = 0;
    if (!device->read_long(&stored_length))
        return false;
    if (stored_length == 0)
        return true;
    if (stored_length < 0 || stored_length == INT32_MAX)
    {
        device->mark_failed();
        return false;
    }
    // The length comes from the file, so it is not trusted with an allocation of its
    // own size: long texts grow chunk by chunk as their bytes actually arrive, and a
    // truncated or corrupt file fails after reading what is there.
    int32_t got = 0;
    while (got < stored_length)
    {
        int32_t chunk = stored_length - got;
        if (chunk > kwel_string_impl::read_chunk_size)
            chunk = kwel_string_impl::read_chunk_size;
        if (!grow_to(got + chunk + 1))
        {
            device->mark_failed();
            empty();
            return false;
        }
        if (!device->check_transfer(device->read(text + got, chunk), chunk))
        {
            empty();
            return false;
        }
        got += chunk;
        text[got] = '\0';
    }
    return true;
}

// ---------------------------------------------------------------- free functions

int32_t compare_no_case(const char* a, const char* b)
{
    if (!a || !b)
        return a == b ? 0 : (a ? 1 : -1);
    for (;; ++a, ++b)
    {
        int x = kwel_string_impl::lower_signed(*a);
        int y = kwel_string_impl::lower_signed(*b);
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

int32_t compare_ignoring_case_n(const char* a, const char* b, int32_t n)
{
    if (!a || !b)
        return a == b ? 0 : (a ? 1 : -1);
    int32_t count = static_cast<int16_t>(n);
    for (int32_t i = 0;; ++i, ++a, ++b)
    {
        int x = kwel_string_impl::lower_signed(*a);
        int y = kwel_string_impl::lower_signed(*b);
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0 || i + 1 >= count)
            return 0;
    }
}

int32_t upper_case_text(char* text)
{
    if (!text)
        return 0;
    for (; *text; ++text)
        *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
    return 0;
}
