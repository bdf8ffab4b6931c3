// Typed values: reads and writes across types, clamping, texts and pointers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include "gui/widgets/wm_value.h"

namespace
{
std::string text_of(const WM_VALUE& v, const WM_VALUE_SLOT& slot, size_t length = 64)
{
    // Filled with a non-zero byte so that a missing terminator or an untouched buffer shows up in
    // the result. The string's own terminator after the last byte keeps the read below within
    // bounds.
    std::string buffer(length, '\x7F');
    v.to_text(slot, buffer.data(), length);
    return std::string(buffer.c_str());
}

// A numeric value with its range, as owners set one up (bounds written straight into
// the slots, so neither clamps the other).
void make_numeric(WM_VALUE& v, int32_t type, double minimum, double maximum)
{
    v.type = type;
    // The whole slots are cleared first because the cases below write only as many bytes as the
    // type has. The value starts at 0 even if the range does not include it.
    v.value.raw = 0;
    v.minimum.raw = 0;
    v.maximum.raw = 0;
    // The bounds must fit the type, since converting a double that is out of range is undefined. A
    // type not listed keeps both bounds at zero.
    switch (type)
    {
    case INT_S8_TYPE:
        v.minimum.s8 = static_cast<int8_t>(minimum);
        v.maximum.s8 = static_cast<int8_t>(maximum);
        break;
    case INT_U8_TYPE:
        v.minimum.u8 = static_cast<uint8_t>(minimum);
        v.maximum.u8 = static_cast<uint8_t>(maximum);
        break;
    case INT_S16_TYPE:
        v.minimum.s16 = static_cast<int16_t>(minimum);
        v.maximum.s16 = static_cast<int16_t>(maximum);
        break;
    case INT_U16_TYPE:
        v.minimum.u16 = static_cast<uint16_t>(minimum);
        v.maximum.u16 = static_cast<uint16_t>(maximum);
        break;
    case INT_S32_TYPE:
        v.minimum.s32 = static_cast<int32_t>(minimum);
        v.maximum.s32 = static_cast<int32_t>(maximum);
        break;
    case INT_U32_TYPE:
        v.minimum.u32 = static_cast<uint32_t>(minimum);
        v.maximum.u32 = static_cast<uint32_t>(maximum);
        break;
    case FLOAT_TYPE:
        v.minimum.f32 = static_cast<float>(minimum);
        v.maximum.f32 = static_cast<float>(maximum);
        break;
    case DOUBLE_TYPE:
        v.minimum.f64 = minimum;
        v.maximum.f64 = maximum;
        break;
    }
}

// The whole range of a type.
void make_wide(WM_VALUE& v, int32_t type)
{
    // Indexed by the type constant, so the rows must stay in the order of the constants, from
    // signed 8-bit to double. Only these eight numeric types may be passed.
    const struct
    {
        double minimum, maximum;
    } ranges[] = {{-128, 127}, {0, 255}, {-32768, 32767}, {0, 65535}, {INT32_MIN, INT32_MAX}, {0, UINT32_MAX},
                  {-1e30, 1e30}, {-1e300, 1e300}};
    make_numeric(v, type, ranges[type].minimum, ranges[type].maximum);
}

// One stored number and what each reader must return for it. The integer readers work in 32 bits
// whatever the stored type, so the same bits may appear as a negative and as a large unsigned
// number.
struct READ_CASE
{
    const char* name;
    int32_t type;
    double stored; // written with set_double into a wide range
    int32_t as_long;
    uint32_t as_unsigned;
    double as_double;
    const char* as_text;
};

class WmValueRead : public ::testing::TestWithParam<READ_CASE>
{
};

TEST_P(WmValueRead, ConvertsToEveryReader)
{
    const READ_CASE& c = GetParam();
    WM_VALUE v;
    make_wide(v, c.type);
    // The wide range keeps clamping out of the way, so a difference can only come from the
    // conversions.
    v.set_double(v.value, c.stored);
    EXPECT_EQ(v.get_long(v.value), c.as_long);
    EXPECT_EQ(v.get_unsigned_long(v.value), c.as_unsigned);
    EXPECT_DOUBLE_EQ(v.get_double(v.value), c.as_double);
    EXPECT_EQ(text_of(v, v.value), c.as_text);
}

// Integer reads cut toward zero while texts round to two decimals: 2.999 reads as 2 but shows as
// "3.00". 3000000000 does not fit a signed 32-bit number, so it reads as 3000000000 - 4294967296 =
// -1294967296. The case names become test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Types, WmValueRead,
    ::testing::Values(READ_CASE{"S16Negative", INT_S16_TYPE, -3, -3, 0xFFFFFFFDu, -3.0, "-3"},
                      READ_CASE{"S32Negative", INT_S32_TYPE, -7, -7, 0xFFFFFFF9u, -7.0, "-7"},
                      READ_CASE{"U32High", INT_U32_TYPE, 3000000000.7, -1294967296, 3000000000u, 3000000000.0,
                                "3000000000"},
                      READ_CASE{"DoubleDown", DOUBLE_TYPE, 2.999, 2, 2u, 2.999, "3.00"},
                      READ_CASE{"DoubleNegative", DOUBLE_TYPE, -2.999, -2, 0xFFFFFFFEu, -2.999, "-3.00"},
                      READ_CASE{"FloatHalf", FLOAT_TYPE, 2.5, 2, 2u, 2.5, "2.50"}),
    [](const ::testing::TestParamInfo<READ_CASE>& info) { return std::string(info.param.name); });

