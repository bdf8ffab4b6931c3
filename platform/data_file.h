#pragma once
// The buffered DATA_DEVICE of every binary file: saved games, the compiled skin cache,
// replays and the other record files. Records move a few bytes at a time, so a large
// buffer sits between them and the stdio stream, which is touched only when the buffer
// is full, on a seek outside it, on flush and on close.
//
// In marker mode the file's first byte is a byte-order marker (always written as 0; on
// reading its value becomes the swap flag). Positions and sizes never count it.
//
// Files are opened through FOLDER::open_data_file, which builds the path, opens the
// stdio stream with FOLDER::open_file and hands it to DATA_FILE::open_stream; they are
// closed with close_data_file, whose answer says whether everything reached the file.
#include <cstdint>
#include <cstdio>

#include "platform/data_device.h"

struct gzFile_s;

// Open modes.
constexpr int32_t DATA_FILE_READ = 0;   // "rb": read an existing file
constexpr int32_t DATA_FILE_CREATE = 1; // "wb": create or truncate
constexpr int32_t DATA_FILE_UPDATE = 2; // "r+b": update, created empty when missing
// Byte order that selects marker mode; any other value is the swap flag itself.
constexpr int32_t DATA_FILE_MARKER = -1;

constexpr int32_t DATA_FILE_DEFAULT_BUFFER_SIZE = 524288;
constexpr int32_t DATA_FILE_MIN_BUFFER_SIZE = 1024;
constexpr int32_t DATA_FILE_MAX_BUFFER_SIZE = 52428800;

// The stdio mode of an open mode ("rb", "wb", "r+b"), or null for any other mode.
const char* get_data_file_stdio_mode(int32_t mode);

class DATA_FILE : public DATA_DEVICE
{
  public:
    // -1 asks for the default size; any size is clamped to 1024 .. 52428800 bytes.
    explicit DATA_FILE(int32_t buffer_size = -1);
    // Frees the buffer. A file still open is flushed and closed here too (results
    // unchecked: a caller who cares uses close_data_file).
    ~DATA_FILE() override;
    DATA_FILE(const DATA_FILE&) = delete;
    DATA_FILE& operator=(const DATA_FILE&) = delete;

    // Takes over a stdio stream that FOLDER::open_file opened with
    // get_data_file_stdio_mode(mode) and prepares it: writes or reads the marker in
    // marker mode (byte_order DATA_FILE_MARKER), positions an update at the end of the
    // data. The stream belongs to the file from here on, also when this fails (it is
    // then closed). Fails for a null stream, a bad mode, a device already open, a
    // marker file without its marker byte, or gzip asked in update mode.
    bool open_stream(FILE* stream, int32_t mode, int32_t byte_order, bool gzip);

    int32_t get_position() const override;
    void set_position(int32_t offset, bool from_end) override;
    int32_t read(void* buffer, int32_t length) override;
    int32_t write(const void* buffer, int32_t length) override;
    // Without a seek, so a reader bounding every list does not reload the buffer. A
    // gzip stream being read does not know its length: it answers INT32_MAX and a
    // short file shows as a short read instead.
    int32_t get_bytes_left() override;

    // Writes buffered bytes to the stream. False (and the failed flag set) when the
    // stream refused any of them.
    bool flush();
    // Logical size (marker excluded); 0 when no file is open.
    int32_t get_size() const;
    // True when no file is open, or the buffer is used up and the stream is at its end.
    bool is_end_of_file() const;
    // Flushes, ends the gzip stream and closes the file. True only when every byte
    // written since the open reached the file and the close succeeded.
    bool close();

    bool is_open() const { return file != nullptr; }
    int32_t get_mode() const { return mode; }
    bool has_byte_order_marker() const { return has_marker; }
    int32_t get_buffer_size() const { return buffer_size; }

