// Typed values: conversions between the stored type and the caller's, clamping, texts.
#include "gui/widgets/wm_value.h"

#include <cinttypes>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace
{
// Every printed number fits in this; longer texts (huge reals) get a buffer of their
// own length instead of being cut or overrunning.
constexpr size_t number_text_size = 50;

// Relies on the type numbers running without gaps from INT_S8_TYPE to POINTER_TYPE.
bool is_known_type(int32_t type)
{
    return type >= INT_S8_TYPE && type <= POINTER_TYPE;
}

// Numeric types come first in the enum; texts and pointers, which follow, are never clamped.
bool is_numeric_type(int32_t type)
{
    return type >= INT_S8_TYPE && type <= DOUBLE_TYPE;
}

// Truncates toward zero into 64 bits; reals no integer can hold saturate, and NaN
// gives 0, so no conversion is ever undefined.
int64_t truncate_to_int64(double v)
{
    // NaN fails both range tests below and would reach the cast, so it is caught first.
    if (std::isnan(v))
        return 0;
    // The literal rounds to 2^63 as a double, the first value that does not fit; the next lower
    // double still does.
    if (v >= 9223372036854775807.0)
        return INT64_MAX;
    if (v <= -9223372036854775808.0)
        return INT64_MIN;
    return static_cast<int64_t>(v);
}

int16_t truncate_to_int16(double v)
{
    // Out-of-range numbers keep their low 16 bits: 70000.0 gives 4464.
    return static_cast<int16_t>(truncate_to_int64(v));
}

int32_t truncate_to_int32(double v)
{
    // Keeps the low 32 bits: 3000000000.0 gives -1294967296.
    return static_cast<int32_t>(truncate_to_int64(v));
}

// The low 32 bits of an address, read as a signed number.
int32_t address_low_bits(intptr_t address)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uintptr_t>(address)));
}

char* copy_text(const char* text)
{
    const size_t length = std::strlen(text);
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
}

template <typename T> T scan_text(const char* text, const char* format)
{
    // A null text, or one that does not start with a number, leaves this 0 as the answer. The
    // format must match T exactly, since sscanf writes through the pointer unchecked.
    T result = 0;
    if (text)
        std::sscanf(text, format, &result);
    return result;
}

// One slot's numeric item as a signed 64-bit integer (integer types only).
int64_t get_integer(int32_t type, const WM_VALUE_SLOT& slot)
{
    switch (type)
    {
    case INT_S8_TYPE:
        return slot.s8;
    case INT_U8_TYPE:
        return slot.u8;
    case INT_S16_TYPE:
        return slot.s16;
    case INT_U16_TYPE:
        return slot.u16;
    case INT_S32_TYPE:
        return slot.s32;
    case INT_U32_TYPE:
        return slot.u32;
    // Readers handle reals, texts and pointers before coming here, so this is what makes an
    // unknown type read 0.
    default:
        return 0;
    }
}

// Stores the low bits of an integer in a slot of an integer type, or the whole
// number in a pointer slot.
void put_integer(int32_t type, WM_VALUE_SLOT& slot, int64_t number)
{
    switch (type)
    {
    // Signed and unsigned types of one width share a case because the stored bits are the same: -1
    // is stored as 0xFF and reads back as -1 or 255 depending on the type.
    case INT_S8_TYPE:
    case INT_U8_TYPE:
        slot.u8 = static_cast<uint8_t>(number);
        break;
    case INT_S16_TYPE:
    case INT_U16_TYPE:
        slot.u16 = static_cast<uint16_t>(number);
        break;
    case INT_S32_TYPE:
    case INT_U32_TYPE:
        slot.u32 = static_cast<uint32_t>(number);
        break;
    case POINTER_TYPE:
        slot.address = static_cast<intptr_t>(number);
        break;
    default:
        break;
    }
}