TEST(WmValue, ClampsIntoTheRangeAfterEveryWrite)
{
    WM_VALUE v;
    v.type = INT_S32_TYPE;
    // The maximum goes first: a new value has both bounds at 0, so 15 written before this would
    // end at 0.
    v.set_long(v.maximum, 10);
    v.set_long(v.value, 15);
    EXPECT_EQ(v.get_value(), 10);
    v.set_long(v.value, -4);
    EXPECT_EQ(v.get_value(), 0);
    v.set_value(10);
    v.set_long(v.maximum, 5); // a new bound moves the value at once
    EXPECT_EQ(v.get_value(), 5);
    EXPECT_EQ(v.get_maximum(), 5);

    // The minimum of 10 now lies above the maximum of 5, and the maximum wins whichever side the
    // number comes from.
    v.set_long(v.minimum, 10); // crossed bounds: the value ends at the maximum
    for (int32_t n : {-100, 7, 100})
    {
        v.set_value(n);
        EXPECT_EQ(v.get_value(), 5) << n;
    }
}

TEST(WmValue, NarrowTypesKeepTheLowBitsAndCompareInTheirOwnType)
{
    WM_VALUE v;
    v.type = INT_U8_TYPE;
    v.set_long(v.maximum, 255);
    // Narrowing comes before clamping: 300 - 256 = 44 is stored. Clamping first would have given
    // 255.
    v.set_long(v.value, 300);
    EXPECT_EQ(v.get_value(), 44);

    // Signed 8-bit: 200 is -56, below a minimum of -10.
    WM_VALUE s;
    s.type = INT_S8_TYPE;
    s.set_long(s.maximum, 100);
    s.set_long(s.minimum, -10);
    s.set_long(s.value, 200);
    EXPECT_EQ(s.get_value(), -10);

    // Unsigned 32-bit: 0xFFFFFFFF is the largest, not -1.
    WM_VALUE u;
    u.type = INT_U32_TYPE;
    u.set_unsigned_long(u.maximum, 0xFFFFFFF0u);
    u.set_long(u.value, -1);
    EXPECT_EQ(u.get_unsigned_long(u.value), 0xFFFFFFF0u);
}

TEST(WmValue, CharacterTypesParseAndShowTheCharacter)
{
    WM_VALUE v;
    v.type = INT_S8_TYPE;
    v.set_long(v.maximum, 127);
    // The 8-bit types hold a character, so the text "7" stores its code 55 and not the number 7.
    v.set_from_text(v.value, "7");
    EXPECT_EQ(v.get_value(), 55);
    EXPECT_EQ(text_of(v, v.value), "7");
    v.set_from_text(v.value, " A"); // the blank is taken, not skipped
    EXPECT_EQ(v.get_value(), 32);
    v.set_from_text(v.value, "");
    EXPECT_EQ(v.get_value(), 32);
}

