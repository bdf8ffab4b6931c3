#include "text/templates_engine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__linux__)
#include <link.h>
#endif

#include "platform/app_hooks.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/text_file.h"
#include "text/text_settings.h"
#include "util/file_operations.h"
#include "util/log_file.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/tagged_text.h"

namespace templates_engine_impl
{
// Names whose missing file was reported in this run, lower-cased: a report page asks
// for the same template thousands of times, also with the cache switched off.
std::set<std::string>& reported_missing()
{
    static std::set<std::string> names;
    return names;
}

bool is_white_space(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string lower_case(const char* text)
{
    std::string s(text ? text : "");
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A join copies values and segments of up to this many bytes as one fixed move.
constexpr int32_t SHORT_COPY = 16;

// What a value, a template's texts or a joined text are known to be, as bits that a
// page's parts AND together: plain ASCII (the same bytes in UTF-8), and plain ASCII
// holding no page control either (see is_page_control below). A page known to be both
// goes out as it was joined, without a look at its bytes: every part's bytes were
// looked at where they were copied or cut anyway. The engine's value_plain,
// template_plain and work_plain hold these bits (a 1 there is plain, not known clean).
constexpr uint8_t TEXT_PLAIN = 1;
constexpr uint8_t TEXT_CLEAN = 2;
constexpr uint8_t TEXT_PLAIN_AND_CLEAN = TEXT_PLAIN | TEXT_CLEAN;

// Keeps value i's buffer at least length + 1 bytes, growing it to exactly that (at
// least SHORT_COPY, so a short value is joined by one fixed move).
bool ensure_capacity(char*& buffer, int32_t& capacity, int32_t needed)
{
    if (buffer && capacity >= needed)
        return true;
    if (needed < SHORT_COPY)
        needed = SHORT_COPY;
    char* grown = static_cast<char*>(std::realloc(buffer, static_cast<size_t>(needed)));
    if (!grown)
        return false;
    buffer = grown;
    capacity = needed;
    return true;
}

// Whether a text in the internal form is plain ASCII, the same bytes in UTF-8.
bool is_plain_ascii(const char* text, int32_t length)
{
    // One pass without an early exit, which the compiler turns into wide steps.
    unsigned char high = 0;
    unsigned char runs = 0;
    for (int32_t i = 0; i < length; ++i)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        high |= c & 0x80;
        runs |= c == static_cast<unsigned char>(TEXT_ESCAPE_RUN) ? 1 : 0;
    }
    return high == 0 && runs == 0;
}

// The texts the last few joins made: a page often passes one engine's joined text on as
// a value of another, whose length and plainness are then known without a look at its
// bytes. An engine's entry changes only when it joins again, the only time its text
// changes, and goes with the engine.
struct JOINED_TEXT
{
    const TEMPLATES_ENGINE* engine = nullptr;
    const char* text = nullptr;
    int32_t length = 0;
    uint8_t plain = 0;
};
constexpr int32_t JOINED_TEXTS_KEPT = 4;
JOINED_TEXT joined_texts[JOINED_TEXTS_KEPT];
int32_t next_joined_text = 0;

void remember_joined_text(const TEMPLATES_ENGINE* engine, const char* text, int32_t length, uint8_t plain)
{
    JOINED_TEXT* entry = nullptr;
    for (JOINED_TEXT& kept : joined_texts)
        if (kept.engine == engine)
            entry = &kept;
    if (entry == nullptr)
    {
        entry = &joined_texts[next_joined_text];
        next_joined_text = (next_joined_text + 1) % JOINED_TEXTS_KEPT;
    }
    *entry = {engine, text, length, plain};
}

void forget_joined_text(const TEMPLATES_ENGINE* engine)
{
    for (JOINED_TEXT& kept : joined_texts)
        if (kept.engine == engine)
            kept = JOINED_TEXT();
}

// The top bit of each byte of a word that is from 0x80 or an escape-run byte, none for a
// plain word (is_plain_ascii's test, eight bytes at a time).
inline uint64_t impure_bytes(uint64_t word)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t tops = 0x8080808080808080ull;
    const uint64_t runs = word ^ (ones * static_cast<unsigned char>(TEXT_ESCAPE_RUN));
    return (word | ((runs - ones) & ~runs)) & tops;
}

// The top bit of each byte of a word that is not from a blank up to but not the
// rub-out, none for a word of such bytes alone (no character from 0x80, no escape run, no
// control character, tabs and line ends included). With one added, such a byte is from
// 0x21 to 0x7F and no other is below 0x80 (a byte from 0x80 may carry into the next: it
// is found all the same); a byte then below 0x21 borrows, and one from 0x80 has its top
// bit. A borrow reaches only bytes above one that is found.
inline uint64_t unclean_bytes(uint64_t word)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t tops = 0x8080808080808080ull;
    const uint64_t raised = word + ones;
    return ((raised - ones * 0x21u) | raised) & tops;
}

// What a word of text bytes is (TEXT_PLAIN, TEXT_CLEAN): the test of clean bytes alone
// answers for nearly every value; plainness is asked apart only of the others.
inline uint8_t word_state(uint64_t word)
{
    if (unclean_bytes(word) == 0) [[likely]]
        return TEXT_PLAIN_AND_CLEAN;
    return impure_bytes(word) == 0 ? TEXT_PLAIN : 0;
}

// Copies length (0 to 16) bytes and answers what they are (TEXT_PLAIN, TEXT_CLEAN),
// tested in the registers the bytes pass through: a test of the copy read back at once
// waits for its stores to land. The two loads of each size overlap, so that between
// them they hold every byte of the text and none past it.
inline uint8_t copy_short_plain(char* out, const char* in, int32_t length)
{
    if (length >= 8)
    {
        uint64_t head;
        uint64_t tail;
        std::memcpy(&head, in, sizeof head);
        std::memcpy(&tail, in + length - 8, sizeof tail);
        std::memcpy(out, &head, sizeof head);
        std::memcpy(out + length - 8, &tail, sizeof tail);
        if ((unclean_bytes(head) | unclean_bytes(tail)) == 0) [[likely]]
            return TEXT_PLAIN_AND_CLEAN;
        return (impure_bytes(head) | impure_bytes(tail)) == 0 ? TEXT_PLAIN : 0;
    }
    if (length >= 4)
    {
        uint32_t head;
        uint32_t tail;
        std::memcpy(&head, in, sizeof head);
        std::memcpy(&tail, in + length - 4, sizeof tail);
        std::memcpy(out, &head, sizeof head);
        std::memcpy(out + length - 4, &tail, sizeof tail);
        return word_state(head | static_cast<uint64_t>(tail) << 32);
    }
    if (length <= 0)
        return TEXT_PLAIN_AND_CLEAN;
    const auto first = static_cast<unsigned char>(in[0]);
    const auto middle = static_cast<unsigned char>(in[length / 2]);
    const auto last = static_cast<unsigned char>(in[length - 1]);
    out[0] = static_cast<char>(first);
    out[length / 2] = static_cast<char>(middle);
    out[length - 1] = static_cast<char>(last);
    // The word's other bytes are blanks, which are plain and clean.
    return word_state(0x2020202020000000ull | first | static_cast<uint64_t>(middle) << 8 |
                      static_cast<uint64_t>(last) << 16);
}

// Copies length (at least 16) bytes and answers what they are (TEXT_PLAIN, TEXT_CLEAN),
// in one pass: the long values are the tables of a page, which a copy and a second look
// at them would each read from afar.
inline uint8_t copy_long_plain(char* out, const char* in, int32_t length)
{
#if defined(__SSE2__)
    // As in copy_clean below: with one added, a clean byte is above a blank as a signed
    // byte, and no other is. A clean value is plain; only another one (a character from
    // 0x80, an escape run, a control character or a line end) is looked at again.
    const __m128i one = _mm_set1_epi8(1);
    const __m128i blank = _mm_set1_epi8(0x20);
    __m128i clean = _mm_set1_epi8(-1);
    auto take = [&](int32_t at)
    {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), block);
        clean = _mm_and_si128(clean, _mm_cmpgt_epi8(_mm_add_epi8(block, one), blank));
    };
    int32_t at = 0;
    for (; at + 16 <= length; at += 16)
        take(at);
    // The last bytes as the block that ends with them (it overlaps the one before).
    if (at < length)
        take(length - 16);
    if (_mm_movemask_epi8(clean) == 0xFFFF) [[likely]]
        return TEXT_PLAIN_AND_CLEAN;
    return is_plain_ascii(in, length) ? TEXT_PLAIN : 0;
