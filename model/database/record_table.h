#pragma once
// Field tables for the big stored records (league, world, player, team).
//
// Those records carry hundreds of fixed-width fields, and newer data versions append
// or drop some of them. Rather than a hand-written read and a hand-written write that
// must agree line by line, each record describes every stored field once, in file
// order: where the member is, how wide it is on disk, and the first and last data
// version that hold it. One routine reads and one writes any record through its table.
//
// A table is a constexpr array of RECORD_FIELD built with the helpers below:
//
//     constexpr RECORD_FIELD league_fields[] = {
//         record_field<&LEAGUE::league_id>(),                  // int32 as declared
//         record_field<&LEAGUE::league_level, uint8_t>(),      // stored narrower
//         record_field<&LEAGUE::rules_retire_by_history>(3),   // data version 3 on
//         record_padding<3>("reserved"),                       // zeros, ignored on reading
//         record_custom("sub_leagues", read_subs, write_subs), // counted sub-records
//     };
//
// Member arrays (also multi-dimensional) are stored element by element in memory
// order. Scalars are int8..int64, uint8..uint64, bool (one byte), double, and the
// KWEL_STRING and CALENDAR_DATE records and any other embedded DATA_DEVICE_CLIENT
// record (through their own device operations). Nested block fields and stored prefixes
// of arrays have their own helpers below.
// A field whose stored type differs from its member type is converted on the way
// (e.g. an int32_t member stored as uint8).
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/data_device_client.h"
#include "platform/kwel_string.h"

// The newest data version any table will ever name; "no last version".
constexpr int32_t RECORD_VERSION_MAX = INT32_MAX;

// What a field is on disk (for dumps, defaults and checks; reading and writing go
// through the field's own functions).
enum RECORD_FIELD_KIND : int32_t
{
    RECORD_KIND_INT8 = 0,
    RECORD_KIND_UINT8,
    RECORD_KIND_BOOL,
    RECORD_KIND_INT16,
    RECORD_KIND_UINT16,
    RECORD_KIND_INT32,
    RECORD_KIND_UINT32,
    RECORD_KIND_INT64,
    RECORD_KIND_UINT64,
    RECORD_KIND_DOUBLE,
    RECORD_KIND_STRING,  // int32 length and the bytes
    RECORD_KIND_DATE,    // CALENDAR_DATE's 7-byte record
    RECORD_KIND_PADDING, // zero bytes written, skipped on reading
    RECORD_KIND_CUSTOM,  // the record's own functions
    RECORD_KIND_RECORD,  // an embedded DATA_DEVICE_CLIENT through its own operations
};

// Reads or writes one field of the record at `record`, under data version `version`.
using RECORD_READ_FUNCTION = bool (*)(DATA_DEVICE* device, void* record, int32_t version);
using RECORD_WRITE_FUNCTION = bool (*)(DATA_DEVICE* device, const void* record, int32_t version);
// Applied on reading when the data version does not hold the field (a value that
// differs from the constructor's); null leaves the member as it is.
using RECORD_ABSENT_FUNCTION = void (*)(void* record);

struct RECORD_FIELD
{
    const char* name = nullptr;
    RECORD_FIELD_KIND kind = RECORD_KIND_CUSTOM;
    int32_t stored_width = 0;  // bytes per element on disk; 0 for strings and custom fields
    int32_t element_count = 1; // elements of an array member (padding: byte count)
    int32_t first_version = 0; // the field is stored when first <= version <= last
    int32_t last_version = RECORD_VERSION_MAX;
    RECORD_READ_FUNCTION read = nullptr;
    RECORD_WRITE_FUNCTION write = nullptr;
    RECORD_ABSENT_FUNCTION absent = nullptr;
    // For a plain member stored as itself (an integer, bool or double, or an array of
    // them): its address in a record. The routines then move it without calling read
    // or write; null for every other field.
    void* (*locate)(void* record) = nullptr;

    constexpr bool is_stored_in(int32_t version) const
    {
        return version >= first_version && version <= last_version;
    }
};

// Reads the fields of `table` that `version` holds, in order, into `record`; for fields
// it does not hold, applies their absent function. Stops and answers false at the first
// failed read (the device's failed flag is then set). Fields read before the failure
// keep their new values.
bool read_record_fields(DATA_DEVICE* device, void* record, std::span<const RECORD_FIELD> table,
                        int32_t version);