// -1, 0 or 1 comparing two slots in the value's own type.
template <typename T> int compare(T a, T b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

// The type decides the order, as equal bits rank differently: the byte 0xFF is below 0 as
// INT_S8_TYPE but above it as INT_U8_TYPE. Texts, pointers and unknown types compare as equal.
int compare_slots(int32_t type, const WM_VALUE_SLOT& a, const WM_VALUE_SLOT& b)
{
    switch (type)
    {
    case INT_S8_TYPE:
        return compare(a.s8, b.s8);
    case INT_U8_TYPE:
        return compare(a.u8, b.u8);
    case INT_S16_TYPE:
        return compare(a.s16, b.s16);
    case INT_U16_TYPE:
        return compare(a.u16, b.u16);
    case INT_S32_TYPE:
        return compare(a.s32, b.s32);
    case INT_U32_TYPE:
        return compare(a.u32, b.u32);
    case FLOAT_TYPE:
        return compare(a.f32, b.f32);
    case DOUBLE_TYPE:
        return compare(a.f64, b.f64);
    default:
        return 0;
    }
}
} // namespace

WM_VALUE::~WM_VALUE()
{
    // The type tag decides whether the slots are freed, so it must still say STRING_TYPE while
    // they hold texts.
    free_text();
}

// ---------------------------------------------------------------------------------
// Readers

int32_t WM_VALUE::get_long(const WM_VALUE_SLOT& slot) const
{
    switch (type)
    {
    case FLOAT_TYPE:
        return truncate_to_int32(slot.f32);
    case DOUBLE_TYPE:
        return truncate_to_int32(slot.f64);
    case STRING_TYPE:
        return static_cast<int32_t>(scan_text<long>(slot.text, "%ld"));
    case POINTER_TYPE:
        return address_low_bits(slot.address);
    default:
        // An unsigned 32-bit number above INT32_MAX comes out negative: 4294967295 reads as -1.
        return static_cast<int32_t>(get_integer(type, slot));
    }
}

uint32_t WM_VALUE::get_unsigned_long(const WM_VALUE_SLOT& slot) const
{
    switch (type)
    {
    case FLOAT_TYPE:
        // Goes through 64 bits because casting a negative real straight to an unsigned type is
        // undefined; -1.0 gives 4294967295.
        return static_cast<uint32_t>(truncate_to_int64(slot.f32));
    case DOUBLE_TYPE:
        return static_cast<uint32_t>(truncate_to_int64(slot.f64));
    case STRING_TYPE:
        return static_cast<uint32_t>(scan_text<unsigned long>(slot.text, "%lu"));
    case POINTER_TYPE:
        return static_cast<uint32_t>(static_cast<uintptr_t>(slot.address));
    default:
        return static_cast<uint32_t>(get_integer(type, slot));
    }
}

double WM_VALUE::get_double(const WM_VALUE_SLOT& slot) const
{
    switch (type)
    {
    case FLOAT_TYPE:
        return slot.f32;
    case DOUBLE_TYPE:
        return slot.f64;
    case STRING_TYPE:
        return scan_text<double>(slot.text, "%lf");
    case POINTER_TYPE:
        // Only the signed low 32 bits of the address, the same number get_long gives.
        return address_low_bits(slot.address);
    default:
        return static_cast<double>(get_integer(type, slot));
    }
}

void* WM_VALUE::get_pointer(const WM_VALUE_SLOT& slot) const
{
    switch (type)
    {
    case FLOAT_TYPE:
        return reinterpret_cast<void*>(static_cast<intptr_t>(truncate_to_int64(slot.f32)));
    case DOUBLE_TYPE:
        return reinterpret_cast<void*>(static_cast<intptr_t>(truncate_to_int64(slot.f64)));
    case STRING_TYPE:
        // Reading an address out of a text would hand out whatever the text names.
        return nullptr;
    case POINTER_TYPE:
        return reinterpret_cast<void*>(slot.address);
    default:
        // Signed numbers are sign-extended to the address width, so -1 becomes an address with all
        // bits set.
        return reinterpret_cast<void*>(static_cast<intptr_t>(get_integer(type, slot)));
    }
}