#else
    std::memcpy(out, in, static_cast<size_t>(length));
    if (!is_plain_ascii(in, length))
        return 0;
    for (int32_t i = 0; i < length; ++i)
        if (static_cast<unsigned char>(in[i]) < 0x20 || static_cast<unsigned char>(in[i]) == 0x7F)
            return TEXT_PLAIN;
    return TEXT_PLAIN_AND_CLEAN;
#endif
}

// Copies length bytes of a text whose buffer may end with them: up to 16 by two loads
// that overlap (no call of memcpy for the few bytes of most values), more by memcpy.
// Answers the end of the copy.
inline char* copy_exact(char* out, const char* in, int32_t length)
{
    // Most values of a table row are a digit or two: their case is asked first.
    if (length < 4)
    {
        if (length > 0)
        {
            const char first = in[0];
            const char middle = in[length / 2];
            const char last = in[length - 1];
            out[0] = first;
            out[length / 2] = middle;
            out[length - 1] = last;
        }
        return out + length;
    }
    if (length > 16)
    {
        std::memcpy(out, in, static_cast<size_t>(length));
        return out + length;
    }
    if (length >= 8)
    {
        uint64_t head;
        uint64_t tail;
        std::memcpy(&head, in, sizeof head);
        std::memcpy(&tail, in + length - 8, sizeof tail);
        std::memcpy(out, &head, sizeof head);
        std::memcpy(out + length - 8, &tail, sizeof tail);
    }
    else
    {
        uint32_t head;
        uint32_t tail;
        std::memcpy(&head, in, sizeof head);
        std::memcpy(&tail, in + length - 4, sizeof tail);
        std::memcpy(out, &head, sizeof head);
        std::memcpy(out + length - 4, &tail, sizeof tail);
    }
    return out + length;
}

// Copies length bytes and answers whether every one is plain ASCII from a blank up to
// but not the rub-out: no character from 0x80, no escape run, no control character (tabs
// and line ends included). A page of such bytes goes out as it is joined; any other is
// looked at again byte by byte.
inline bool copy_clean(char* out, const char* in, int32_t length)
{
#if defined(__SSE2__)
    if (length >= 16)
    {
        // With one added, a byte from a blank up to but not the rub-out is above a blank
        // as a signed byte, and no other is (those below a blank stay at most a blank,
        // the rub-out and those from 0x80 turn negative or zero).
        const __m128i one = _mm_set1_epi8(1);
        const __m128i blank = _mm_set1_epi8(0x20);
        __m128i clean = _mm_set1_epi8(-1);
        auto take = [&](int32_t at)
        {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), block);
            clean = _mm_and_si128(clean, _mm_cmpgt_epi8(_mm_add_epi8(block, one), blank));
        };
        int32_t at = 0;
        // A box score's sections are some twenty thousand bytes: four blocks a step.
        for (; at + 64 <= length; at += 64)
        {
            take(at);
            take(at + 16);
            take(at + 32);
            take(at + 48);
        }
        for (; at + 16 <= length; at += 16)
            take(at);
        // The last bytes as the block that ends with them (it overlaps the one before).
        if (at < length)
            take(length - 16);
        return _mm_movemask_epi8(clean) == 0xFFFF;
    }
#endif
    unsigned char unclean = 0;
    for (int32_t i = 0; i < length; ++i)
    {
        const auto c = static_cast<unsigned char>(in[i]);
        out[i] = static_cast<char>(c);
        unclean |= c < 0x20 || c >= 0x7F ? 1 : 0;
    }
    return unclean == 0;
}

// Whether every byte is plain ASCII from a blank up to but not the rub-out, as copy_clean
// answers it, without a copy.
bool holds_only_clean_bytes(const char* text, int32_t length)
{
    int32_t at = 0;
#if defined(__SSE2__)
    const __m128i one = _mm_set1_epi8(1);
    const __m128i blank = _mm_set1_epi8(0x20);
    __m128i clean = _mm_set1_epi8(-1);
    for (; at + 16 <= length; at += 16)
    {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        clean = _mm_and_si128(clean, _mm_cmpgt_epi8(_mm_add_epi8(block, one), blank));
    }
    if (_mm_movemask_epi8(clean) != 0xFFFF)
        return false;
#endif
    unsigned char unclean = 0;
    for (; at < length; ++at)
    {
        const auto c = static_cast<unsigned char>(text[at]);
        unclean |= c < 0x20 || c >= 0x7F ? 1 : 0;
    }
    return unclean == 0;
}

// Whether a text is one of the last joins' and what it was found to be.
bool find_joined_text(const char* text, int32_t length, uint8_t* plain)
{
    for (const JOINED_TEXT& kept : joined_texts)
        if (kept.text == text && kept.engine != nullptr && kept.length == length)
        {
            *plain = kept.plain;
            return true;
        }
    return false;
}

// The program's read-only segments, where its literals lie: a text there never changes,
// so a name passed from there is known by its address alone.
struct READ_ONLY_SPANS
{
    static constexpr int32_t MOST = 8;
    uintptr_t begin[MOST] = {};
    uintptr_t end[MOST] = {};
    int32_t count = 0;

    READ_ONLY_SPANS()
    {
#if defined(__linux__)
        // The first object dl_iterate_phdr reports is the program itself.
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* data)
            {
                auto* spans = static_cast<READ_ONLY_SPANS*>(data);
                for (int32_t i = 0; i < info->dlpi_phnum && spans->count < MOST; ++i)
                {
                    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0)
                        continue;
                    spans->begin[spans->count] = info->dlpi_addr + segment.p_vaddr;
                    spans->end[spans->count] = info->dlpi_addr + segment.p_vaddr + segment.p_memsz;
                    ++spans->count;
                }
                return 1;
            },
            this);
#endif
    }
    bool hold(const char* text) const
    {
        const auto address = reinterpret_cast<uintptr_t>(text);
        for (int32_t i = 0; i < count; ++i)
            if (address >= begin[i] && address < end[i])
                return true;
        return false;
    }
};
const READ_ONLY_SPANS read_only_spans;

// A name's hash as set_value matches names: ASCII letters folded to lower case, every
// other byte as it is.
uint32_t hash_folded_name(const char* name, size_t* length)
{
    uint32_t hash = 2166136261u;
    const char* c = name;
    for (; *c; ++c)
    {
        const auto b = static_cast<unsigned char>(*c);
        hash = (hash ^ (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b)) * 16777619u;
    }
    *length = static_cast<size_t>(c - name);
    return hash;
}

// Joins length bytes at out from a part whose buffer holds MOVE bytes. Most values and
// segments are a few bytes long: where the page's buffer holds MOVE bytes from there
// too, they go as one fixed move (the bytes past length are written over by what
// follows), not a call of memcpy.
template <int32_t MOVE>
inline char* move_part(char* out, const char* out_end, const char* part, int32_t length)
{
    if (length <= MOVE && out_end - out >= MOVE)
        std::memcpy(out, part, MOVE);
    else
        std::memcpy(out, part, static_cast<size_t>(length));
    return out + length;
}

// The same from a part whose buffer may end sooner, at source_end.
template <int32_t MOVE>
inline char* join_bytes(char* out, const char* out_end, const char* source, const char* source_end,
                        int32_t length)
{
    if (source_end - source >= MOVE)
        return move_part<MOVE>(out, out_end, source, length);
    std::memcpy(out, source, static_cast<size_t>(length));
    return out + length;
}

// Segments are the template's own text, kept with this many bytes to spare after it,
// so every segment up to this long is joined by one fixed move.
constexpr int32_t SEGMENT_MOVE = 32;

