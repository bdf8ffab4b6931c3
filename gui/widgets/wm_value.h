#pragma once
// WM_VALUE: the small typed value that widgets show or move: a type tag and three
// slots of that type (the value, its minimum and its maximum). Numeric values are
// kept inside their range after every write; a text value owns a heap copy of its
// text; a pointer value holds a whole address that it does not own.
//
// Labels and buttons keep their captions in text values, a grid its scroll offset in a
// signed 32-bit value, and a scroll bar moves a numeric value its owner keeps alive.
// Numeric values have no constructor of their own: the owner sets the type, minimum
// and maximum and then the value (which clamps).
//
// Every conversion takes one of this value's own three slots (value, minimum or
// maximum): v.set_long(v.maximum, 5). Main thread only.
#include <cstddef>
#include <cstdint>

enum WM_VALUE_TYPE : int32_t
{
    INT_S8_TYPE = 0,  // shown and parsed as a character
    INT_U8_TYPE = 1,  // shown and parsed as a character
    INT_S16_TYPE = 2,
    INT_U16_TYPE = 3,
    INT_S32_TYPE = 4,
    INT_U32_TYPE = 5,
    FLOAT_TYPE = 6,
    DOUBLE_TYPE = 7,
    STRING_TYPE = 8,  // an owned zero-terminated heap text, or null
    POINTER_TYPE = 9, // an address, not owned
};

// One 8-byte slot; the item of the value's type sits at its start. raw comes first and
// carries the default: "= {}" initialises only a union's first member, and a narrower
// one would leave the rest of the slot as the memory held it, which a text value's
// destructor would then take for a pointer to free.
union WM_VALUE_SLOT
{
    uint64_t raw = 0;
    int8_t s8;
    uint8_t u8;
    int16_t s16;
    uint16_t u16;
    int32_t s32;
    uint32_t u32;
    float f32;
    double f64;
    char* text;
    intptr_t address;
};
static_assert(sizeof(WM_VALUE_SLOT) == 8);

class WM_VALUE
{
  public:
    WM_VALUE() = default;
    // Releases an owned text (free_text).
    ~WM_VALUE();
    // A text value owns its text: copying would free it twice.
    WM_VALUE(const WM_VALUE&) = delete;
    WM_VALUE& operator=(const WM_VALUE&) = delete;

    // ---- readers (a type outside 0..9 reads 0) ----
    int32_t get_long(const WM_VALUE_SLOT& slot) const;
    uint32_t get_unsigned_long(const WM_VALUE_SLOT& slot) const;
    double get_double(const WM_VALUE_SLOT& slot) const;
    // The address of a pointer value, a number taken as an address for the numeric
    // types; always null for a text value (a text never becomes an address).
    void* get_pointer(const WM_VALUE_SLOT& slot) const;
    // The slot as text, cut to length bytes including the closing zero. Nothing is
    // written for a type outside 0..9, a null buffer or a length below 1.
    void to_text(const WM_VALUE_SLOT& slot, char* buffer, size_t length) const;
    // Bytes of the text of a text value; 0 otherwise.
    size_t get_text_length() const;

    // ---- writers (a type outside 0..9 does nothing; numeric values clamp after) ----
    void set_long(WM_VALUE_SLOT& slot, int32_t number);
    void set_unsigned_long(WM_VALUE_SLOT& slot, uint32_t number);
    void set_double(WM_VALUE_SLOT& slot, double number);
    void set_pointer(WM_VALUE_SLOT& slot, const void* address);
    // Parses the text for the numeric types (a text that does not start with a number
    // leaves the slot); a text value copies it; a pointer value keeps the very address
    // of the caller's text, which the caller keeps alive. Null is the empty text.
    void set_from_text(WM_VALUE_SLOT& slot, const char* text);
    // Makes this a text value holding a copy of text (null: the empty text). For a value
    // that holds no text yet (a caption at construction); later changes go through
    // set_from_text.
    void set_text(const char* text);
    // Releases the texts of a text value (all three slots).
    void free_text();

    // Shortcuts of the scroll bar and the grid: get_long / set_long of a named slot.
    int32_t get_value() const { return get_long(value); }
    int32_t get_minimum() const { return get_long(minimum); }
    int32_t get_maximum() const { return get_long(maximum); }
    void set_value(int32_t number) { set_long(value, number); }

    // Keeps value inside minimum..maximum (numeric types only); it ends at maximum
    // when the two cross. Run by every writer.
    void clamp();

    int32_t type = INT_S32_TYPE;
    WM_VALUE_SLOT value = {};
    WM_VALUE_SLOT minimum = {};
    WM_VALUE_SLOT maximum = {};

  private:
    // set_long and set_unsigned_long: both fit a signed 64-bit number, which converts
    // and prints the same as the 32-bit one it came from.
    void set_integer(WM_VALUE_SLOT& slot, int64_t number);
    // The slot's text is released and replaced by the number printed into a fresh
    // 50-byte buffer.
    void print_into(WM_VALUE_SLOT& slot, const char* format, ...) __attribute__((format(printf, 3, 4)));
};
