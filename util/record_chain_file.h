#pragma once
// A binary file of fixed-size records in which each list is a chain of records linked
// by file offsets. Each slot is one record of record_size bytes followed by an int32
// link (little-endian): the offset of the next record of the chain, or -1 at its end.
// There is no header and no free list; chains of different owners interleave in the
// order they were appended.
//
// A chain is named by two int32 offsets, first and last, that the owner keeps in its
// own data (-1 when unset; an empty chain has both -1). Every write updates them and
// the owner must store them afterwards. Writes answer false when a seek, read or
// write failed; the handle then names the last slot that was written.
#include <cstdint>

class PTRARRAY;
class LLIST;

// A source of records for RECORD_CHAIN_FILE::write_sequence.
class RECORD_CHAIN_SOURCE
{
  public:
    virtual ~RECORD_CHAIN_SOURCE() = default;
    // The next record (record_size bytes), or null at the end.
    virtual const void* get_next_record() = 0;
    // Drops the first record of the source (already handed out by get_next_record).
    virtual void remove_first_record() = 0;
};

// Sets a chain offset to "unset".
void reset_chain_offset(int32_t* offset);

class RECORD_CHAIN_FILE
{
  public:
    char* path = nullptr;     // private copy of the file's full path
    int32_t record_size = 0;  // bytes per record (a size below 1 makes every operation fail)

    RECORD_CHAIN_FILE(const char* path, int32_t record_size);
    ~RECORD_CHAIN_FILE();
    RECORD_CHAIN_FILE(const RECORD_CHAIN_FILE&) = delete;
    RECORD_CHAIN_FILE& operator=(const RECORD_CHAIN_FILE&) = delete;

    // Empties the array (PTRARRAY::free_all) and fills it with a copy of each record
    // of the chain, in chain order; each copy is malloc'ed and the owner frees it.
    // Last -1 leaves the array untouched. A walk that meets a bad link or a loop ends
    // there: the array keeps what was read, and the answer is false.
    bool read_chain_into_array(int32_t first, int32_t last, PTRARRAY& records);
    // A new list holding a copy of each record, or null (last -1, missing file, a bad
    // link, or a record above 32767 bytes).
    LLIST* read_chain_into_list(int32_t first, int32_t last);

    // Appends one record to the chain.
    bool write_record(int32_t& first, int32_t& last, const void* record);
    // write_record for each of count records lying one after the other in memory.
    bool write_records(int32_t& first, int32_t& last, const void* records, int16_t count);
    // Writes the records of the array as the chain, reusing the chain's old slots and
    // ending it after the last record. When the chain has a first slot but no last,
    // the array's first item is written there and removed from the array (through its
    // delete callback when it has one).
    bool write_array(int32_t& first, int32_t& last, PTRARRAY& records);
    // As write_array, for records handed out one by one by a source.
    bool write_sequence(int32_t& first, int32_t& last, RECORD_CHAIN_SOURCE& source);
};