// A control character other than the white space of a page (tab, line feed, form feed,
// carriage return): HTML cannot hold one, and its readers refuse the page. Names and
// texts from exchanged files may carry them.
bool is_page_control(unsigned char c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r') || c == 0x7F;
}

bool holds_page_controls(const char* text, size_t length)
{
    size_t i = 0;
#if defined(__SSE2__)
    // Every byte of every page is looked at: sixteen at a time and more (the compiler's
    // own wide steps for the test below work on four).
    const __m128i below_blank = _mm_set1_epi8(0x1F);
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i line_feed = _mm_set1_epi8('\n');
    const __m128i form_feed = _mm_set1_epi8('\f');
    const __m128i carriage_return = _mm_set1_epi8('\r');
    const __m128i rub_out = _mm_set1_epi8(0x7F);
    // A byte below a blank or a rub-out; of those, the blanks that stay are looked for
    // only where one was found: a box score holds no byte below a blank at all, and
    // most pages few, so four steps at a time are passed on one test.
    const auto suspect = [&](size_t at) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        return _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(block, below_blank), block), _mm_cmpeq_epi8(block, rub_out));
    };
    const auto holds_control = [&](size_t at) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const __m128i white = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, tab), _mm_cmpeq_epi8(block, line_feed)),
                                           _mm_or_si128(_mm_cmpeq_epi8(block, form_feed),
                                                        _mm_cmpeq_epi8(block, carriage_return)));
        return _mm_movemask_epi8(_mm_andnot_si128(white, suspect(at))) != 0;
    };
    for (; i + 64 <= length; i += 64)
    {
        const __m128i any = _mm_or_si128(_mm_or_si128(suspect(i), suspect(i + 16)),
                                         _mm_or_si128(suspect(i + 32), suspect(i + 48)));
        if (_mm_movemask_epi8(any) == 0) [[likely]]
            continue;
        if (holds_control(i) || holds_control(i + 16) || holds_control(i + 32) || holds_control(i + 48))
            return true;
    }
    for (; i + 16 <= length; i += 16)
        if (holds_control(i))
            return true;
#endif
    unsigned char rest = 0;
    for (; i < length; ++i)
        rest |= is_page_control(static_cast<unsigned char>(text[i])) ? 1 : 0;
    return rest != 0;
}

// The UTF-8 of a page with each control character, C1 ones (U+0080 to U+009F)
// included, made a blank: a browser shows them as nothing, and a blank keeps the words
// around them apart. In place, since a plain page may be joined straight into its file.
void blank_page_controls(char* text, size_t length)
{
    for (size_t i = 0; i < length; ++i)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        if (is_page_control(c))
            text[i] = ' ';
        else if (c == 0xC2 && i + 1 < length && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                 static_cast<unsigned char>(text[i + 1]) <= 0x9F)
        {
            text[i] = ' ';
            text[i + 1] = ' ';
            ++i;
        }
    }
}

// A joined page as it goes out: its own bytes where they are plain ASCII without a page
// control (state: what its parts are known to be, TEXT_PLAIN and TEXT_CLEAN), else a copy
// in *held, in UTF-8 where it was not plain, with its control characters blanked.
std::string_view finished_page(const char* text, size_t size, uint8_t state, std::string* held)
{
    if (state == TEXT_PLAIN_AND_CLEAN)
        return std::string_view(text, size);
    if ((state & TEXT_PLAIN) != 0 || is_plain_ascii(text, static_cast<int32_t>(size)))
    {
        if (!holds_page_controls(text, size))
            return std::string_view(text, size);
        held->assign(text, size);
    }
    else
        *held = convert_internal_to_utf8(std::string(text, size).c_str());
    blank_page_controls(held->data(), held->size());
    return *held;
}

bool write_bytes(DATA_FILE* file, const char* bytes, size_t size)
{
    return file->write(bytes, static_cast<int32_t>(size)) == static_cast<int32_t>(size);
}

// Pages are text files: the engine works in the internal text form and writes UTF-8,
// which is what their heads declare.
// state: what the text is known to be (TEXT_PLAIN, TEXT_CLEAN).
bool write_all(DATA_FILE* file, const char* text, int32_t length, uint8_t state)
{
    if (length <= 0)
        return true;
    std::string held;
    const std::string_view page = finished_page(text, static_cast<size_t>(length), state, &held);
    return write_bytes(file, page.data(), page.size());
}

// Template files are text files on disk, UTF-8 (bytes that do not decode read as
// Latin-1): into the internal form, in place when they are plain ASCII.
void convert_template_text(char*& text, int32_t& size, int32_t length)
{
    if (is_plain_ascii(text, length))
        return;
    const std::string internal = convert_utf8_to_internal(text, length);
    auto* converted = static_cast<char*>(std::malloc(internal.size() + 1));
    if (converted == nullptr)
        return;
    std::memcpy(converted, internal.c_str(), internal.size() + 1);
    std::free(text);
    text = converted;
    size = static_cast<int32_t>(internal.size()) + 1;
}
}  // namespace templates_engine_impl

int32_t compress_template_text(const char* source, int32_t length, char* destination)
{
    using templates_engine_impl::is_white_space;
    if (length <= 0)
    {
        destination[0] = '\0';
        return 0;
    }
    int32_t out = 0;
    destination[out++] = source[0];
    int32_t i = 1;
    while (i < length)
    {
        const unsigned char c = static_cast<unsigned char>(source[i]);
        if (!is_white_space(c))
        {
            destination[out++] = source[i++];
            continue;
        }
        int32_t end = i;
        while (end < length && is_white_space(static_cast<unsigned char>(source[end])))
            ++end;
        // White space between two tags goes; every other run becomes one blank.
        const bool between_tags = source[i - 1] == '>' && end < length && source[end] == '<';
        if (!between_tags)
            destination[out++] = ' ';
        i = end;
    }
    while (out > 2 && is_white_space(static_cast<unsigned char>(destination[out - 1])) &&
           is_white_space(static_cast<unsigned char>(destination[out - 2])))
        --out;
    destination[out] = '\0';
    return out;
}

void reset_missing_template_reports()
{
    templates_engine_impl::reported_missing().clear();
}

char* get_html_colour_string(const COLOUR* colour, char* buffer)
{
    std::snprintf(buffer, 8, "#%06lX", static_cast<unsigned long>(*colour & 0xFFFFFFu));
    return buffer;
}

TEMPLATES_ENGINE::TEMPLATES_ENGINE()
{
    reset_folders();
    // An empty value counts as plain and clean (see get_joined_length).
    std::memset(value_plain, templates_engine_impl::TEXT_PLAIN_AND_CLEAN, sizeof value_plain);
    work_buffer = static_cast<char*>(std::malloc(TEMPLATE_WORK_BUFFER_STEP));
    if (work_buffer)
    {
        work_buffer[0] = '\0';
        work_buffer_capacity = TEMPLATE_WORK_BUFFER_STEP;
    }
}

TEMPLATES_ENGINE::~TEMPLATES_ENGINE()
{
    templates_engine_impl::forget_joined_text(this);
    free_template_text();
    std::free(work_buffer);
    for (char* value : values)
        std::free(value);
}

void TEMPLATES_ENGINE::reset_folders()
{
    template_folder.set_from_path("$MYCUSTDATA");
    target_folder = template_folder;
    template_file_name.assign("");
    target_file_name.assign("");
}

bool TEMPLATES_ENGINE::set_template(const FOLDER& folder, const char* file_name)
{
    template_folder = folder;
    template_file_name.assign(file_name);
    return true;
}

bool TEMPLATES_ENGINE::set_target(const FOLDER& folder, const char* file_name)
{
    target_folder = folder;
    target_file_name.assign(file_name);
    return true;
}

const char* TEMPLATES_ENGINE::get_placeholder_name(int32_t index) const
{
    return index >= 0 && index < placeholder_count ? placeholder_names[index] : nullptr;
}

