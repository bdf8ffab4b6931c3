#include "util/record_chain_file.h"

#include "platform/llist.h"
#include "platform/ptrarray.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace record_chain_file_impl
{
constexpr int32_t link_size = 4;
constexpr int32_t end_of_chain = -1;

// Closes the file however the operation ends.
struct OPEN_FILE
{
    FILE* f = nullptr;
    OPEN_FILE(const char* path, const char* mode) : f(path != nullptr ? std::fopen(path, mode) : nullptr) {}
    ~OPEN_FILE()
    {
        if (f != nullptr)
            std::fclose(f);
    }
    OPEN_FILE(const OPEN_FILE&) = delete;
    OPEN_FILE& operator=(const OPEN_FILE&) = delete;
    // Closes now, so that a failed flush of the last write counts as a failure.
    bool close()
    {
        const bool ok = f != nullptr && std::fclose(f) == 0;
        f = nullptr;
        return ok;
    }
};

bool seek_to(FILE* f, int64_t offset) { return offset >= 0 && fseeko(f, static_cast<off_t>(offset), SEEK_SET) == 0; }

int64_t seek_to_end(FILE* f)
{
    if (fseeko(f, 0, SEEK_END) != 0)
        return -1;
    return static_cast<int64_t>(ftello(f));
}

// Links are stored little-endian, whatever the machine, so a file moves between
// machines unchanged.
bool write_link(FILE* f, int32_t link)
{
    const uint32_t u = static_cast<uint32_t>(link);
    const unsigned char bytes[link_size] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                                            static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
    return std::fwrite(bytes, 1, link_size, f) == link_size;
}

bool read_link(FILE* f, int32_t* link)
{
    unsigned char bytes[link_size];
    if (std::fread(bytes, 1, link_size, f) != link_size)
        return false;
    *link = static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                                 (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24));
    return true;
}

// Walks a chain, handing each record to the visitor. The walk ends at last, at a
// link of -1, or at the first link that does not name a whole slot of the file; a
// corrupt file whose links loop is cut off after as many records as it has slots.
// Answers false when the walk stopped at a fault.
template <typename VISIT> bool walk_chain(const char* path, int32_t record_size, int32_t first, int32_t last, VISIT visit)
{
    if (record_size < 1 || record_size > INT32_MAX - link_size || first < 0)
        return false;
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(record_size)));
    if (buffer == nullptr)
        return false;
    bool ok = false;
    {
        OPEN_FILE file(path, "rb");
        const int64_t slot = static_cast<int64_t>(record_size) + link_size;
        const int64_t file_size = file.f != nullptr ? seek_to_end(file.f) : -1;
        int64_t budget = file_size >= 0 ? file_size / slot : 0;
        int32_t offset = first;
        while (true)
        {
            if (budget-- <= 0 || offset < 0 || offset + slot > file_size || !seek_to(file.f, offset) ||
                std::fread(buffer, 1, static_cast<size_t>(record_size), file.f) != static_cast<size_t>(record_size))
                break;
            if (!visit(buffer))
                break;
            if (offset == last)
            {
                ok = true;
                break;
            }
            int32_t link;
            if (!read_link(file.f, &link))
                break;
            if (link == end_of_chain)
            {
                ok = true;
                break;
            }
            offset = link;
        }
    }
    std::free(buffer);
    return ok;
}

// Appends one slot at the end of the file; answers its offset, or -1.
int32_t append_slot(FILE* f, const void* record, int32_t record_size, int32_t link)
{
    const int64_t end = seek_to_end(f);
    if (end < 0 || end > static_cast<int64_t>(INT32_MAX) - record_size - link_size)
        return -1;
    if (std::fwrite(record, 1, static_cast<size_t>(record_size), f) != static_cast<size_t>(record_size) ||
        !write_link(f, link))
        return -1;
    return static_cast<int32_t>(end);
}

bool overwrite_record(FILE* f, int32_t offset, const void* record, int32_t record_size)
{
    return seek_to(f, offset) &&
           std::fwrite(record, 1, static_cast<size_t>(record_size), f) == static_cast<size_t>(record_size);
}

