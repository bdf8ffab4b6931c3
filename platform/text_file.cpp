#include "platform/text_file.h"
#include "platform/hex_digit.h"

#include "platform/file_stream.h"
#include "platform/folder.h"

#include <cstdarg>
#include <cstring>

namespace text_file_impl
{
constexpr uint16_t BYTE_ORDER_MARK = 0xFEFF;
constexpr uint16_t SWAPPED_BYTE_ORDER_MARK = 0xFFFE;

// Characters the internal form carries in an escape run: those above U+00FF, and the
// two bytes it uses itself (the terminator and the run marker), so that a NUL or a
// 0x01 read from a file stays plain data instead of cutting or opening a run.
bool is_escaped_char(int32_t c)
{
    return c > 0xFF || c == 0 || c == static_cast<unsigned char>(TEXT_ESCAPE_RUN);
}

bool is_high_surrogate(int32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
bool is_low_surrogate(int32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Continuation bytes a UTF-8 lead byte asks for; 0 for a byte that stands alone (ASCII,
// a stray continuation byte, or one that can never begin a sequence).
int utf8_follow_count(uint8_t lead)
{
    if ((lead & 0xE0) == 0xC0)
        return 1;
    if ((lead & 0xF0) == 0xE0)
        return 2;
    if ((lead & 0xF8) == 0xF0)
        return 3;
    return 0;
}

// Decodes one character from bytes[0 .. available). Answers the bytes it takes: the
// whole sequence when it is valid UTF-8 (shortest form, at most U+10FFFF), else 1 with
// the first byte as a Latin-1 character, so text that was never UTF-8 survives.
int decode_utf8(const uint8_t* bytes, int available, int32_t* character)
{
    uint8_t lead = bytes[0];
    *character = lead;
    int follow = utf8_follow_count(lead);
    if (follow == 0 || available < follow + 1)
        return 1;
    static constexpr int32_t least[4] = {0, 0x80, 0x800, 0x10000};
    int32_t value = lead & (0x3F >> follow);
    for (int k = 1; k <= follow; ++k)
    {
        if ((bytes[k] & 0xC0) != 0x80)
            return 1;
        value = (value << 6) | (bytes[k] & 0x3F);
    }
    if (value < least[follow] || value > 0x10FFFF)
        return 1;
    *character = value;
    return follow + 1;
}

// UTF-8 of a character; anything outside 0 .. U+10FFFF goes out as its low seven bits.
int encode_utf8(int32_t c, char* out)
{
    if (c >= 0 && c < 0x80)
    {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c >= 0x80 && c < 0x800)
    {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c >= 0x800 && c < 0x10000)
    {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    if (c >= 0x10000 && c <= 0x10FFFF)
    {
        out[0] = static_cast<char>(0xF0 | (c >> 18));
        out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[3] = static_cast<char>(0x80 | (c & 0x3F));
        return 4;
    }
    out[0] = static_cast<char>(c & 0x7F);
    return 1;
}

// Next character of an internal text with a surrogate pair joined into one character.
int32_t get_next_joined_char(const char*& cursor, bool& in_run)
{
    int32_t c = get_next_internal_char(cursor, in_run);
    if (!is_high_surrogate(c))
        return c;
    const char* ahead = cursor;
    bool ahead_in_run = in_run;
    int32_t low = get_next_internal_char(ahead, ahead_in_run);
    if (!is_low_surrogate(low))
        return c;
    cursor = ahead;
    in_run = ahead_in_run;
    return 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
}

// Writes one escape ",%04X" without going through printf.
void put_escape(char* out, int32_t c)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    out[0] = ',';
    out[1] = digits[(c >> 12) & 0xF];
    out[2] = digits[(c >> 8) & 0xF];
    out[3] = digits[(c >> 4) & 0xF];
    out[4] = digits[c & 0xF];
}
} // namespace text_file_impl

// --- internal text form ---

int32_t get_internal_char_size(int32_t character, bool in_run)
{
    if (character > 0xFFFF)
        return in_run ? 10 : 11;
    if (text_file_impl::is_escaped_char(character))
        return in_run ? 5 : 6;
    return in_run ? 2 : 1;
}

void append_internal_char(std::string& out, int32_t character, bool& in_run)
{
    if (character < 0 || character > 0x10FFFF)
        return;
    if (character > 0xFFFF)
    {
        append_internal_char(out, 0xD800 + ((character - 0x10000) >> 10), in_run);
        append_internal_char(out, 0xDC00 + ((character - 0x10000) & 0x3FF), in_run);
        return;
    }
    if (text_file_impl::is_escaped_char(character))
    {
        if (!in_run)
        {
            out += TEXT_ESCAPE_RUN;
            in_run = true;
        }
        char escape[5];
        text_file_impl::put_escape(escape, character);
        out.append(escape, 5);
        return;
    }
    if (in_run)
    {
        out += TEXT_ESCAPE_RUN;
        in_run = false;
    }
    out += static_cast<char>(character);
}

int32_t get_next_internal_char(const char*& cursor, bool& in_run)
{
    for (;;)
    {
        unsigned char b = static_cast<unsigned char>(*cursor);
        if (b == 0)
            return -1;
        if (b == static_cast<unsigned char>(TEXT_ESCAPE_RUN))
        {
            in_run = !in_run;
            ++cursor;
            continue;
        }
        if (!in_run)
        {
            ++cursor;
            return b;
        }
        if (hex_digit_value(b) < 0)
        {
            // The separating commas, and anything else that is not a digit.
            ++cursor;
            continue;
        }
        int32_t value = 0;
        int digits = 0;
        while (digits < 4)
        {
            int h = hex_digit_value(static_cast<unsigned char>(*cursor));
            if (h < 0)
                break;
            value = value * 16 + h;
            ++cursor;
            ++digits;
        }
        if (digits == 4)
            return value;
        // A short escape carries no character; the byte that ended it is looked at anew.
    }
}

std::string convert_utf8_to_internal(const char* source, int32_t length)
{
    std::string out;
    if (source == nullptr)
        return out;
    size_t n = length < 0 ? std::strlen(source) : static_cast<size_t>(length);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(source);
    out.reserve(n);
    bool in_run = false;
    size_t i = 0;
    while (i < n)
    {
        // Outside an escape run, plain ASCII (all but NUL and the run mark) is its own
        // internal form: whole runs of it are copied at once, since pages are mostly that.
        if (!in_run)
        {
            size_t j = i;
            while (j < n && bytes[j] < 0x80 && bytes[j] > static_cast<uint8_t>(TEXT_ESCAPE_RUN))
                ++j;
            if (j > i)
            {
                out.append(source + i, j - i);
                i = j;
                continue;
            }
        }
        int32_t c;
        int available = static_cast<int>(n - i < 4 ? n - i : 4);
        i += text_file_impl::decode_utf8(bytes + i, available, &c);
        append_internal_char(out, c, in_run);
    }
    return out;
}

std::string convert_internal_to_utf8(const char* text)
{
    std::string out;
    if (text == nullptr)
        return out;
    bool in_run = false;
    char bytes[4];
    for (int32_t c; (c = text_file_impl::get_next_joined_char(text, in_run)) >= 0;)
        out.append(bytes, text_file_impl::encode_utf8(c, bytes));
    return out;
}

std::string convert_utf16_to_internal(const uint16_t* units, int32_t count)
{
    std::string out;
    bool in_run = false;
    for (int32_t i = 0; units != nullptr && i < count; ++i)
        append_internal_char(out, units[i], in_run);
    return out;
}

std::u16string convert_internal_to_utf16(const char* text)
{
    std::u16string out;
    if (text == nullptr)
        return out;
    bool in_run = false;
    for (int32_t c; (c = get_next_internal_char(text, in_run)) >= 0;)
        out += static_cast<char16_t>(c);
    return out;
}

void cut_internal_text(char* text, int32_t max_bytes)
{
    if (text == nullptr || max_bytes < 0)
        return;
    int32_t length = static_cast<int32_t>(std::strlen(text));
    if (length <= max_bytes)
        return;
    int32_t position = 0;
    int32_t last_whole = 0;
    bool in_run = false;
    while (position < max_bytes)
    {
        char b = text[position];
        if (b == TEXT_ESCAPE_RUN)
        {
            in_run = !in_run;
            last_whole = ++position;
            continue;
        }
        if (!in_run || hex_digit_value(static_cast<unsigned char>(b)) < 0)
        {
            // A plain character, or a separator inside a run: an escape begins after it.
            last_whole = ++position;
            if (in_run && b == ',')
                last_whole = position - 1;
            continue;
        }
        // Four digits make one character; stop before an escape that would not fit.
        if (position + 4 > max_bytes)
            break;
        position += 4;
        last_whole = position;
    }
    text[last_whole] = '\0';
}

// --- TEXT_FILE ---

TEXT_FILE::TEXT_FILE() = default;

TEXT_FILE::~TEXT_FILE() = default;

bool TEXT_FILE::open(const FOLDER& folder, const char* name, int32_t open_mode, bool want_utf16)
{
    if (name == nullptr || *name == '\0' || open_mode < 0 || open_mode > 2 || file != nullptr)
        return false;

    utf16 = false;
    swap = false;
    eol = 0;
    write_failed = false;
    line_complete = true;
    pushed_count = 0;
    pending_count = 0;

    FILE* stream = nullptr;
    if (open_mode == 1)
    {
        stream = folder.open_file(name, want_utf16 ? "wb" : "w");
        if (stream == nullptr)
            return false;
        if (want_utf16)
        {
            uint16_t mark = text_file_impl::BYTE_ORDER_MARK;
            if (std::fwrite(&mark, 2, 1, stream) != 1)
            {
                close_file_stream(stream);
                return false;
            }
            utf16 = true;
        }
    }
    else if (open_mode == 2)
    {
        stream = folder.open_file(name, "r+b");
        if (stream == nullptr)
            return false;
        uint16_t mark = 0;
        size_t got = std::fread(&mark, 1, 2, stream);
        if (got == 2 && mark == text_file_impl::BYTE_ORDER_MARK)
        {
            utf16 = true;
            if (std::fseek(stream, 0, SEEK_END) != 0)
            {
                close_file_stream(stream);
                return false;
            }
        }
        else if (got == 2 && mark == text_file_impl::SWAPPED_BYTE_ORDER_MARK)
        {
            // Appending in the other byte order would mix two orders in one file.
            close_file_stream(stream);
            return false;
        }
        else if (got == 0 && want_utf16)
        {
            uint16_t own_mark = text_file_impl::BYTE_ORDER_MARK;
            if (std::fseek(stream, 0, SEEK_SET) != 0 || std::fwrite(&own_mark, 2, 1, stream) != 1)
            {
                close_file_stream(stream);
                return false;
            }
            utf16 = true;
        }
        else
        {
            close_file_stream(stream);
            stream = folder.open_file(name, "a+");
            if (stream == nullptr)
                return false;
        }
    }
    else
    {
        stream = folder.open_file(name, "rb");
        if (stream == nullptr)
            return false;
        uint8_t head[3] = {};
        size_t got = std::fread(head, 1, 3, stream);
        uint16_t mark = 0;
        std::memcpy(&mark, head, 2);
        long start = 0;
        if (got >= 2 &&
            (mark == text_file_impl::BYTE_ORDER_MARK || mark == text_file_impl::SWAPPED_BYTE_ORDER_MARK))
        {
            utf16 = true;
            swap = mark == text_file_impl::SWAPPED_BYTE_ORDER_MARK;
            start = 2;
        }
        else if (got == 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF)
        {
            // The UTF-8 signature some editors put first is no part of the text.
            start = 3;
        }
        if (std::fseek(stream, start, SEEK_SET) != 0)
        {
            close_file_stream(stream);
            return false;
        }
    }

    file = stream;
    mode = open_mode;
    return true;
}

bool TEXT_FILE::close()
{
    if (file == nullptr)
        return true;
    bool ok = !write_failed;
    if (mode != 0 && std::fflush(file) != 0)
        ok = false;
    if (close_file_stream(file) != 0 && mode != 0)
        ok = false;
    file = nullptr;
    pushed_count = 0;
    pending_count = 0;
    return ok;
}

int32_t TEXT_FILE::get_raw_byte()
{
    if (pushed_count > 0)
    {
        int32_t b = pushed_bytes[0];
        --pushed_count;
        std::memmove(pushed_bytes, pushed_bytes + 1, static_cast<size_t>(pushed_count));
        return b;
    }
    // A text file belongs to one reader: the stream's lock on every byte is pure cost
    // (a report run reads hundreds of megabytes of game logs this way).
    int c = getc_unlocked(file);
    return c == EOF ? -1 : c;
}

int32_t TEXT_FILE::get_code_point()
{
    if (file == nullptr)
        return -1;
    int32_t lead = get_raw_byte();
    if (lead < 0x80 || !utf8)
        return lead;
    int follow = text_file_impl::utf8_follow_count(static_cast<uint8_t>(lead));
    if (follow == 0)
        return lead;
    uint8_t bytes[4] = {static_cast<uint8_t>(lead)};
    int have = 1;
    while (have <= follow)
    {
        int32_t b = get_raw_byte();
        if (b < 0)
            break;
        bytes[have++] = static_cast<uint8_t>(b);
        if ((b & 0xC0) != 0x80)
            break;
    }
    int32_t character;
    int used = text_file_impl::decode_utf8(bytes, have, &character);
    if (used < have)
    {
        // Not UTF-8 after all: the lead byte stands for itself and the bytes read after
        // it are read again as characters of their own.
        int back = have - used;
        std::memmove(pushed_bytes + back, pushed_bytes, static_cast<size_t>(pushed_count));
        std::memcpy(pushed_bytes, bytes + used, static_cast<size_t>(back));
        pushed_count = static_cast<int8_t>(pushed_count + back);
    }
    return character;
}

int32_t TEXT_FILE::get_file_char()
{
    if (pending_count > 0)
    {
        int32_t c = pending[0];
        pending[0] = pending[1];
        --pending_count;
        return c;
    }
    int32_t c;
    if (utf16)
    {
        // The end is seen on the bytes themselves, before any reversal.
        int32_t b0 = get_raw_byte();
        if (b0 < 0)
            return -1;
        int32_t b1 = get_raw_byte();
        if (b1 < 0)
            return -1;
        uint8_t raw[2] = {static_cast<uint8_t>(b0), static_cast<uint8_t>(b1)};
        uint16_t unit;
        std::memcpy(&unit, raw, 2);
        if (swap)
            unit = static_cast<uint16_t>((unit >> 8) | (unit << 8));
        c = unit;
    }
    else
    {
        c = get_code_point();
    }
    if (c > 0xFFFF)
    {
        // The internal form holds four digits per escape: the character travels as its
        // surrogate pair, which the writers join up again.
        pending[0] = 0xDC00 + ((c - 0x10000) & 0x3FF);
        pending_count = 1;
        c = 0xD800 + ((c - 0x10000) >> 10);
    }
    return c;
}

bool TEXT_FILE::read_line(char* buffer)
{
    if (file == nullptr || mode != 0 || buffer == nullptr || line_limit < 2)
        return false;
    const int32_t room = line_limit - 1;
    int32_t i = 0;
    bool in_run = false;
    line_complete = false;
    for (;;)
    {
        // Printable ASCII outside an escape run is stored as it is read: the bulk of every
        // data file takes this road without decoding each byte as a character. It stops a
        // byte short of the room, so the end-of-room handling below stays the only one.
        if (!in_run && !utf16 && pushed_count == 0 && pending_count == 0)
            while (i + 1 < room)
            {
                const int b = getc_unlocked(file);
                if (b >= 0x20 && b < 0x7F)
                {
                    buffer[i++] = static_cast<char>(b);
                    continue;
                }
                if (b != EOF)
                {
                    pushed_bytes[0] = static_cast<uint8_t>(b);
                    pushed_count = 1;
                }
                break;
            }
        int32_t c = get_file_char();
        if (c < 0)
        {
            buffer[i] = '\0';
            line_complete = true;
            return i > 0;
        }
        if (c == 13 || c == 10)
        {
            if (eol == 0)
                eol = c;
            if (c == eol)
            {
                buffer[i] = '\0';
                line_complete = true;
                return true;
            }
            continue;
        }
        int32_t need = get_internal_char_size(c, in_run);
        if (i + need > room)
        {
            // The character opens the next piece rather than being lost.
            std::memmove(pending + 1, pending, sizeof(pending[0]) * static_cast<size_t>(pending_count));
            pending[0] = c;
            ++pending_count;
            buffer[i] = '\0';
            return true;
        }
        if (text_file_impl::is_escaped_char(c))
        {
            if (!in_run)
            {
                buffer[i++] = TEXT_ESCAPE_RUN;
                in_run = true;
            }
            text_file_impl::put_escape(buffer + i, c);
            i += 5;
        }
        else
        {
            if (in_run)
            {
                buffer[i++] = TEXT_ESCAPE_RUN;
                in_run = false;
            }
            buffer[i++] = static_cast<char>(c);
        }
        if (i >= room)
        {
            buffer[i] = '\0';
            // A line that exactly fills the buffer is still one line: take its end now.
            for (;;)
            {
                int32_t next = get_file_char();
                if (next < 0)
                {
                    line_complete = true;
                    break;
                }
                if (next == 13 || next == 10)
                {
                    if (eol == 0)
                        eol = next;
                    if (next == eol)
                    {
                        line_complete = true;
                        break;
                    }
                    continue;
                }
                std::memmove(pending + 1, pending, sizeof(pending[0]) * static_cast<size_t>(pending_count));
                pending[0] = next;
                ++pending_count;
                break;
            }
            return true;
        }
    }
}

bool TEXT_FILE::read_char(char& out)
{
    if (file == nullptr || mode != 0)
        return false;
    for (;;)
    {
        int32_t c = get_file_char();
        if (c < 0)
            return false;
        if (c == 13 || c == 10)
        {
            if (eol == 0)
                eol = c;
            if (c != eol)
                continue;
            out = '\n';
            return true;
        }
        out = static_cast<char>(c & 0xFF);
        return true;
    }
}

bool TEXT_FILE::put_bytes(const void* bytes, size_t count)
{
    if (count == 0)
        return !write_failed;
    if (std::fwrite(bytes, 1, count, file) != count)
    {
        write_failed = true;
        return false;
    }
    return true;
}

bool TEXT_FILE::put_unit(uint16_t unit)
{
    return put_bytes(&unit, 2);
}

bool TEXT_FILE::put_code_point(int32_t character)
{
    if (file == nullptr || mode == 0)
        return false;
    if (!utf8)
    {
        char byte = static_cast<char>(character & 0xFF);
        return put_bytes(&byte, 1);
    }
    char bytes[4];
    return put_bytes(bytes, static_cast<size_t>(text_file_impl::encode_utf8(character, bytes)));
}

bool TEXT_FILE::write_text(const char* text)
{
    if (file == nullptr || text == nullptr || mode == 0)
        return false;
    // Encoded into one block so that the stream sees a single write per text.
    char local[1024];
    std::string heap;
    char* out = local;
    size_t used = 0;
    size_t capacity = sizeof(local);
    bool in_run = false;
    for (int32_t c; (c = utf16 ? get_next_internal_char(text, in_run)
                               : text_file_impl::get_next_joined_char(text, in_run)) >= 0;)
    {
        if (capacity - used < 4)
        {
            if (out == local)
                heap.assign(local, used);
            heap.resize(capacity * 2);
            capacity = heap.size();
            out = heap.data();
        }
        if (utf16)
        {
            uint16_t unit = static_cast<uint16_t>(c);
            std::memcpy(out + used, &unit, 2);
            used += 2;
        }
        else if (utf8)
        {
            used += static_cast<size_t>(text_file_impl::encode_utf8(c, out + used));
        }
        else
        {
            out[used++] = static_cast<char>(c & 0xFF);
        }
    }
    return put_bytes(out, used);
}

bool TEXT_FILE::write_char(uint8_t character)
{
    if (file == nullptr || mode == 0)
        return false;
    if (utf16)
        return put_unit(character);
    return put_code_point(character);
}

void TEXT_FILE::printf(const char* format, ...)
{
    if (file == nullptr || format == nullptr || mode == 0)
        return;
    char text[1023];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    write_text(text);
}

TEXT_FILE* open_text_file(const FOLDER& folder, const char* name, int32_t mode, bool utf16)
{
    TEXT_FILE* file = new TEXT_FILE;
    if (!file->open(folder, name, mode, utf16))
    {
        delete file;
        return nullptr;
    }
    return file;
}

bool close_text_file(TEXT_FILE*& file)
{
    if (file == nullptr)
        return true;
    bool ok = file->close();
    delete file;
    file = nullptr;
    return ok;
}

TEXT_FILE* FOLDER::open_text_file(const char* name, int32_t mode, bool utf16) const
{
    return ::open_text_file(*this, name, mode, utf16);
}

bool FOLDER::open_text_file_into(const char* name, int32_t mode, bool utf16, TEXT_FILE* file) const
{
    return file != nullptr && file->open(*this, name, mode, utf16);
}