bool TEMPLATES_ENGINE::joins_as(const TEMPLATES_ENGINE& other) const
{
    const auto same_bytes = [](const char* a, int32_t a_length, const char* b, int32_t b_length)
    { return a_length == b_length && (a_length <= 0 || std::memcmp(a, b, static_cast<size_t>(a_length)) == 0); };
    if (placeholder_count != other.placeholder_count ||
        !same_bytes(leading_text, leading_length, other.leading_text, other.leading_length))
        return false;
    for (int32_t i = 0; i < placeholder_count; ++i)
    {
        const char* name = placeholder_names[i] != nullptr ? placeholder_names[i] : "";
        const char* other_name = other.placeholder_names[i] != nullptr ? other.placeholder_names[i] : "";
        if (std::strcmp(name, other_name) != 0 || same_name_next[i] != other.same_name_next[i] ||
            !same_bytes(segments[i], segment_lengths[i], other.segments[i], other.segment_lengths[i]))
            return false;
    }
    return true;
}

namespace templates_engine_impl
{
uint64_t next_text_serial()
{
    static uint64_t serial = 0;
    return ++serial;
}
} // namespace templates_engine_impl

void TEMPLATES_ENGINE::free_template_text()
{
    text_serial = templates_engine_impl::next_text_serial();
    std::free(template_text);
    template_text = nullptr;
    template_text_size = 0;
    template_text_room = 0;
    leading_text = nullptr;
    leading_length = 0;
    fixed_length = 0;
    placeholder_count = 0;
    short_segments = false;
    for (int32_t i = 0; i < TEMPLATE_MAX_PLACEHOLDERS; ++i)
    {
        placeholder_names[i] = nullptr;
        segments[i] = nullptr;
        segment_moves[i] = nullptr;
        segment_lengths[i] = 0;
        // No value outlives its template: clear_values then needs to empty only the
        // placeholders the template has.
        value_lengths[i] = 0;
        value_plain[i] = templates_engine_impl::TEXT_PLAIN_AND_CLEAN;
        if (values[i])
            values[i][0] = '\0';
    }
    template_plain = templates_engine_impl::TEXT_PLAIN_AND_CLEAN;
    index_placeholders();
}

void TEMPLATES_ENGINE::index_placeholders()
{
    static_assert(TEMPLATE_MAX_PLACEHOLDERS < 255 && NAME_BUCKETS >= 2 * TEMPLATE_MAX_PLACEHOLDERS &&
                  (NAME_BUCKETS & (NAME_BUCKETS - 1)) == 0);
    std::memset(bucket_first, 0, sizeof bucket_first);
    std::memset(bucket_next, 0, sizeof bucket_next);
    std::memset(same_name_next, 0, sizeof same_name_next);
    // The memos point into the placeholders of the text they were made for.
    for (NAME_MEMO& memo : name_memos)
        memo.name = nullptr;
    // Chained from the last placeholder back, so each chain runs in template order.
    for (int32_t i = placeholder_count - 1; i >= 0; --i)
    {
        if (placeholder_names[i] == nullptr)
            continue;
        size_t length = 0;
        name_hashes[i] = templates_engine_impl::hash_folded_name(placeholder_names[i], &length);
        name_lengths[i] = length;
        uint8_t& first = bucket_first[name_hashes[i] & (NAME_BUCKETS - 1)];
        bucket_next[i] = first;
        first = static_cast<uint8_t>(i + 1);
    }
    for (int32_t i = 0; i < placeholder_count; ++i)
        for (int32_t later = i + 1; later < placeholder_count; ++later)
            if (name_hashes[later] == name_hashes[i] && name_lengths[later] == name_lengths[i] &&
                compare_no_case(placeholder_names[later], placeholder_names[i]) == 0)
            {
                same_name_next[i] = static_cast<uint8_t>(later + 1);
                break;
            }
}

bool TEMPLATES_ENGINE::fail_load(const KWEL_STRING& message)
{
    free_template_text();
    needs_rebuild = 1;
    error_msgbox(message.c_str());
    return false;
}

bool TEMPLATES_ENGINE::find_template_folder(TEMPLATE_KIND kind)
{
    if (kind == TEMPLATE_KIND_HELP || kind == TEMPLATE_KIND_HELP_2)
    {
        template_folder.set_from_path("$MYCUSTDATA");
        if (template_folder.enter("help"))
            template_folder.enter("templates");
        return true;
    }
    // A game may carry its own copy of any template.
    if (const FOLDER* game = get_open_game_folder(OPEN_GAME_FOLDER_GAME))
    {
        FOLDER own = *game;
        if (own.enter("templates"))
        {
            template_folder = own;
            return true;
        }
    }
    template_folder.set_from_path("$MYCUSTDATA");
    return template_folder.enter("templates", true);
}

std::string TEMPLATES_ENGINE::locate_template_file(const char* file_name, TEMPLATE_KIND kind)
{
    if (file_name == nullptr)
        return std::string();
    TEMPLATES_ENGINE probe;
    if (!probe.find_template_folder(kind))
        return std::string();
    if (does_file_exist(file_name, probe.template_folder))
        return probe.template_folder.get_path(file_name);
    if (kind != TEMPLATE_KIND_REPORT)
        return std::string();
    FOLDER shipped("$MYCUSTDATA");
    if (shipped.enter("templates") && !shipped.is_same_folder(probe.template_folder) &&
        does_file_exist(file_name, shipped))
        return shipped.get_path(file_name);
    return std::string();
}

bool TEMPLATES_ENGINE::read_template_text(DATA_FILE* file)
{
    const int32_t size = file->get_size();
    template_text_size = size + 1;
    template_text = static_cast<char*>(std::malloc(static_cast<size_t>(template_text_size)));
    if (!template_text)
        return false;
    if (!text_settings.compress_html)
    {
        const int32_t got = size > 0 ? file->read(template_text, size) : 0;
        template_text[got > 0 ? got : 0] = '\0';
        templates_engine_impl::convert_template_text(template_text, template_text_size, got > 0 ? got : 0);
        return got == size;
    }
    char* raw = static_cast<char*>(std::malloc(static_cast<size_t>(template_text_size)));
    if (!raw)
        return false;
    const int32_t got = size > 0 ? file->read(raw, size) : 0;
    raw[got > 0 ? got : 0] = '\0';
    int32_t raw_size = template_text_size;
    templates_engine_impl::convert_template_text(raw, raw_size, got > 0 ? got : 0);
    if (raw_size > template_text_size)
    {
        auto* bigger = static_cast<char*>(std::realloc(template_text, static_cast<size_t>(raw_size)));
        if (!bigger)
        {
            std::free(raw);
            return false;
        }
        template_text = bigger;
        template_text_size = raw_size;
    }
    compress_template_text(raw, static_cast<int32_t>(std::strlen(raw)), template_text);
    std::free(raw);
    return got == size;
}

bool TEMPLATES_ENGINE::cut_at_placeholders()
{
    text_serial = templates_engine_impl::next_text_serial();
    // Room to spare after the text for the join's fixed moves; without it the join
    // copies the last segments exactly.
    template_text_room = template_text_size;
    if (auto* roomier = static_cast<char*>(std::realloc(
            template_text, static_cast<size_t>(template_text_size) + templates_engine_impl::SEGMENT_MOVE)))
    {
        std::memset(roomier + template_text_size, 0, templates_engine_impl::SEGMENT_MOVE);
        template_text = roomier;
        template_text_room = template_text_size + templates_engine_impl::SEGMENT_MOVE;
    }
    char* text = template_text;
    const int32_t length = static_cast<int32_t>(std::strlen(text));
    leading_text = text;
    bool in_name = false;
    for (int32_t i = 0; i < length; ++i)
    {
        if (in_name)
        {
            if (text[i] == ']')
            {
                text[i] = '\0';
                in_name = false;
                segments[placeholder_count - 1] = &text[i + 1];
            }
            continue;
        }
        if (text[i] == '[' && i + 2 < length && text[i + 1] == '%')
        {
            if (placeholder_count >= TEMPLATE_MAX_PLACEHOLDERS)
                return false;
            text[i] = '\0';
            placeholder_names[placeholder_count] = &text[i + 2];
            segments[placeholder_count] = nullptr;
            ++placeholder_count;
            in_name = true;
            ++i;  // past the "%"
        }
    }
    leading_length = static_cast<int32_t>(std::strlen(leading_text));
    // The template's own texts are looked at once here, for every page made from them.
    const auto state_of = [](const char* text, int32_t length) -> uint8_t
    {
        using namespace templates_engine_impl;
        if (!is_plain_ascii(text, length))
            return 0;
        return holds_page_controls(text, static_cast<size_t>(length)) ? TEXT_PLAIN : TEXT_PLAIN_AND_CLEAN;
    };
    template_plain = state_of(leading_text, leading_length);
    fixed_length = leading_length;
    for (int32_t i = 0; i < placeholder_count; ++i)
    {
        segment_lengths[i] = segments[i] ? static_cast<int32_t>(std::strlen(segments[i])) : 0;
        fixed_length += segment_lengths[i];
        if (segment_lengths[i] == 0)
            segments[i] = nullptr;
        else
            template_plain &= state_of(segments[i], segment_lengths[i]);
    }
    // With the room after the text, a template of short segments joins each one as a
    // fixed move, an empty one from the room's zeros (a row's cells are a few tags each).
    using templates_engine_impl::SEGMENT_MOVE;
    short_segments = template_text_room - template_text_size >= SEGMENT_MOVE;
    for (int32_t i = 0; i < placeholder_count; ++i)
    {
        short_segments = short_segments && segment_lengths[i] <= SEGMENT_MOVE;
        segment_moves[i] = segments[i] != nullptr ? segments[i] : template_text + template_text_size;
    }
    index_placeholders();
    return true;
}