// Writes the fields of `table` that `version` holds, in order. Stops and answers false
// at the first failed write.
bool write_record_fields(DATA_DEVICE* device, const void* record,
                         std::span<const RECORD_FIELD> table, int32_t version);
// Bytes the fixed-width fields of `table` take under `version` (strings and custom
// fields count 0). For size checks and tests.
int32_t get_record_fixed_size(std::span<const RECORD_FIELD> table, int32_t version);

// ---------------------------------------------------------------------------------------
// Building tables.

namespace record_table_impl
{
template <typename T> struct member_traits;
template <typename C, typename M> struct member_traits<M C::*>
{
    using record_type = C;
    using member_type = M;
    using element_type = std::remove_all_extents_t<M>;
    static constexpr int32_t count =
        static_cast<int32_t>(sizeof(M) / sizeof(std::remove_all_extents_t<M>));
};

template <typename S> constexpr RECORD_FIELD_KIND kind_of()
{
    if constexpr (std::is_same_v<S, bool>)
        return RECORD_KIND_BOOL;
    else if constexpr (std::is_same_v<S, double>)
        return RECORD_KIND_DOUBLE;
    else if constexpr (std::is_same_v<S, KWEL_STRING>)
        return RECORD_KIND_STRING;
    else if constexpr (std::is_same_v<S, CALENDAR_DATE>)
        return RECORD_KIND_DATE;
    else if constexpr (std::is_base_of_v<DATA_DEVICE_CLIENT, S>)
        return RECORD_KIND_RECORD;
    else if constexpr (std::is_integral_v<S> && sizeof(S) == 1)
        return std::is_signed_v<S> ? RECORD_KIND_INT8 : RECORD_KIND_UINT8;
    else if constexpr (std::is_integral_v<S> && sizeof(S) == 2)
        return std::is_signed_v<S> ? RECORD_KIND_INT16 : RECORD_KIND_UINT16;
    else if constexpr (std::is_integral_v<S> && sizeof(S) == 4)
        return std::is_signed_v<S> ? RECORD_KIND_INT32 : RECORD_KIND_UINT32;
    else if constexpr (std::is_integral_v<S> && sizeof(S) == 8)
        return std::is_signed_v<S> ? RECORD_KIND_INT64 : RECORD_KIND_UINT64;
    else
        static_assert(sizeof(S) == 0, "record_field: no stored form for this type");
}

template <typename S> constexpr int32_t width_of()
{
    if constexpr (std::is_same_v<S, KWEL_STRING>)
        return 0;
    else if constexpr (std::is_same_v<S, CALENDAR_DATE>)
        return 7;
    else if constexpr (std::is_base_of_v<DATA_DEVICE_CLIENT, S>)
        return 0;
    else
        return static_cast<int32_t>(sizeof(S));
}

// One stored value in, converted to the member's type.
template <typename E, typename S> bool read_one(DATA_DEVICE* device, E* target)
{
    if constexpr (std::is_base_of_v<DATA_DEVICE_CLIENT, S>)
    {
        static_assert(std::is_same_v<E, S>, "records are stored as themselves");
        if (!target->get_from_data_device(device))
        {
            device->mark_failed();
            return false;
        }
        return true;
    }
    else
    {
        S stored{};
        bool ok;
        if constexpr (std::is_same_v<S, bool>)
            ok = device->read_byte(&stored);
        else if constexpr (sizeof(S) == 1)
            ok = device->read_byte(&stored);
        else if constexpr (sizeof(S) == 2)
            ok = device->read_short(&stored);
        else if constexpr (std::is_same_v<S, double>)
            ok = device->read_double(&stored);
        else if constexpr (sizeof(S) == 4)
            ok = device->read_long(&stored);
        else
            ok = device->read_int64(&stored);
        if (ok)
            *target = static_cast<E>(stored);
        return ok;
    }
}

template <typename E, typename S> bool write_one(DATA_DEVICE* device, const E* source)
{
    if constexpr (std::is_base_of_v<DATA_DEVICE_CLIENT, S>)
    {
        // The device operations of records are not const; writing does not change them.
        if (!const_cast<E*>(source)->put_to_data_device(device))
        {
            device->mark_failed();
            return false;
        }
        return true;
    }
    else
    {
        S stored = static_cast<S>(*source);
        if constexpr (std::is_same_v<S, bool>)
            return device->write_byte(static_cast<uint8_t>(stored ? 1 : 0));
        else if constexpr (sizeof(S) == 1)
            return device->write_byte(static_cast<uint8_t>(stored));
        else if constexpr (sizeof(S) == 2)
            return device->write_short(static_cast<uint16_t>(stored));
        else if constexpr (std::is_same_v<S, double>)
            return device->write_double(stored);
        else if constexpr (sizeof(S) == 4)
            return device->write_long(static_cast<uint32_t>(stored));
        else
            return device->write_int64(static_cast<uint64_t>(stored));
    }
}

template <auto Member, typename S, int32_t Count = -1>
bool read_member(DATA_DEVICE* device, void* record, int32_t)
{
    using traits = member_traits<decltype(Member)>;
    using C = typename traits::record_type;
    using E = typename traits::element_type;
    static_assert(Count <= traits::count);
    E* first = reinterpret_cast<E*>(&(static_cast<C*>(record)->*Member));
    for (int32_t i = 0; i < (Count < 0 ? traits::count : Count); i++)
        if (!read_one<E, S>(device, first + i))
            return false;
    return true;
}

template <auto Member, typename S, int32_t Count = -1>
bool write_member(DATA_DEVICE* device, const void* record, int32_t)
{
    using traits = member_traits<decltype(Member)>;
    using C = typename traits::record_type;
    using E = typename traits::element_type;
    static_assert(Count <= traits::count);
    const E* first = reinterpret_cast<const E*>(&(static_cast<const C*>(record)->*Member));
    for (int32_t i = 0; i < (Count < 0 ? traits::count : Count); i++)
        if (!write_one<E, S>(device, first + i))
            return false;
    return true;
}

// A member of an embedded block: Outer is the block member of the record, Inner the
// field of the block.
template <auto Outer, auto Inner, typename S, int32_t Count>
bool read_nested(DATA_DEVICE* device, void* record, int32_t version)
{
    using C = typename member_traits<decltype(Outer)>::record_type;
    return read_member<Inner, S, Count>(device, &(static_cast<C*>(record)->*Outer), version);
}

template <auto Outer, auto Inner, typename S, int32_t Count>
bool write_nested(DATA_DEVICE* device, const void* record, int32_t version)
{
    using C = typename member_traits<decltype(Outer)>::record_type;
    return write_member<Inner, S, Count>(device, &(static_cast<const C*>(record)->*Outer),
                                         version);
}

// Whether a member element of type E stored as S can take the quick path: stored as
// itself and a plain integer, bool or double.
template <typename E, typename S> constexpr bool is_quick_field()
{
    return std::is_same_v<E, S> && (std::is_integral_v<E> || std::is_same_v<E, double>);
}

template <auto Member> void* locate_member(void* record)
{
    using C = typename member_traits<decltype(Member)>::record_type;
    return &(static_cast<C*>(record)->*Member);
}

template <auto Outer, auto Inner> void* locate_nested(void* record)
{
    using C = typename member_traits<decltype(Outer)>::record_type;
    return &((static_cast<C*>(record)->*Outer).*Inner);
}

bool read_padding(DATA_DEVICE* device, int32_t count);
bool write_padding(DATA_DEVICE* device, int32_t count);
} // namespace record_table_impl