void WM_VALUE::to_text(const WM_VALUE_SLOT& slot, char* buffer, size_t length) const
{
    if (!buffer || length < 1 || !is_known_type(type))
        return;
    switch (type)
    {
    case INT_S8_TYPE:
    case INT_U8_TYPE:
        // The number is a character code: 65 gives "A", and 0 gives an empty text because the
        // closing zero comes first.
        std::snprintf(buffer, length, "%c", static_cast<char>(slot.u8));
        break;
    case INT_S16_TYPE:
        std::snprintf(buffer, length, "%" PRId16, slot.s16);
        break;
    case INT_U16_TYPE:
        std::snprintf(buffer, length, "%" PRIu16, slot.u16);
        break;
    case INT_S32_TYPE:
        std::snprintf(buffer, length, "%" PRId32, slot.s32);
        break;
    case INT_U32_TYPE:
        std::snprintf(buffer, length, "%" PRIu32, slot.u32);
        break;
    case FLOAT_TYPE:
        std::snprintf(buffer, length, "%.2f", static_cast<double>(slot.f32));
        break;
    case DOUBLE_TYPE:
        std::snprintf(buffer, length, "%.2f", slot.f64);
        break;
    case STRING_TYPE:
        // A text slot may be null, which %s must not be given.
        std::snprintf(buffer, length, "%s", slot.text ? slot.text : "");
        break;
    case POINTER_TYPE:
        std::snprintf(buffer, length, "%p", reinterpret_cast<void*>(slot.address));
        break;
    }
}

size_t WM_VALUE::get_text_length() const
{
    // Measures the value slot only, never the texts in minimum or maximum.
    return type == STRING_TYPE && value.text ? std::strlen(value.text) : 0;
}

// ---------------------------------------------------------------------------------
// Writers

void WM_VALUE::print_into(WM_VALUE_SLOT& slot, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list measure;
    // Measuring uses up an argument list, so it runs on a copy and args stays fresh for the real
    // print.
    va_copy(measure, args);
    const int needed = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    // At least 50 bytes, more only when the text needs it: 1e60 with "%.2f" prints 64 characters
    // and gets 65 bytes. A failed measurement falls back to 50.
    const size_t size = needed < 0 ? number_text_size
                                   : (static_cast<size_t>(needed) + 1 > number_text_size ? static_cast<size_t>(needed) + 1
                                                                                          : number_text_size);
    char* text = new char[size];
    // Leaves a valid empty text should the print below fail.
    text[0] = '\0';
    std::vsnprintf(text, size, format, args);
    va_end(args);
    // The old text goes only once its replacement is complete; deleting a null slot does nothing.
    delete[] slot.text;
    slot.text = text;
}

void WM_VALUE::set_integer(WM_VALUE_SLOT& slot, int64_t number)
{
    switch (type)
    {
    case FLOAT_TYPE:
        // A float holds whole numbers exactly only up to 2^24, so 16777217 is stored as 16777216.
        slot.f32 = static_cast<float>(number);
        break;
    case DOUBLE_TYPE:
        slot.f64 = static_cast<double>(number);
        break;
    case STRING_TYPE:
        print_into(slot, "%" PRId64, number);
        break;
    default:
        put_integer(type, slot, number);
        break;
    }
    // Whichever slot was written, the value slot is the one adjusted: raising minimum to 10 moves
    // a value of 5 to 10. Since all slots start at 0, a value of 5 set before its maximum ends at
    // 0.
    clamp();
}

void WM_VALUE::set_long(WM_VALUE_SLOT& slot, int32_t number)
{
    set_integer(slot, number);
}

void WM_VALUE::set_unsigned_long(WM_VALUE_SLOT& slot, uint32_t number)
{
    set_integer(slot, number);
}

// Fractions are dropped toward zero for integer types, and what does not fit keeps its low bits
// before the clamp. A pointer gets the sign-extended low 32 bits, not the whole 64-bit number.
void WM_VALUE::set_double(WM_VALUE_SLOT& slot, double number)
{
    switch (type)
    {
    case INT_S8_TYPE:
    case INT_U8_TYPE:
    case INT_S16_TYPE:
        put_integer(type, slot, truncate_to_int16(number));
        break;
    case INT_U16_TYPE:
    case INT_S32_TYPE:
    case POINTER_TYPE:
        put_integer(type, slot, truncate_to_int32(number));
        break;
    case INT_U32_TYPE:
        put_integer(type, slot, truncate_to_int64(number));
        break;
    case FLOAT_TYPE:
        slot.f32 = static_cast<float>(number);
        break;
    case DOUBLE_TYPE:
        slot.f64 = number;
        break;
    case STRING_TYPE:
        print_into(slot, "%.2f", number);
        break;
    default:
        break;
    }
    clamp();
}

