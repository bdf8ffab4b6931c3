#include "util/number_texts.h"

#include "platform/app_hooks.h"
#include "platform/kwel_string.h"
#include "platform/temp_string_ring.h"

#include <charconv>
#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace number_texts_impl
{
// Static storage: a formatter called before start-up created the buffers (or after
// shutdown freed them) must still write into memory that exists.
char number_buffers[NUMBER_BUFFER_COUNT][NUMBER_BUFFER_SIZE];
char work_buffer[TEXT_WORK_BUFFER_SIZE];
int32_t buffer_index = -1;

constexpr int32_t temp_string_count = 10;
// Room for any 32-bit decimal text, so set_long never grows a temporary string.
constexpr int32_t temp_string_capacity = 20;
int16_t temp_string_counter = 0;

void empty_all_buffers()
{
    for (auto& buffer : number_buffers)
        buffer[0] = '\0';
    work_buffer[0] = '\0';
}

char* next_buffer()
{
    int32_t index;
    next_number_buffer_index(&index);
    return number_buffers[index];
}

// The decimal text of any signed or unsigned 32-bit number at buffer, as "%d" and its kin print
// it: report pages print hundreds of thousands of counts per run, and the digits come
// out the same without the formatter's machinery.
char* write_integer(char* buffer, int64_t n)
{
    static constexpr char pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    // Every such magnitude, the most negative number's too, fits 32 unsigned bits.
    uint32_t magnitude = static_cast<uint32_t>(n < 0 ? -n : n);
    int32_t count = 1;
    for (uint32_t limit = 10; count < 10 && magnitude >= limit; limit *= 10)
        ++count;
    char* out = buffer;
    if (n < 0)
        *out++ = '-';
    char* const end = out + count;
    char* at = end;
    *at = '\0';
    // Two digits a step from the end.
    while (magnitude >= 100)
    {
        const uint32_t pair = magnitude % 100 * 2;
        magnitude /= 100;
        at -= 2;
        at[0] = pairs[pair];
        at[1] = pairs[pair + 1];
    }
    if (magnitude >= 10)
    {
        at[-2] = pairs[magnitude * 2];
        at[-1] = pairs[magnitude * 2 + 1];
    }
    else
        at[-1] = static_cast<char>('0' + magnitude);
    return end;
}

const char* format_integer(int64_t n)
{
    char* buffer = next_buffer();
    write_integer(buffer, n);
    return buffer;
}

// The "%.<decimals>f" text of a number of at most four decimals below 1e9 into the
// buffer, with the digits printf gives: the exact value of x times 10^decimals rounded
// to the nearest whole number, an exact half to the even one. The product is hi + lo
// exactly (fma gives the part the multiplication rounded away); hi's nearest whole
// number is the answer unless hi lies exactly halfway, where lo's sign decides.
// lead_zero false drops the "0" of a text that reads "0." without a sign. False, and
// nothing written, for other numbers.
bool print_fixed_fast(char* buffer, double x, int32_t decimals, bool lead_zero)
{
    static constexpr double scales[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    static constexpr uint64_t whole_scales[] = {1, 10, 100, 1000, 10000};
    if (decimals < 0 || decimals > 4 || !(std::fabs(x) < 1e9))
        return false;
    const double scale = scales[decimals];
    const double hi = x * scale;
    const double lo = std::fma(x, scale, -hi);
    // Adding and taking away 1.5 * 2^52 rounds to a whole number, halves to even, for
    // any magnitude below 2^51.
    constexpr double round_shift = 6755399441055744.0;
    double n = hi >= 0.0 ? (hi + round_shift) - round_shift : (hi - round_shift) + round_shift;
    const double t = hi - n; // exact: both are multiples of hi's last place
    if (t == 0.5 && lo > 0.0)
        n += 1.0;
    else if (t == -0.5 && lo < 0.0)
        n -= 1.0;
    const auto magnitude = static_cast<uint64_t>(n < 0.0 ? -n : n);
    const uint64_t whole = magnitude / whole_scales[decimals];
    uint64_t fraction = magnitude % whole_scales[decimals];
    char* out = buffer;
    // printf keeps the sign of a negative number that rounds to zero, and of -0.
    if (std::signbit(x))
        *out++ = '-';
    // Only a text that still reads "0." lost nothing by rounding; 0.96 at one decimal
    // reads "1.0" and keeps its digit.
    const bool drop_zero = !lead_zero && out == buffer && whole == 0 && decimals > 0;
    if (!drop_zero)
    {
        char digits[12];
        int32_t count = 0;
        uint64_t rest = whole;
        do
        {
            digits[count++] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        while (count > 0)
            *out++ = digits[--count];
    }
    if (decimals > 0)
    {
        *out++ = '.';
        for (int32_t i = decimals - 1; i >= 0; --i)
        {
            out[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        out += decimals;
    }
    *out = '\0';
    return true;
}

// The "%.<decimals>f" text of a number into the buffer. to_chars gives the very digits
// printf gives (the exact value, ties to even) for a fraction of the cost; a text too
// long for the buffer and the non-numbers take the formatter, which cuts and spells them.
void print_fixed(char* buffer, double x, int32_t decimals)
{
    if (print_fixed_fast(buffer, x, decimals, true))
        return;
    if (std::isfinite(x))
    {
        const auto [end, error] =
            std::to_chars(buffer, buffer + NUMBER_BUFFER_SIZE - 1, x, std::chars_format::fixed, decimals);
        if (error == std::errc())
        {
            *end = '\0';
            return;
        }
    }
    std::snprintf(buffer, NUMBER_BUFFER_SIZE, "%.*f", static_cast<int>(decimals), x);
}

const char* format_fixed(double x, int32_t decimals)
{
    char* buffer = next_buffer();
    print_fixed(buffer, x, decimals);
    return buffer;
}

const char* format_no_lead_zero(double x, int32_t decimals)
{
    char* buffer = next_buffer();
    if (print_fixed_fast(buffer, x, decimals, false))
        return buffer;
    print_fixed(buffer, x, decimals);
    // Only a text that still reads "0." lost nothing by rounding; 0.96 at one decimal
    // reads "1.0" and keeps its digit.
    if (x >= 0.0 && x < 1.0 && buffer[0] == '0' && buffer[1] == '.')
        std::memmove(buffer, buffer + 1, std::strlen(buffer));
    return buffer;
}

const char* ordinal_suffix(int32_t n)
{
    const int32_t last_two = n % 100;
    if (last_two >= 11 && last_two <= 13)
        return "th";
    switch (n % 10)
    {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th"; // 0, 4 to 9 and the negative remainders
    }
}

constexpr const char* units[20] = {"zero",    "one",     "two",       "three",    "four",
                                   "five",    "six",     "seven",     "eight",    "nine",
                                   "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                   "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr const char* tens[10] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

// Buffer of the caller's ring, or of this module's own when it passes none.
char* take_ring_buffer(TEMP_STRING_RING* ring)
{
    static TEMP_STRING_RING own_ring;
    TEMP_STRING_RING* r = ring != nullptr ? ring : &own_ring;
    return r->get_buffer(TEMP_STRING_RING_SMALL_SIZE);
}

KWEL_STRING* get_temp_strings()
{
    // Built on first use with the reserve size then in force, destroyed at exit.
    static KWEL_STRING* strings = []() {
        static KWEL_STRING storage[temp_string_count];
        for (auto& s : storage)
            s.reserve(temp_string_capacity);
        return storage;
    }();
    return strings;
}
} // namespace number_texts_impl

char* text_work_buffer = number_texts_impl::work_buffer;

void create_number_buffers()
{
    number_texts_impl::empty_all_buffers();
}

void free_number_buffers()
{
    number_texts_impl::empty_all_buffers();
}

void reset_number_buffers()
{
    number_texts_impl::empty_all_buffers();
    number_texts_impl::buffer_index = -1;
    number_texts_impl::temp_string_counter = 0;
}

void next_number_buffer_index(int32_t* index_out)
{
    int32_t& index = number_texts_impl::buffer_index;
    index = (index >= NUMBER_BUFFER_COUNT - 1 || index < 0) ? 0 : index + 1;
    if (index_out != nullptr)
        *index_out = index;
}

char* get_number_buffer(int32_t index)
{
    index %= NUMBER_BUFFER_COUNT;
    if (index < 0)
        index += NUMBER_BUFFER_COUNT;
    return number_texts_impl::number_buffers[index];
}

const char* long_to_string(int32_t n) { return number_texts_impl::format_integer(n); }
char* write_long_text(char* buffer, int32_t n)
{
    return number_texts_impl::write_integer(buffer, n);
}
const char* ulong_to_string(uint32_t n) { return number_texts_impl::format_integer(n); }
const char* short_to_string(int16_t n) { return number_texts_impl::format_integer(n); }
const char* ushort_to_string(uint16_t n) { return number_texts_impl::format_integer(n); }
const char* char_to_string(int8_t n) { return number_texts_impl::format_integer(n); }
const char* uchar_to_string(uint8_t n) { return number_texts_impl::format_integer(n); }
const char* double_to_string_no_decimals(double x)
{
    char* buffer = number_texts_impl::next_buffer();
    if (!number_texts_impl::print_fixed_fast(buffer, x, 0, true))
        std::snprintf(buffer, NUMBER_BUFFER_SIZE, "%.f", x);
    return buffer;
}
const char* double_to_string_1(double x) { return number_texts_impl::format_fixed(x, 1); }
const char* double_to_string_2(double x) { return number_texts_impl::format_fixed(x, 2); }
const char* double_to_string_3(double x) { return number_texts_impl::format_fixed(x, 3); }
const char* double_to_string_4(double x) { return number_texts_impl::format_fixed(x, 4); }
const char* double_to_string_1_no_lead_zero(double x) { return number_texts_impl::format_no_lead_zero(x, 1); }
const char* double_to_string_2_no_lead_zero(double x) { return number_texts_impl::format_no_lead_zero(x, 2); }
const char* double_to_string_3_no_lead_zero(double x) { return number_texts_impl::format_no_lead_zero(x, 3); }
const char* double_to_string_4_no_lead_zero(double x) { return number_texts_impl::format_no_lead_zero(x, 4); }

const char* long_to_ordinal_string(int32_t n)
{
    // The longest, "-2147483648th", fits the buffer.
    char* buffer = number_texts_impl::next_buffer();
    std::strcpy(number_texts_impl::write_integer(buffer, n), number_texts_impl::ordinal_suffix(n));
    return buffer;
}

const char* get_ordinal_suffix(int32_t n)
{
    return number_texts_impl::ordinal_suffix(n);
}

KWEL_STRING& long_to_temp_string(int32_t n)
{
    int16_t& counter = number_texts_impl::temp_string_counter;
    KWEL_STRING& s = number_texts_impl::get_temp_strings()[counter];
    counter = static_cast<int16_t>(counter >= number_texts_impl::temp_string_count - 1 ? 0 : counter + 1);
    s.set_long(n);
    return s;
}

KWEL_STRING get_double_string(double x, int32_t precision)
{
    char text[NUMBER_BUFFER_SIZE];
    if (!number_texts_impl::print_fixed_fast(text, x, precision, true))
        std::snprintf(text, sizeof text, "%.*f", static_cast<int>(precision), x);
    // Drop only the "0" of "0.xxx": a whole zero ("0" with no decimals) stays "0".
    if (precision != 2 && text[0] == '0' && text[1] == '.')
        return KWEL_STRING(text + 1);
    return KWEL_STRING(text);
}

int32_t string_to_long(const KWEL_STRING& s)
{
    const char* text = s.get_text();
    if (text == nullptr || text[0] == '\0')
        return 0;
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

bool is_hex_string(const char* s)
{
    if (s == nullptr || s[0] == '\0')
        return false;
    for (; *s; ++s)
    {
        const char c = *s;
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

bool is_number_string(const char* s)
{
    if (s == nullptr || s[0] == '\0')
        return false;
    for (; *s; ++s)
        if (*s < '0' || *s > '9')
            return false;
    return true;
}

char* get_order_string(int32_t n, TEMP_STRING_RING* ring)
{
    char* buffer = number_texts_impl::take_ring_buffer(ring);
    if (n == 0)
    {
        error_msgbox("UTILITY_FUNCTIONS::get_order_string - invalid order");
        return buffer;
    }
    std::strcpy(number_texts_impl::write_integer(buffer, n), number_texts_impl::ordinal_suffix(n));
    return buffer;
}

char* get_number_string(uint32_t n, TEMP_STRING_RING* ring)
{
    char* buffer = number_texts_impl::take_ring_buffer(ring);
    if (n > 99)
    {
        error_msgbox("UTILITY_FUNCTIONS::get_number_string - invalid number");
        return buffer;
    }
    if (n < 20)
        std::snprintf(buffer, TEMP_STRING_RING_SMALL_SIZE, "%s", number_texts_impl::units[n]);
    else if (n % 10 == 0)
        std::snprintf(buffer, TEMP_STRING_RING_SMALL_SIZE, "%s", number_texts_impl::tens[n / 10]);
    else
        std::snprintf(buffer, TEMP_STRING_RING_SMALL_SIZE, "%s-%s", number_texts_impl::tens[n / 10],
                      number_texts_impl::units[n % 10]);
    return buffer;
}