bool TEMPLATES_ENGINE::load_template_file(const char* file_name, TEMPLATE_KIND kind)
{
    free_template_text();
    needs_rebuild = 1;
    template_file_name.assign(file_name);
    if (!file_name)
        return fail_load(KWEL_STRING("TEMPLATES_ENGINE::load_template_file - cannot open template file "));
    if (!find_template_folder(kind))
        return fail_load(KWEL_STRING("TEMPLATES_ENGINE::load_template_file - cannot open templates folder"));
    DATA_FILE* file = template_folder.open_data_file(file_name, 0, 0);
    if (!file && kind == TEMPLATE_KIND_REPORT)
    {
        // A game keeps its own copy of the templates it was made with; one that came
        // into the program later (a game made before it) is taken from the shipped set.
        FOLDER shipped("$MYCUSTDATA");
        if (shipped.enter("templates") && !shipped.is_same_folder(template_folder))
        {
            file = shipped.open_data_file(file_name, 0, 0);
            if (file)
                template_folder = shipped;
        }
    }
    if (!file)
    {
        KWEL_STRING message("TEMPLATES_ENGINE::load_template_file - cannot open template file ");
        message.append(file_name);
        free_template_text();
        // Logged and shown once per name and run: the same page asks for it on every row.
        if (templates_engine_impl::reported_missing().insert(templates_engine_impl::lower_case(file_name)).second)
        {
            log_error(message);
            error_msgbox(message.c_str());
        }
        return false;
    }
    const bool read = read_template_text(file);
    close_data_file(file);
    if (!read)
    {
        KWEL_STRING message("TEMPLATES_ENGINE::load_template_file - cannot open template file ");
        message.append(file_name);
        return fail_load(message);
    }
    if (!cut_at_placeholders())
    {
        KWEL_STRING message("TEMPLATES_ENGINE::load_template_file - number of tokens exceeds array size in ");
        message.append(file_name);
        return fail_load(message);
    }
    needs_rebuild = 1;
    return true;
}

int32_t TEMPLATES_ENGINE::look_up_placeholder(const char* name, NAME_MEMO& memo)
{
    size_t name_length = 0;
    const uint32_t hash = templates_engine_impl::hash_folded_name(name, &name_length);
    int32_t found = 0;
    for (int32_t next = bucket_first[hash & (NAME_BUCKETS - 1)]; next != 0; next = bucket_next[next - 1])
    {
        const int32_t i = next - 1;
        // Names equal but for the case of ASCII letters have one length; most pages
        // write a name as its template does.
        if (name_hashes[i] == hash && name_lengths[i] == name_length &&
            (std::memcmp(placeholder_names[i], name, name_length) == 0 ||
             compare_no_case(placeholder_names[i], name) == 0))
        {
            found = next;
            break;
        }
    }
    if (name_length < static_cast<size_t>(NAME_MEMO_TEXT))
    {
        memo.name = name;
        memo.first = static_cast<uint8_t>(found);
        memo.read_only = templates_engine_impl::read_only_spans.hold(name) ? 1 : 0;
        std::memcpy(memo.text, name, name_length + 1);
    }
    return found;
}

bool TEMPLATES_ENGINE::store_value(int32_t first, const char* text, bool escape_signs)
{
    // Names, numbers and dates hold none of the signs get_html_escaped_string replaces:
    // such a text is its own escaped form. The look for them measures the text as well.
    const size_t length = escape_signs ? std::strcspn(text, "&<>\"'") : std::strlen(text);
    if (text[length] != '\0')
        return false;
    store_value_bytes(first, text, static_cast<int32_t>(length));
    return true;
}

// Inline: every value passes here, and few names occur twice.
inline void TEMPLATES_ENGINE::copy_to_same_names(int32_t first, int32_t length, uint8_t plain)
{
    value_lengths[first] = length;
    value_plain[first] = plain;
    needs_rebuild = 1;
    if (same_name_next[first] != 0)
        copy_to_later_places(first);
}

void TEMPLATES_ENGINE::copy_to_later_places(int32_t first)
{
    const int32_t i = first;
    const int32_t length = value_lengths[i];
    // A name that occurs again takes the same bytes.
    for (int32_t next = same_name_next[i]; next != 0; next = same_name_next[next - 1])
    {
        const int32_t j = next - 1;
        if (!templates_engine_impl::ensure_capacity(values[j], value_capacities[j], length + 1))
        {
            error_msgbox("TEMPLATES_ENGINE::set_value - could not allocate value buffer");
            continue;
        }
        std::memcpy(values[j], values[i], static_cast<size_t>(length) + 1);
        value_lengths[j] = length;
        value_plain[j] = value_plain[i];
    }
}

void TEMPLATES_ENGINE::store_value_bytes(int32_t first, const char* text, int32_t length)
{
    const int32_t i = first;
    // Most values are a few bytes into a buffer that holds them already: that way alone
    // stays short, with the growing and the long copies apart from it.
    if (length <= templates_engine_impl::SHORT_COPY && values[i] != nullptr && value_capacities[i] > length)
        [[likely]]
    {
        const uint8_t plain = templates_engine_impl::copy_short_plain(values[i], text, length);
        values[i][length] = '\0';
        copy_to_same_names(i, length, plain);
        return;
    }
    store_value_bytes_grown(first, text, length);
}

void TEMPLATES_ENGINE::store_value_bytes_grown(int32_t first, const char* text, int32_t length)
{
    const int32_t i = first;
    if (!templates_engine_impl::ensure_capacity(values[i], value_capacities[i], length + 1))
    {
        error_msgbox("TEMPLATES_ENGINE::set_value - could not allocate value buffer");
        return;
    }
    uint8_t plain;
    if (length <= templates_engine_impl::SHORT_COPY)
        plain = templates_engine_impl::copy_short_plain(values[i], text, length);
    else if (templates_engine_impl::find_joined_text(text, length, &plain))
        std::memcpy(values[i], text, static_cast<size_t>(length));
    else
        plain = templates_engine_impl::copy_long_plain(values[i], text, length);
    values[i][length] = '\0';
    copy_to_same_names(i, length, plain);
}

