#pragma once
// Moving the records of one array of the game to and from its data file: the pieces
// every per-file saver and loader shares. Inside the persistence code only.
#include <concepts>
#include <cstdint>
#include <memory>

#include "model/database/database.h"
#include "model/database/database_save_set.h"
#include "model/world/world_data_versions.h"
#include "platform/data_file.h"
#include "platform/ptrarray.h"

// Whether a record class has its stored form (both directions).
template <typename T>
constexpr bool has_database_stored_form = requires(T* record, DATA_DEVICE* device) {
    { record->put_to_data_device(device) } -> std::convertible_to<bool>;
    { record->get_from_data_device(device) } -> std::convertible_to<bool>;
};

// Writes one record; false when the record said so or any write fell short.
template <typename T> bool write_database_record(T* record, DATA_DEVICE* device)
{
    if constexpr (has_database_stored_form<T>)
        return record->put_to_data_device(device) && !device->has_failed();
    else
        return false;
}

// Reads one record; false when the record said so or any read fell short.
template <typename T> bool read_database_record(T* record, DATA_DEVICE* device)
{
    if constexpr (has_database_stored_form<T>)
        return record->get_from_data_device(device) && !device->has_failed();
    else
        return false;
}

template <typename T> void set_database_record_id(T* record, int32_t id)
{
    if constexpr (requires { record->id = id; })
        record->id = id;
}

// The save set a saver writes into: the one of the save_database in progress, or one
// of its own that end() commits.
struct DATABASE_SAVER_SCOPE
{
    explicit DATABASE_SAVER_SCOPE(DATABASE* database);
    // Marks the set failed when ok is false; for a set of its own, commits it (or
    // removes its temporaries). Answers whether the saver succeeded.
    bool end(bool ok);

    DATABASE_SAVE_SET* set = nullptr;
    std::unique_ptr<DATABASE_SAVE_SET> own;
};

// The plain saver: header (name, version, slot count), then every slot's record. An
// empty slot or a failed write fails it. A class without a stored form writes a count
// of 0. The kind's data version in force becomes the one written (version_entry of
// world_data_versions.h).
template <typename T>
bool save_database_records(DATABASE* database, const char* name, int32_t version_entry, int32_t version,
                           const PTRARRAY& array)
{
    set_data_version(version_entry, version);
    DATABASE_SAVER_SCOPE scope(database);
    if (scope.set == nullptr)
        return false;
    DATA_FILE* file = scope.set->create(name);
    if (file == nullptr)
        return scope.end(false);
    const int32_t count = has_database_stored_form<T> ? array.count : 0;
    bool ok = database->write_dat_header(file, name, version, count);
    for (int32_t i = 0; ok && i < count; ++i)
    {
        T* record = i < array.count ? static_cast<T*>(array.items[i]) : nullptr;
        ok = record != nullptr && write_database_record(record, file);
    }
    ok = scope.set->finish(file) && ok;
    return scope.end(ok);
}