    // Told of every block of bytes the file hands to its stream, in order, with the raw
    // offset it goes to (a save takes each file's checksum from what it writes instead of
    // reading the file back). Only for a file just created that holds nothing but its
    // marker yet (the marker is told at once); false for any other file, a gzip file
    // included (its stream holds other bytes). The watcher must outlive the writes.
    using WRITE_WATCHER = void (*)(void* context, int64_t raw_offset, const uint8_t* bytes, int32_t length);
    bool set_write_watcher(WRITE_WATCHER watcher, void* context);

    // Right after open_stream in create mode over a stream opened "r+b" on an existing
    // file (see hold_in_place_rewrites): the file's bytes stand until written over, and
    // the close cuts what lies past the new end. Its blocks then go to their offsets by
    // position, never through the stream. False (nothing changed) for any other file.
    bool rewrite_in_place();

  private:
    // The fixed-width fields' window (see DATA_DEVICE): every operation of the file
    // first takes back the position the window reached and lends it anew at its end.
    void take_window();
    void lend_window();
    int32_t get_cursor() const;
    int32_t get_fill() const;
    void set_position_buffered(int32_t offset, bool from_end);
    int32_t read_buffered(void* buffer, int32_t length);
    int32_t write_buffered(const void* buffer, int32_t length);
    bool flush_buffer();
    bool close_stream();
    int32_t read_stream(void* destination, int32_t length);
    // raw_offset: where the stream stands, for the write watcher.
    int32_t write_stream(const void* source, int32_t length, int64_t raw_offset);
    bool seek_stream(int64_t raw_offset);
    int64_t get_logical_size() const;

    uint8_t* buffer = nullptr;
    int32_t cursor = 0; // index in buffer of the next byte read or written
    int32_t fill = 0;   // valid bytes in buffer
    int32_t buffer_size = 0;
    int32_t mode = 0;
    FILE* file = nullptr;
    bool has_marker = false;
    bool dirty = false;             // buffer holds bytes not yet written
    gzFile_s* gzip = nullptr;       // zlib stream laid over the file, or null
    int64_t high_water = 0;         // largest raw offset known to hold data
    int64_t file_offset = 0;        // raw offset of buffer[0]
    bool stream_error = false;      // the stream refused a write, seek or close
    bool last_op_was_write = false; // stdio needs a seek between a write and a read
    bool plain = false;             // no class made from this one watches reads and writes
    WRITE_WATCHER write_watcher = nullptr;
    void* write_watcher_context = nullptr;
    // The size of the file rewritten in place when it was opened, or -1.
    int64_t in_place_size = -1;
    // Set at the close of a file rewritten in place whose new length differs from the old.
    bool in_place_size_changes = false;
    // The part [*from, *to) of a block that differs from what the file holds at its raw
    // offset: empty when it holds the block already, the whole block when it cannot tell.
    void find_changed_bytes(const void* source, int32_t length, int64_t raw_offset, int32_t* from,
                            int32_t* to);
    // Writes a block at its raw offset past the stream (a file rewritten in place).
    int32_t write_at(const void* source, int32_t length, int64_t raw_offset);
};

// While held (a report run rewrites thousands of pages, most of them as they were), a
// plain file (no marker, no gzip) that FOLDER::open_data_file creates over an existing
// regular file is rewritten in place: blocks equal to what the file holds there are not
// written again, and the close cuts the file to its new length. An unchanged page is
// then neither written nor truncated (a file truncated and written again is pushed to
// the disk at its close) and keeps its modification time. Such a file must be written
// front to back and not read back, as pages are. Holds nest.
void hold_in_place_rewrites(bool hold);
bool are_in_place_rewrites_held();

// Does nothing for null. Otherwise flushes, ends the gzip stream, closes the file,
// deletes the object and sets the pointer to null. Answers whether everything written
// reached the file: false after any refused write, failed flush or close, or when the
// device's failed flag was set by any field operation since it was last cleared.
bool close_data_file(DATA_FILE*& file);