void WM_VALUE::set_pointer(WM_VALUE_SLOT& slot, const void* address)
{
    const intptr_t whole = reinterpret_cast<intptr_t>(address);
    switch (type)
    {
    case FLOAT_TYPE:
        // Reals take the signed low 32 bits, matching what get_double reads from a pointer value;
        // a pointer slot, in the default case, keeps the whole address.
        slot.f32 = static_cast<float>(address_low_bits(whole));
        break;
    case DOUBLE_TYPE:
        slot.f64 = address_low_bits(whole);
        break;
    case STRING_TYPE:
        print_into(slot, "%p", address);
        break;
    default:
        put_integer(type, slot, whole);
        break;
    }
    clamp();
}

void WM_VALUE::set_from_text(WM_VALUE_SLOT& slot, const char* text)
{
    // Static because a pointer value stores this very address, which must stay valid after the
    // call.
    static const char empty_text[] = "";
    if (!text)
        text = empty_text;
    switch (type)
    {
    case INT_S8_TYPE:
    case INT_U8_TYPE:
        // The character itself, blanks included.
        if (text[0] != '\0')
            slot.u8 = static_cast<uint8_t>(text[0]);
        // An empty text leaves the old character in place.
        break;
    case INT_S16_TYPE:
        // sscanf writes straight into the slot and only on a match: "12px" stores 12, "px" keeps
        // the old number.
        std::sscanf(text, "%" SCNd16, &slot.s16);
        break;
    case INT_U16_TYPE:
        std::sscanf(text, "%" SCNu16, &slot.u16);
        break;
    case INT_S32_TYPE:
        std::sscanf(text, "%" SCNd32, &slot.s32);
        break;
    case INT_U32_TYPE:
        std::sscanf(text, "%" SCNu32, &slot.u32);
        break;
    case FLOAT_TYPE:
        std::sscanf(text, "%f", &slot.f32);
        break;
    case DOUBLE_TYPE:
        std::sscanf(text, "%lf", &slot.f64);
        break;
    case STRING_TYPE:
    {
        // Copied before the old text is deleted, as the caller may pass the slot's own text.
        char* copy = copy_text(text);
        delete[] slot.text;
        slot.text = copy;
        break;
    }
    case POINTER_TYPE:
        // The caller's own text: not copied, not owned.
        slot.address = reinterpret_cast<intptr_t>(text);
        break;
    default:
        break;
    }
    clamp();
}

void WM_VALUE::set_text(const char* text)
{
    // Copied first for the case where text points into one of this value's own slots, which
    // free_text would release.
    char* copy = copy_text(text ? text : "");
    // A text already held is ours alone; dropping it here would only leak it.
    if (type == STRING_TYPE)
        free_text();
    // Changed only after free_text, which looks at the old tag.
    type = STRING_TYPE;
    value.text = copy;
    // Numbers left here by a numeric type would otherwise be taken for pointers and deleted by
    // free_text.
    minimum.text = nullptr;
    maximum.text = nullptr;
}

void WM_VALUE::free_text()
{
    if (type != STRING_TYPE)
        return;
    // The writers accept any of the three slots, so a minimum or maximum may own a text too.
    for (WM_VALUE_SLOT* slot : {&value, &minimum, &maximum})
    {
        delete[] slot->text;
        // Makes a repeated call harmless, such as the destructor's after an explicit free_text.
        slot->text = nullptr;
    }
}

void WM_VALUE::clamp()
{
    // Copying a limit over the value would leave two slots owning one text, so texts never get
    // past this point.
    if (!is_numeric_type(type))
        return;
    if (compare_slots(type, value, minimum) < 0)
        value = minimum;
    // Tested last so that maximum wins: with minimum 10, maximum 5 and value 7, the value first
    // becomes 10, then 5.
    if (compare_slots(type, value, maximum) > 0)
        value = maximum;
}