TEST(WmValue, TextThatIsNoNumberLeavesANumericSlot)
{
    WM_VALUE v;
    make_numeric(v, INT_S16_TYPE, -1000, 1000);
    // Leading blanks are skipped here, unlike for the character types. Text without a leading
    // number, or a null pointer, leaves the slot as it was.
    v.set_from_text(v.value, "  42");
    EXPECT_EQ(v.get_value(), 42);
    v.set_from_text(v.value, "abc");
    EXPECT_EQ(v.get_value(), 42);
    v.set_from_text(v.value, nullptr);
    EXPECT_EQ(v.get_value(), 42);
    v.set_from_text(v.value, "5000"); // parsed, then clamped
    EXPECT_EQ(v.get_value(), 1000);

    WM_VALUE d;
    make_numeric(d, DOUBLE_TYPE, -10, 10);
    // Parsing stops at the first character that does not belong to the number, and what was read
    // up to there counts.
    d.set_from_text(d.value, "2.25xyz");
    EXPECT_DOUBLE_EQ(d.get_double(d.value), 2.25);
}

TEST(WmValue, TextValuesReadAsNumbersAndTakeNumbersAsText)
{
    WM_VALUE v;
    // Also switches the type to text, so the same readers now parse the stored characters on each
    // call.
    v.set_text("42");
    EXPECT_EQ(v.type, STRING_TYPE);
    EXPECT_EQ(v.get_long(v.value), 42);
    EXPECT_DOUBLE_EQ(v.get_double(v.value), 42.0);
    EXPECT_EQ(v.get_text_length(), 2u);

    v.set_from_text(v.value, "12abc");
    EXPECT_EQ(v.get_long(v.value), 12);
    // A text slot takes any text, so this replaces the old one and then reads as 0. A numeric slot
    // would have refused it and kept its number.
    v.set_from_text(v.value, "abc");
    EXPECT_EQ(v.get_long(v.value), 0);
    EXPECT_DOUBLE_EQ(v.get_double(v.value), 0.0);

    // Numbers become fresh texts; no clamping applies to texts.
    v.set_long(v.value, -7);
    EXPECT_STREQ(v.value.text, "-7");
    v.set_unsigned_long(v.value, 4000000000u);
    EXPECT_STREQ(v.value.text, "4000000000");
    v.set_double(v.value, 2.5);
    EXPECT_STREQ(v.value.text, "2.50");
    // A real too large for the usual 50 bytes still gets its whole text.
    v.set_double(v.value, 1e300);
    // 1e300 prints as 301 digits, a point and two decimals, which makes 304.
    EXPECT_EQ(v.get_text_length(), 304u);

    // Leaves a null text behind, which the readers must take as zero and as an empty text.
    v.free_text();
    EXPECT_EQ(v.value.text, nullptr);
    EXPECT_EQ(v.get_long(v.value), 0);
    EXPECT_EQ(v.get_text_length(), 0u);
    EXPECT_EQ(text_of(v, v.value), "");
}

TEST(WmValue, TextIsCutToTheBuffer)
{
    WM_VALUE v;
    v.set_text("caption");
    // The length counts the terminator: 4 leaves room for three characters, and 1 for none.
    // Numbers are cut the same way, so a cut number can look like a valid smaller one.
    EXPECT_EQ(text_of(v, v.value, 4), "cap");
    EXPECT_EQ(text_of(v, v.value, 1), "");

    WM_VALUE n;
    make_numeric(n, INT_S32_TYPE, -100000, 100000);
    n.set_value(-12345);
    EXPECT_EQ(text_of(n, n.value, 4), "-12");
}

TEST(WmValue, TextValuesNeverGiveAnAddress)
{
    char buffer[32];
    WM_VALUE v;
    v.set_text("0x1234");
    EXPECT_EQ(v.get_pointer(v.value), nullptr);
    // Writing a pointer to a text value stores its printed form. Reading it back as a pointer
    // gives null, so the address cannot be recovered this way.
    v.set_pointer(v.value, buffer);
    EXPECT_EQ(v.get_pointer(v.value), nullptr); // printed as text, still not an address
    EXPECT_NE(v.get_text_length(), 0u);
}