// The link of the slot at offset, which must lie whole inside the file and name -1
// or another whole slot.
bool read_link_at(FILE* f, int32_t offset, int32_t record_size, int32_t* link)
{
    const int64_t slot = static_cast<int64_t>(record_size) + link_size;
    const int64_t file_size = seek_to_end(f);
    if (offset < 0 || offset + slot > file_size)
        return false;
    if (!seek_to(f, static_cast<int64_t>(offset) + record_size) || !read_link(f, link))
        return false;
    return *link == end_of_chain || (*link >= 0 && *link + slot <= file_size);
}

bool slot_inside(FILE* f, int32_t offset, int32_t record_size)
{
    const int64_t file_size = seek_to_end(f);
    return offset >= 0 && static_cast<int64_t>(offset) + record_size + link_size <= file_size;
}

bool write_link_at(FILE* f, int32_t offset, int32_t record_size, int32_t link)
{
    return seek_to(f, static_cast<int64_t>(offset) + record_size) && write_link(f, link);
}

// Adds one record after the slot at last: into the slot the old link names (a
// chain that was once longer), or in a new slot at the end. With end_here the
// reused slot's link becomes -1, so the chain ends there.
bool extend_chain(FILE* f, int32_t& last, const void* record, int32_t record_size, bool end_here)
{
    int32_t link;
    if (!read_link_at(f, last, record_size, &link))
        return false;
    if (link == end_of_chain)
    {
        const int32_t added = append_slot(f, record, record_size, end_of_chain);
        if (added < 0 || !write_link_at(f, last, record_size, added))
            return false;
        last = added;
        return true;
    }
    if (!overwrite_record(f, link, record, record_size))
        return false;
    if (end_here && !write_link(f, end_of_chain))
        return false;
    last = link;
    return true;
}

// Feeds write_chain from an array: removing the first item shifts the rest down.
class ARRAY_SOURCE final : public RECORD_CHAIN_SOURCE
{
  public:
    explicit ARRAY_SOURCE(PTRARRAY& array) : array_(array) {}
    const void* get_next_record() override { return next_ < array_.count ? array_.items[next_++] : nullptr; }
    void remove_first_record() override
    {
        if (array_.remove_at(0) && next_ > 0)
            --next_;
    }

  private:
    PTRARRAY& array_;
    int32_t next_ = 0;
};
} // namespace record_chain_file_impl

void reset_chain_offset(int32_t* offset)
{
    if (offset != nullptr)
        *offset = -1;
}

RECORD_CHAIN_FILE::RECORD_CHAIN_FILE(const char* file_path, int32_t size) : record_size(size)
{
    path = strdup(file_path != nullptr ? file_path : "");
    // Without its path the object is useless and the owner cannot be told.
    if (path == nullptr)
        std::exit(-1);
}

RECORD_CHAIN_FILE::~RECORD_CHAIN_FILE()
{
    std::free(path);
    path = nullptr;
}

bool RECORD_CHAIN_FILE::read_chain_into_array(int32_t first, int32_t last, PTRARRAY& records)
{
    if (last == -1)
        return true;
    records.free_all();
    const int32_t size = record_size;
    return record_chain_file_impl::walk_chain(path, record_size, first, last, [&](const unsigned char* record) {
        void* copy = std::malloc(static_cast<size_t>(size));
        if (copy == nullptr)
            return false;
        std::memcpy(copy, record, static_cast<size_t>(size));
        if (!records.add(copy))
        {
            std::free(copy);
            return false;
        }
        return true;
    });
}

LLIST* RECORD_CHAIN_FILE::read_chain_into_list(int32_t first, int32_t last)
{
    if (last == -1 || record_size < 1 || record_size > 32767)
        return nullptr;
    LLIST* list = new (std::nothrow) LLIST;
    if (list == nullptr)
        return nullptr;
    const int32_t size = record_size;
    const bool ok = record_chain_file_impl::walk_chain(path, record_size, first, last, [&](const unsigned char* record) {
        list->cursor = nullptr; // insert after the tail
        return list->insert(record, size);
    });
    if (!ok)
    {
        delete list;
        return nullptr;
    }
    return list;
}