inline int32_t TEMPLATES_ENGINE::find_first_placeholder(const char* name)
{
    // Names are a few letters long: compared here byte by byte rather than by a call of
    // the library (the memo's text ends within it, so the walk stops there). Most are
    // literals, whose text cannot have changed since the memo was made.
    auto holds = [name](const NAME_MEMO& memo)
    {
        if (memo.name != name)
            return false;
        if (memo.read_only != 0)
            return true;
        const char* a = name;
        const char* b = memo.text;
        while (*a == *b && *a != '\0')
        {
            ++a;
            ++b;
        }
        return *a == *b;
    };
    // Literals lie close together: the address is mixed so that a row's names seldom
    // share a slot. A row sets twenty names or so, and two of them often do share one:
    // each name has a second slot, where the one it displaces goes, so two names that
    // meet in a slot do not push each other out row after row.
    static_assert(NAME_MEMO_SLOTS == 128);
    auto mix = [](const char* address)
    { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(address)) * 0x9E3779B97F4A7C15ull; };
    const uint64_t mixed = mix(name);
    NAME_MEMO& memo = name_memos[mixed >> 57];
    if (holds(memo))
        return memo.first;
    const NAME_MEMO& second = name_memos[(mixed >> 50) & (NAME_MEMO_SLOTS - 1)];
    if (holds(second))
        return second.first;
    if (memo.name != nullptr)
    {
        NAME_MEMO& displaced = name_memos[(mix(memo.name) >> 50) & (NAME_MEMO_SLOTS - 1)];
        if (&displaced != &memo)
            displaced = memo;
    }
    return look_up_placeholder(name, memo);
}

bool TEMPLATES_ENGINE::set_value(const char* name, const char* text)
{
    if (!name || !text)
        return false;
    const int32_t first = find_first_placeholder(name);
    if (first != 0)
        store_value(first - 1, text, false);
    return true;
}

bool TEMPLATES_ENGINE::set_value(const char* name, const char* text, int32_t length)
{
    if (!name || !text || length < 0)
        return false;
    const int32_t first = find_first_placeholder(name);
    if (first != 0)
        store_value_bytes(first - 1, text, length);
    return true;
}

bool TEMPLATES_ENGINE::set_number(const char* name, int32_t n)
{
    if (!name)
        return false;
    set_number_at(find_first_placeholder(name), n);
    return true;
}

int32_t TEMPLATES_ENGINE::find_slot(const char* name)
{
    return name ? find_first_placeholder(name) : 0;
}

void TEMPLATES_ENGINE::set_number_at(int32_t slot, int32_t n)
{
    if (slot <= 0 || slot > placeholder_count)
        return;
    const int32_t i = slot - 1;
    // Room for any 32-bit number's text and its terminator.
    if (!templates_engine_impl::ensure_capacity(values[i], value_capacities[i], LONG_TEXT_SIZE))
    {
        error_msgbox("TEMPLATES_ENGINE::set_value - could not allocate value buffer");
        return;
    }
    const char* end = write_long_text(values[i], n);
    // Digits and a sign are plain ASCII and clean.
    copy_to_same_names(i, static_cast<int32_t>(end - values[i]), templates_engine_impl::TEXT_PLAIN_AND_CLEAN);
}

void TEMPLATES_ENGINE::set_value_at(int32_t slot, const char* text, int32_t length)
{
    if (slot <= 0 || slot > placeholder_count || !text || length < 0)
        return;
    store_value_bytes(slot - 1, text, length);
}

bool TEMPLATES_ENGINE::set_escaped_value(const char* name, const char* text)
{
    if (!name || !text)
        return false;
    const int32_t first = find_first_placeholder(name);
    if (first == 0)
        return true;
    if (store_value(first - 1, text, true))
        return true;
    const KWEL_STRING escaped = get_html_escaped_string(KWEL_STRING(text));
    store_value(first - 1, escaped.c_str(), false);
    return true;
}

void TEMPLATES_ENGINE::clear_values()
{
    needs_rebuild = 1;
    // The join reads a value by its length alone, and an empty one is plain: the lengths
    // and the plainness are all a fill needs emptied.
    std::memset(value_lengths, 0, sizeof value_lengths[0] * static_cast<size_t>(placeholder_count));
    std::memset(value_plain, templates_engine_impl::TEXT_PLAIN_AND_CLEAN, static_cast<size_t>(placeholder_count));
}

int64_t TEMPLATES_ENGINE::get_joined_length(uint8_t* plain) const
{
    // Every empty value is plain (a store of no bytes, clear_values and a new template
    // make it so).
    int64_t needed = fixed_length;
    uint8_t all_plain = template_plain;
    for (int32_t i = 0; i < placeholder_count; ++i)
    {
        needed += value_lengths[i];
        all_plain &= value_plain[i];
    }
    *plain = all_plain;
    return needed;
}

char* TEMPLATES_ENGINE::join_parts(char* out, const char* out_end) const
{
    const char* text_end = template_text + template_text_room;
    if (leading_length > 0)
    {
        std::memcpy(out, leading_text, static_cast<size_t>(leading_length));
        out += leading_length;
    }
    // A value that holds anything has a buffer of at least SHORT_COPY bytes, and with the
    // room after the template's text every segment has SEGMENT_MOVE bytes after its start:
    // then only the room left for the page is asked of each part.
    using templates_engine_impl::SEGMENT_MOVE;
    using templates_engine_impl::SHORT_COPY;
    if (template_text_room - template_text_size >= SEGMENT_MOVE)
    {
        for (int32_t i = 0; i < placeholder_count; ++i)
        {
            if (value_lengths[i] > 0)
                out = templates_engine_impl::move_part<SHORT_COPY>(out, out_end, values[i], value_lengths[i]);
            if (segment_lengths[i] > 0)
                out = templates_engine_impl::move_part<SEGMENT_MOVE>(out, out_end, segments[i],
                                                                     segment_lengths[i]);
        }
        return out;
    }
    for (int32_t i = 0; i < placeholder_count; ++i)
    {
        if (value_lengths[i] > 0)
            out = templates_engine_impl::join_bytes<SHORT_COPY>(
                out, out_end, values[i], values[i] + value_capacities[i], value_lengths[i]);
        if (segment_lengths[i] > 0)
            out = templates_engine_impl::join_bytes<SEGMENT_MOVE>(out, out_end, segments[i], text_end,
                                                                  segment_lengths[i]);
    }
    return out;
}

void TEMPLATES_ENGINE::append_filled(std::string& out, const TEMPLATE_FILL* fills, int32_t count) const
{
    // A template of one placeholder (a notes' text, caption or title, a line score's
    // cell) is at most three pieces, each appended as it is.
    if (placeholder_count <= 1)
    {
        const TEMPLATE_FILL* value = nullptr;
        for (int32_t k = 0; k < count; ++k)
            if (fills[k].slot == 1 && placeholder_count == 1)
                value = &fills[k];
        if (leading_length > 0)
            out.append(leading_text, static_cast<size_t>(leading_length));
        if (value != nullptr && value->text != nullptr && value->length > 0)
            out.append(value->text, static_cast<size_t>(value->length));
        if (placeholder_count == 1 && segment_lengths[0] > 0)
            out.append(segments[0], static_cast<size_t>(segment_lengths[0]));
        return;
    }
    uint8_t plan[TEMPLATE_MAX_PLACEHOLDERS];
    plan_fills(fills, count, plan);
    append_planned(out, fills, plan);
}

void TEMPLATES_ENGINE::plan_fills(const TEMPLATE_FILL* fills, int32_t count, uint8_t* plan) const
{
    // A slot stands for the first placeholder of its name, and the value goes to every
    // later one of the name too.
    std::memset(plan, 0, TEMPLATE_MAX_PLACEHOLDERS);
    for (int32_t k = 0; k < count && k < UINT8_MAX; ++k)
    {
        const int32_t slot = fills[k].slot;
        if (slot <= 0 || slot > placeholder_count)
            continue;
        for (int32_t next = slot; next != 0; next = same_name_next[next - 1])
            plan[next - 1] = static_cast<uint8_t>(k + 1);
    }
}

int64_t TEMPLATES_ENGINE::read_planned(const TEMPLATE_FILL* fills, const uint8_t* plan, const char** texts,
                                       int32_t* lengths) const
{
    int64_t length = fixed_length;
    for (int32_t i = 0; i < placeholder_count; ++i)
    {
        const TEMPLATE_FILL* fill = plan[i] != 0 ? &fills[plan[i] - 1] : nullptr;
        const bool filled = fill != nullptr && fill->text != nullptr && fill->length > 0;
        texts[i] = filled ? fill->text : nullptr;
        lengths[i] = filled ? fill->length : 0;
        length += lengths[i];
    }
    return length;
}