TEST(WmValue, PointersKeepTheWholeAddress)
{
    static char caption[] = "abc";
    WM_VALUE v;
    v.type = POINTER_TYPE;
    v.set_pointer(v.value, caption);
    EXPECT_EQ(v.get_pointer(v.value), caption);
    const uintptr_t address = reinterpret_cast<uintptr_t>(caption);
    // The 32-bit readers give only the low half of a 64-bit address. Code that needs to follow the
    // pointer must use get_pointer.
    EXPECT_EQ(v.get_unsigned_long(v.value), static_cast<uint32_t>(address));
    EXPECT_EQ(v.get_long(v.value), static_cast<int32_t>(static_cast<uint32_t>(address)));

    // Taking a text keeps the caller's very text: a later change shows through.
    char text[] = "first";
    v.set_from_text(v.value, text);
    EXPECT_EQ(v.get_pointer(v.value), text);
    std::strcpy(text, "other");
    EXPECT_STREQ(static_cast<const char*>(v.get_pointer(v.value)), "other");

    // Pointer values are not clamped.
    v.set_pointer(v.maximum, nullptr);
    v.set_pointer(v.value, caption);
    EXPECT_EQ(v.get_pointer(v.value), caption);
}

TEST(WmValue, UnknownTypesReadZeroAndIgnoreWrites)
{
    WM_VALUE v;
    v.type = 10;
    // A non-zero pattern tells the two rules apart: the writes must leave these bits alone, while
    // the readers still report zero.
    v.value.raw = 0x1234;
    v.set_long(v.value, 99);
    v.set_from_text(v.value, "99");
    EXPECT_EQ(v.value.raw, 0x1234u);
    EXPECT_EQ(v.get_long(v.value), 0);
    EXPECT_EQ(v.get_unsigned_long(v.value), 0u);
    EXPECT_EQ(v.get_double(v.value), 0.0);
    EXPECT_EQ(v.get_pointer(v.value), nullptr);
    EXPECT_EQ(v.get_text_length(), 0u);
    // The buffer is left untouched for an unknown type, not even terminated, so a caller has to
    // give it contents beforehand.
    char buffer[8] = "keep";
    v.to_text(v.value, buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "keep");
}

TEST(WmValue, WritesConvertToTheStoredType)
{
    // Each number passes through a wider integer before its low bits are kept: 70000 - 65536 =
    // 4464 and 300 - 256 = 44. Clamping first would have stopped them at 65535 and 127.
    const struct
    {
        int32_t type;
        double written;
        int32_t expected;
    } cases[] = {
        {INT_S16_TYPE, -3.9, -3},        // toward zero
        {INT_U16_TYPE, 70000.0, 4464},   // 32-bit, then the low 16 bits
        {INT_S8_TYPE, 300.7, 44},        // 16-bit, then the low 8 bits
        {INT_S32_TYPE, -2.5, -2},
        {INT_U32_TYPE, 4294967296.0 + 5, 5}, // 64-bit, then the low 32 bits
    };
    for (const auto& c : cases)
    {
        WM_VALUE v;
        make_wide(v, c.type);
        v.set_double(v.value, c.written);
        EXPECT_EQ(v.get_long(v.value), c.expected) << c.type << " " << c.written;
    }
}
} // namespace

// A value made in memory that held other bytes: each whole slot starts at zero, not only
// its first byte, so a value that becomes a text holds no text and frees nothing.
TEST(WmValueSlots, AValueMadeInUsedMemoryStartsWithWholeZeroSlots)
{
    // Raw bytes have no alignment of their own, and building the object in them needs the type's.
    alignas(WM_VALUE) unsigned char block[sizeof(WM_VALUE)];
    std::memset(block, 0xA5, sizeof block);
    auto* value = new (block) WM_VALUE();
    EXPECT_EQ(value->value.raw, 0u);
    EXPECT_EQ(value->minimum.raw, 0u);
    EXPECT_EQ(value->maximum.raw, 0u);
    // From here the slot is read as a text pointer, so any leftover 0xA5 bytes would be followed
    // as an address.
    value->type = STRING_TYPE;
    EXPECT_EQ(value->value.text, nullptr);
    EXPECT_EQ(value->get_text_length(), 0u);
    // The destructor is called by hand because the object lives in the local block, which delete
    // must not be given. It runs with the type set to text and a null pointer in the slot.
    value->~WM_VALUE();
}