// A member (scalar or array) stored as type S (by default its own element type), held
// by data versions first .. last.
template <auto Member,
          typename S = typename record_table_impl::member_traits<decltype(Member)>::element_type>
constexpr RECORD_FIELD record_field(int32_t first = 0, int32_t last = RECORD_VERSION_MAX,
                                    RECORD_ABSENT_FUNCTION absent = nullptr)
{
    using traits = record_table_impl::member_traits<decltype(Member)>;
    RECORD_FIELD field;
    field.name = "";
    field.kind = record_table_impl::kind_of<S>();
    field.stored_width = record_table_impl::width_of<S>();
    field.element_count = traits::count;
    field.first_version = first;
    field.last_version = last;
    field.read = &record_table_impl::read_member<Member, S>;
    field.write = &record_table_impl::write_member<Member, S>;
    field.absent = absent;
    if constexpr (record_table_impl::is_quick_field<typename traits::element_type, S>())
        field.locate = &record_table_impl::locate_member<Member>;
    return field;
}

// The same with a name for dumps and error texts.
template <auto Member,
          typename S = typename record_table_impl::member_traits<decltype(Member)>::element_type>
constexpr RECORD_FIELD record_named_field(const char* name, int32_t first = 0,
                                          int32_t last = RECORD_VERSION_MAX,
                                          RECORD_ABSENT_FUNCTION absent = nullptr)
{
    RECORD_FIELD field = record_field<Member, S>(first, last, absent);
    field.name = name;
    return field;
}