void TEMPLATES_ENGINE::append_planned(std::string& out, const TEMPLATE_FILL* fills, const uint8_t* plan) const
{
    using templates_engine_impl::SEGMENT_MOVE;
    using templates_engine_impl::SHORT_COPY;
    if (short_segments)
    {
        append_planned_short(out, fills, plan);
        return;
    }
    // Each placeholder's value read once, where the text's length is summed: a value
    // left out is an empty one, so the join below takes every placeholder alike.
    const char* texts[TEMPLATE_MAX_PLACEHOLDERS];
    int32_t lengths[TEMPLATE_MAX_PLACEHOLDERS];
    const int64_t length = read_planned(fills, plan, texts, lengths);
    if (length <= 0)
        return;
    // Room past the text for the segments' fixed moves, given back at the end.
    const size_t start = out.size();
    out.resize(start + static_cast<size_t>(length) + SEGMENT_MOVE);
    char* at = out.data() + start;
    const char* at_end = at + length + SEGMENT_MOVE;
    const char* text_end = template_text + template_text_room;
    if (leading_length > 0)
        at = templates_engine_impl::join_bytes<SEGMENT_MOVE>(at, at_end, leading_text, text_end,
                                                             leading_length);
    // With the room after the template's text every segment up to SEGMENT_MOVE bytes
    // goes as one fixed move, and the text's own room takes it.
    const bool roomy = template_text_room - template_text_size >= SEGMENT_MOVE;
    for (int32_t i = 0; i < placeholder_count; ++i)
    {
        at = templates_engine_impl::copy_exact(at, texts[i], lengths[i]);
        const int32_t segment = segment_lengths[i];
        if (segment <= 0)
            continue;
        if (roomy && segment <= SEGMENT_MOVE)
        {
            std::memcpy(at, segments[i], SEGMENT_MOVE);
            at += segment;
        }
        else
            at = templates_engine_impl::join_bytes<SEGMENT_MOVE>(at, at_end, segments[i], text_end, segment);
    }
    out.resize(start + static_cast<size_t>(length));
}

void TEMPLATES_ENGINE::append_planned_short(std::string& out, const TEMPLATE_FILL* fills, const uint8_t* plan) const
{
    using templates_engine_impl::SEGMENT_MOVE;
    using templates_engine_impl::SHORT_COPY;
    // One pass over the values: the text is given room for every value at SHORT_COPY
    // bytes, as nearly every value of a row is, and some to spare for longer ones; what
    // is left over is given back at the end. Every segment, an empty one too, goes as
    // one fixed move from the template's text and its room.
    const int32_t count = placeholder_count;
    const size_t start = out.size();
    // Room for the values beyond SHORT_COPY bytes each: some to start with (a box score's
    // row has a link or a name a little longer), and more as long values come.
    constexpr size_t ROW_SPARE = 64;
    constexpr size_t ROW_GROWTH = 256;
    size_t spare = ROW_SPARE;
    size_t room =
        static_cast<size_t>(fixed_length) + static_cast<size_t>(count) * SHORT_COPY + SEGMENT_MOVE + ROW_SPARE;
    out.resize(start + room);
    char* at = out.data() + start;
    if (leading_length > 0)
    {
        if (leading_length <= SEGMENT_MOVE)
            std::memcpy(at, leading_text, SEGMENT_MOVE);
        else
            std::memcpy(at, leading_text, static_cast<size_t>(leading_length));
        at += leading_length;
    }
    const char* const* moves = segment_moves;
    const int32_t* moved = segment_lengths;
    for (int32_t i = 0; i < count; ++i)
    {
        if (const uint8_t k = plan[i]; k != 0)
        {
            const TEMPLATE_FILL& fill = fills[k - 1];
            const int32_t length = fill.text != nullptr && fill.length > 0 ? fill.length : 0;
            if (length > SHORT_COPY) [[unlikely]]
            {
                // A longer value takes what it needs beyond its SHORT_COPY bytes from the
                // spare room, which grows by ROW_GROWTH more when it runs short (a page's
                // rows of links and names hold several long values).
                const auto beyond = static_cast<size_t>(length - SHORT_COPY);
                if (beyond > spare)
                {
                    const size_t written = static_cast<size_t>(at - out.data());
                    const size_t more = beyond - spare + ROW_GROWTH;
                    room += more;
                    spare += more;
                    out.resize(start + room);
                    at = out.data() + written;
                }
                spare -= beyond;
            }
            at = templates_engine_impl::copy_exact(at, fill.text, length);
        }
        std::memcpy(at, moves[i], SEGMENT_MOVE);
        at += moved[i];
    }
    out.resize(static_cast<size_t>(at - out.data()));
}

bool TEMPLATES_ENGINE::append_planned_to_file(DATA_FILE* file, const TEMPLATE_FILL* fills, const uint8_t* plan)
{
    using namespace templates_engine_impl;
    if (!file)
        return false;
    file->set_position(0, true);
    const char* texts[TEMPLATE_MAX_PLACEHOLDERS];
    int32_t lengths[TEMPLATE_MAX_PLACEHOLDERS];
    const int64_t length = read_planned(fills, plan, texts, lengths);
    if (length <= 0)
        return true;
    if (length >= INT32_MAX - SEGMENT_MOVE)
        return false;
    // The row is joined aside and its bytes looked at once, all together: a row of
    // clean bytes (as nearly every one is) goes into the file as it is, any other as a
    // joined work buffer of the same bytes goes.
    static std::string joined;
    if (joined.size() < static_cast<size_t>(length) + SEGMENT_MOVE)
        joined.resize(static_cast<size_t>(length) + SEGMENT_MOVE);
    char* at = joined.data();
    const char* at_end = at + joined.size();
    const char* text_end = template_text + template_text_room;
    if (leading_length > 0)
        at = join_bytes<SEGMENT_MOVE>(at, at_end, leading_text, text_end, leading_length);
    for (int32_t i = 0; i < placeholder_count; ++i)
    {
        at = copy_exact(at, texts[i], lengths[i]);
        if (segment_lengths[i] > 0)
            at = join_bytes<SEGMENT_MOVE>(at, at_end, segments[i], text_end, segment_lengths[i]);
    }
    const int32_t size = static_cast<int32_t>(at - joined.data());
    if (holds_only_clean_bytes(joined.data(), size))
    {
        if (uint8_t* place = file->claim_write_window(size))
        {
            std::memcpy(place, joined.data(), static_cast<size_t>(size));
            return true;
        }
        return write_bytes(file, joined.data(), static_cast<size_t>(size));
    }
    return write_all(file, joined.data(), size, 0);
}

std::string_view TEMPLATES_ENGINE::get_target_view(const TEMPLATE_FILL* fills, int32_t count,
                                                   std::string* held)
{
    using namespace templates_engine_impl;
    uint8_t plan[TEMPLATE_MAX_PLACEHOLDERS];
    plan_fills(fills, count, plan);
    const char* texts[TEMPLATE_MAX_PLACEHOLDERS];
    int32_t lengths[TEMPLATE_MAX_PLACEHOLDERS];
    int64_t length = fixed_length;
    for (int32_t i = 0; i < placeholder_count; ++i)
    {
        const TEMPLATE_FILL* fill = plan[i] != 0 ? &fills[plan[i] - 1] : nullptr;
        if (fill == nullptr)
        {
            texts[i] = values[i];
            lengths[i] = value_lengths[i];
        }
        else
        {
            const bool filled = fill->text != nullptr && fill->length > 0;
            texts[i] = filled ? fill->text : nullptr;
            lengths[i] = filled ? fill->length : 0;
        }
        length += lengths[i];
    }
    // The work buffer takes this page: the engine's own page is joined again when next
    // asked for, and no text is known by the buffer's address meanwhile.
    needs_rebuild = 1;
    forget_joined_text(this);
    if (length <= 0)
        return std::string_view();
    if (!ensure_work_room(length))
        return std::string_view();
    char* out = work_buffer;
    bool clean = copy_clean(out, leading_text, leading_length);
    out += leading_length;
    for (int32_t i = 0; i < placeholder_count; ++i)
    {
        clean &= copy_clean(out, texts[i], lengths[i]);
        out += lengths[i];
        clean &= copy_clean(out, segments[i], segment_lengths[i]);
        out += segment_lengths[i];
    }
    *out = '\0';
    const auto size = static_cast<size_t>(length);
    // Plain ASCII without a control character, as a box score always is: the page as it
    // was joined. Anything else is looked at again as every page is.
    if (clean)
        return std::string_view(work_buffer, size);
    return finished_page(work_buffer, size, 0, held);
}