bool RECORD_CHAIN_FILE::write_record(int32_t& first, int32_t& last, const void* record)
{
    using namespace record_chain_file_impl;
    if (record == nullptr || record_size < 1 || record_size > INT32_MAX - link_size)
        return false;
    if (first == -1 && last == -1)
    {
        OPEN_FILE file(path, "ab");
        if (file.f == nullptr)
            return false;
        const int32_t added = append_slot(file.f, record, record_size, end_of_chain);
        if (added < 0 || !file.close())
            return false;
        first = last = added;
        return true;
    }
    OPEN_FILE file(path, "r+b");
    if (file.f == nullptr)
        return false;
    if (last == -1)
    {
        // The chain's first slot is known but was never completed: the record goes
        // there and its old link stays.
        if (!slot_inside(file.f, first, record_size) || !overwrite_record(file.f, first, record, record_size))
            return false;
        if (!file.close())
            return false;
        last = first;
        return true;
    }
    int32_t new_last = last;
    if (!extend_chain(file.f, new_last, record, record_size, false) || !file.close())
        return false;
    last = new_last;
    return true;
}

bool RECORD_CHAIN_FILE::write_records(int32_t& first, int32_t& last, const void* records, int16_t count)
{
    if (records == nullptr)
        return count <= 0;
    const unsigned char* p = static_cast<const unsigned char*>(records);
    for (int16_t i = 0; i < count; ++i, p += record_size)
        if (!write_record(first, last, p))
            return false;
    return true;
}

bool RECORD_CHAIN_FILE::write_array(int32_t& first, int32_t& last, PTRARRAY& records)
{
    record_chain_file_impl::ARRAY_SOURCE source(records);
    return write_sequence(first, last, source);
}

bool RECORD_CHAIN_FILE::write_sequence(int32_t& first, int32_t& last, RECORD_CHAIN_SOURCE& source)
{
    using namespace record_chain_file_impl;
    if (record_size < 1 || record_size > INT32_MAX - link_size)
        return false;
    const void* record = source.get_next_record();
    if (record == nullptr)
        return true;

    if (first == -1 && last == -1)
    {
        // A new chain: its slots lie one after the other at the end of the file, so
        // each link names the slot right behind it.
        OPEN_FILE file(path, "ab");
        if (file.f == nullptr)
            return false;
        const int64_t start = seek_to_end(file.f);
        if (start < 0)
            return false;
        const int64_t slot = static_cast<int64_t>(record_size) + link_size;
        int64_t offset = start;
        bool ok = true;
        int32_t written_last = -1;
        while (record != nullptr)
        {
            const void* next = source.get_next_record();
            if (offset + slot > INT32_MAX)
            {
                ok = false;
                break;
            }
            const int32_t link = next != nullptr ? static_cast<int32_t>(offset + slot) : end_of_chain;
            if (std::fwrite(record, 1, static_cast<size_t>(record_size), file.f) != static_cast<size_t>(record_size) ||
                !write_link(file.f, link))
            {
                ok = false;
                break;
            }
            written_last = static_cast<int32_t>(offset);
            offset += slot;
            record = next;
        }
        if (!file.close())
            ok = false;
        if (written_last >= 0)
        {
            first = static_cast<int32_t>(start);
            last = written_last;
        }
        return ok;
    }

    OPEN_FILE file(path, "r+b");
    if (file.f == nullptr)
        return false;
    if (last == -1)
    {
        if (!slot_inside(file.f, first, record_size) || !overwrite_record(file.f, first, record, record_size))
            return false;
        last = first;
        source.remove_first_record();
        record = source.get_next_record();
    }
    while (record != nullptr)
    {
        if (!extend_chain(file.f, last, record, record_size, true))
            return false;
        record = source.get_next_record();
    }
    return file.close();
}