// The first Count elements of an array member (the rest is not stored).
template <auto Member, int32_t Count,
          typename S = typename record_table_impl::member_traits<decltype(Member)>::element_type>
constexpr RECORD_FIELD record_field_prefix(int32_t first = 0, int32_t last = RECORD_VERSION_MAX,
                                           RECORD_ABSENT_FUNCTION absent = nullptr)
{
    RECORD_FIELD field = record_field<Member, S>(first, last, absent);
    field.element_count = Count;
    field.read = &record_table_impl::read_member<Member, S, Count>;
    field.write = &record_table_impl::write_member<Member, S, Count>;
    return field;
}

// A field of an embedded block member (record.*Outer).*Inner; Count as above, -1 = all.
template <auto Outer, auto Inner, int32_t Count = -1,
          typename S = typename record_table_impl::member_traits<decltype(Inner)>::element_type>
constexpr RECORD_FIELD record_nested_field(int32_t first = 0, int32_t last = RECORD_VERSION_MAX,
                                           RECORD_ABSENT_FUNCTION absent = nullptr)
{
    using traits = record_table_impl::member_traits<decltype(Inner)>;
    RECORD_FIELD field;
    field.name = "";
    field.kind = record_table_impl::kind_of<S>();
    field.stored_width = record_table_impl::width_of<S>();
    field.element_count = Count < 0 ? traits::count : Count;
    field.first_version = first;
    field.last_version = last;
    field.read = &record_table_impl::read_nested<Outer, Inner, S, Count>;
    field.write = &record_table_impl::write_nested<Outer, Inner, S, Count>;
    field.absent = absent;
    if constexpr (record_table_impl::is_quick_field<typename traits::element_type, S>())
        field.locate = &record_table_impl::locate_nested<Outer, Inner>;
    return field;
}

// Bytes of zero written and skipped on reading (reserved space in old layouts).
// At most 64 bytes per entry.
template <int32_t Bytes>
constexpr RECORD_FIELD record_padding(const char* name, int32_t first = 0,
                                      int32_t last = RECORD_VERSION_MAX)
{
    static_assert(Bytes > 0 && Bytes <= 64);
    RECORD_FIELD field;
    field.name = name;
    field.kind = RECORD_KIND_PADDING;
    field.stored_width = 1;
    field.element_count = Bytes;
    field.first_version = first;
    field.last_version = last;
    field.read = [](DATA_DEVICE* device, void*, int32_t) {
        return record_table_impl::read_padding(device, Bytes);
    };
    field.write = [](DATA_DEVICE* device, const void*, int32_t) {
        return record_table_impl::write_padding(device, Bytes);
    };
    return field;
}

// A field the record moves itself (counted lists, embedded records, layouts that
// change with the version).
constexpr RECORD_FIELD record_custom(const char* name, RECORD_READ_FUNCTION read,
                                     RECORD_WRITE_FUNCTION write, int32_t first = 0,
                                     int32_t last = RECORD_VERSION_MAX,
                                     RECORD_ABSENT_FUNCTION absent = nullptr)
{
    RECORD_FIELD field;
    field.name = name;
    field.kind = RECORD_KIND_CUSTOM;
    field.read = read;
    field.write = write;
    field.first_version = first;
    field.last_version = last;
    field.absent = absent;
    return field;
}

// ---------------------------------------------------------------------------------------
// Bounds for counts read from files: they come from other managers' files in online
// leagues, so a count is refused when negative, above `maximum`, or above what the bytes
// left on the device could hold at `min_record_bytes` each.

// Bytes from the device's position to its end (0 when the device cannot tell).
int32_t get_device_bytes_left(DATA_DEVICE* device);
// Reads an int32 count and checks it as above; on a bad count marks the device failed
// and answers false.
bool read_record_count(DATA_DEVICE* device, int32_t* count, int32_t maximum,
                       int32_t min_record_bytes);