bool TEMPLATES_ENGINE::ensure_work_room(int64_t needed)
{
    if (needed < work_buffer_capacity)
        return true;
    const int64_t grown =
        work_buffer_capacity +
        (needed - work_buffer_capacity) / TEMPLATE_WORK_BUFFER_STEP * TEMPLATE_WORK_BUFFER_STEP +
        TEMPLATE_WORK_BUFFER_STEP;
    char* buffer = grown <= INT32_MAX
                       ? static_cast<char*>(std::realloc(work_buffer, static_cast<size_t>(grown)))
                       : nullptr;
    if (!buffer)
    {
        error_msgbox("TEMPLATES_ENGINE::rebuild_work_buffer - could not reallocate work buffer");
        return false;
    }
    work_buffer = buffer;
    work_buffer_capacity = static_cast<int32_t>(grown);
    return true;
}

void TEMPLATES_ENGINE::rebuild_work_buffer()
{
    uint8_t plain = templates_engine_impl::TEXT_PLAIN_AND_CLEAN;
    const int64_t needed = get_joined_length(&plain);
    if (!ensure_work_room(needed))
        return;
    char* out = join_parts(work_buffer, work_buffer + work_buffer_capacity);
    *out = '\0';
    work_length = static_cast<int32_t>(out - work_buffer);
    work_plain = plain;
    needs_rebuild = 0;
    templates_engine_impl::remember_joined_text(this, work_buffer, work_length, plain);
}

const char* TEMPLATES_ENGINE::get_work_buffer()
{
    if (needs_rebuild)
        rebuild_work_buffer();
    return work_buffer ? work_buffer : "";
}

int32_t TEMPLATES_ENGINE::get_work_buffer_length()
{
    // Values and segments hold no NUL: the joined text ends where the join stopped.
    get_work_buffer();
    return work_buffer ? work_length : 0;
}

DATA_FILE* TEMPLATES_ENGINE::open_target_file(const FOLDER& folder, const char* file_name)
{
    DATA_FILE* file = folder.open_data_file(file_name, 1, 0);
    if (!file && file_name && does_file_exist(file_name, folder) && folder.delete_file(file_name))
        file = folder.open_data_file(file_name, 1, 0);
    if (!file)
    {
        KWEL_STRING message("TEMPLATES_ENGINE::open_target_file - could not create target file ");
        message.append(file_name);
        log_error(message);
    }
    return file;
}

bool TEMPLATES_ENGINE::close_target_file(DATA_FILE* file)
{
    // A page rewritten in place reaches its file only at the close: its answer is
    // whether the page was written whole.
    if (file == nullptr || close_data_file(file))
        return true;
    log_error(KWEL_STRING("TEMPLATES_ENGINE::close_target_file - could not write the whole target file"));
    return false;
}

std::string TEMPLATES_ENGINE::get_target_bytes()
{
    using namespace templates_engine_impl;
    const char* text = get_work_buffer();
    const int32_t length = get_work_buffer_length();
    if (length <= 0)
        return std::string();
    std::string held;
    const std::string_view page = finished_page(text, static_cast<size_t>(length), work_plain, &held);
    return page.data() == held.data() ? std::move(held) : std::string(page);
}

std::string_view TEMPLATES_ENGINE::get_target_view(std::string* held)
{
    using namespace templates_engine_impl;
    const char* text = get_work_buffer();
    const int32_t length = get_work_buffer_length();
    if (length <= 0)
        return std::string_view();
    return finished_page(text, static_cast<size_t>(length), work_plain, held);
}

bool TEMPLATES_ENGINE::write_buffer_to_target_file(DATA_FILE* file)
{
    const char* text = get_work_buffer();
    const int32_t length = get_work_buffer_length();
    if (file)
    {
        if (templates_engine_impl::write_all(file, text, length, work_plain))
            return true;
        KWEL_STRING message("TEMPLATES_ENGINE::write_buffer_to_target_file - could not write data to file ");
        message.append(target_file_name);
        log_error(message);
        return false;
    }
    DATA_FILE* own = target_folder.open_data_file(target_file_name.c_str(), 2, 0);
    if (!own)
        own = target_folder.open_data_file(target_file_name.c_str(), 1, 0);
    bool written = false;
    if (own)
    {
        written = templates_engine_impl::write_all(own, text, length, work_plain);
        written = close_data_file(own) && written;
    }
    if (!written)
    {
        KWEL_STRING message("TEMPLATES_ENGINE::write_buffer_to_target_file - could not write data to file ");
        message.append(target_file_name);
        log_error(message);
    }
    return written;
}

bool TEMPLATES_ENGINE::append_buffer_to_file(DATA_FILE* file)
{
    if (!file)
        return false;
    file->set_position(0, true);
    if (needs_rebuild)
    {
        // A plain page that fits the room left in the file's buffer is joined right
        // there: one copy of its bytes instead of one into the work buffer and one
        // on into the file's. Otherwise it goes the way of every other write.
        uint8_t plain = 0;
        const int64_t needed = get_joined_length(&plain);
        if (needed == 0)
            return true;
        if ((plain & templates_engine_impl::TEXT_PLAIN) != 0 && needed < INT32_MAX)
            if (uint8_t* place = file->claim_write_window(static_cast<int32_t>(needed)))
            {
                char* out = reinterpret_cast<char*>(place);
                join_parts(out, out + needed);
                if (plain != templates_engine_impl::TEXT_PLAIN_AND_CLEAN &&
                    templates_engine_impl::holds_page_controls(out, static_cast<size_t>(needed)))
                    templates_engine_impl::blank_page_controls(out, static_cast<size_t>(needed));
                return true;
            }
    }
    const char* text = get_work_buffer();
    return templates_engine_impl::write_all(file, text, get_work_buffer_length(), work_plain);
}

bool TEMPLATES_ENGINE::set_target_file(const char* name)
{
    FOLDER folder("$MYCUSTDATA");
    if (!folder.enter("htmltemp", true))
    {
        log_error(KWEL_STRING("TEMPLATES_ENGINE::set_target_file - could not open folder 'temp'"));
        return false;
    }
    CALENDAR_DATE now;
    now.set_to_now();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%d-%d-%d_%d-%d-%d", now.get_year(), now.get_month(), now.get_day(),
                  now.get_hour(), now.get_minute(), now.get_second());
    target_folder = folder;
    target_file_name.assign(stamp);
    target_file_name.append(name);
    return true;
}

DATA_FILE* TEMPLATES_ENGINE::open_temp_target_file(const char* name, const char* extension)
{
    const FOLDER* html = get_open_game_folder(OPEN_GAME_FOLDER_HTML);
    FOLDER folder = html ? *html : FOLDER("$MYCUSTDATA");
    if (!html || !folder.enter("temp", true))
    {
        log_error(KWEL_STRING("TEMPLATES_ENGINE::open_temp_target_file - could not open folder 'temp'"));
        return nullptr;
    }
    KWEL_STRING file_name;
    if (name)
        file_name.assign(name);
    else
    {
        CALENDAR_DATE now;
        now.set_to_now();
        char stamp[96];
        std::snprintf(stamp, sizeof stamp, "%d-%02d-%02d-%02d-%02d-%02d.%s", now.get_year(), now.get_month(),
                      now.get_day(), now.get_hour(), now.get_minute(), now.get_second(), extension ? extension : "");
        file_name.assign(stamp);
    }
    target_folder = folder;
    target_file_name = file_name;
    return open_target_file(folder, file_name.c_str());
}

int32_t TEMPLATES_ENGINE::get_memory_size() const
{
    int32_t size = work_buffer_capacity + template_text_size + leading_length;
    for (int32_t capacity : value_capacities)
        size += capacity;
    return size;
}
