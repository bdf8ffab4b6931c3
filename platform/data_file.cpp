#include "platform/data_file.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <typeinfo>
#include <vector>

#include "platform/fatal_error.h"

namespace data_file_impl
{
constexpr int32_t error_read_from_write_file = 0x0E;
constexpr int32_t error_write_to_read_file = 0x0F;
constexpr int32_t error_no_cache_memory = 0x15;
} // namespace data_file_impl

namespace data_file_impl
{
int in_place_holds = 0;
} // namespace data_file_impl

void hold_in_place_rewrites(bool hold)
{
    using data_file_impl::in_place_holds;
    if (hold)
        ++in_place_holds;
    else if (in_place_holds > 0)
        --in_place_holds;
}

bool are_in_place_rewrites_held()
{
    return data_file_impl::in_place_holds > 0;
}

const char* get_data_file_stdio_mode(int32_t mode)
{
    switch (mode)
    {
    case DATA_FILE_READ:
        return "rb";
    case DATA_FILE_CREATE:
        return "wb";
    case DATA_FILE_UPDATE:
        return "r+b";
    default:
        return nullptr;
    }
}

DATA_FILE::DATA_FILE(int32_t size)
{
    if (size == -1)
        size = DATA_FILE_DEFAULT_BUFFER_SIZE;
    if (size < DATA_FILE_MIN_BUFFER_SIZE)
        size = DATA_FILE_MIN_BUFFER_SIZE;
    if (size > DATA_FILE_MAX_BUFFER_SIZE)
        size = DATA_FILE_MAX_BUFFER_SIZE;
    buffer_size = size;
    buffer = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(buffer_size)));
    if (!buffer)
        report_fatal_error(data_file_impl::error_no_cache_memory, nullptr);
}

DATA_FILE::~DATA_FILE()
{
    // Leaving the stream open would leak the descriptor and lose buffered bytes.
    if (file)
        close();
    std::free(buffer);
}

// ---------------------------------------------------------------- stream helpers

int32_t DATA_FILE::read_stream(void* destination, int32_t length)
{
    if (gzip)
    {
        int got = gzread(gzip, destination, static_cast<unsigned>(length));
        return got > 0 ? got : 0;
    }
    // stdio needs a positioning call between output and input on one stream.
    if (last_op_was_write)
    {
        std::fseek(file, 0, SEEK_CUR);
        last_op_was_write = false;
    }
    return static_cast<int32_t>(std::fread(destination, 1, static_cast<size_t>(length), file));
}

int32_t DATA_FILE::write_stream(const void* source, int32_t length, int64_t raw_offset)
{
    int32_t written;
    if (gzip)
    {
        int count = gzwrite(gzip, source, static_cast<unsigned>(length));
        written = count > 0 ? count : 0;
    }
    else if (in_place_size >= 0)
    {
        // What the file holds already is not written again (see hold_in_place_rewrites):
        // only the part from the first to the last byte that differs.
        int32_t from = 0;
        int32_t to = length;
        if (in_place_size > raw_offset && !in_place_size_changes)
            find_changed_bytes(source, length, raw_offset, &from, &to);
        written = from == to || write_at(static_cast<const uint8_t*>(source) + from, to - from,
                                         raw_offset + from) == to - from
                      ? length
                      : 0;
    }
    else
    {
        if (!last_op_was_write)
        {
            std::fseek(file, 0, SEEK_CUR);
            last_op_was_write = true;
        }
        written = static_cast<int32_t>(std::fwrite(source, 1, static_cast<size_t>(length), file));
    }
    if (written != length)
    {
        stream_error = true;
        failed = true;
    }
    else if (write_watcher != nullptr)
        write_watcher(write_watcher_context, raw_offset, static_cast<const uint8_t*>(source), length);
    return written;
}

void DATA_FILE::find_changed_bytes(const void* source, int32_t length, int64_t raw_offset, int32_t* from,
                                   int32_t* to)
{
    *from = 0;
    *to = length;
    // The old bytes are read to be compared, so that an unchanged page is not written and
    // keeps its modification time, and a changed one is written only where it changed.
    // One read for the whole block: a page's block is its whole text. What the file holds
    // from raw_offset on is what it held when it was opened, or what this file wrote
    // there since (always by position, never buffered).
    const int32_t old_length =
        in_place_size - raw_offset < length ? static_cast<int32_t>(in_place_size - raw_offset) : length;
    thread_local std::vector<uint8_t> held;
    if (held.size() < static_cast<size_t>(old_length))
        held.resize(static_cast<size_t>(old_length));
    const int descriptor = fileno(file);
    for (int32_t done = 0; done < old_length;)
    {
        const ssize_t got = pread(descriptor, held.data() + done, static_cast<size_t>(old_length - done),
                                  static_cast<off_t>(raw_offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;
        done += static_cast<int32_t>(got);
    }
    const auto* wanted = static_cast<const uint8_t*>(source);
    const uint8_t* old = held.data();
    constexpr int32_t STEP = 64;
    int32_t first = 0;
    while (first + STEP <= old_length && std::memcmp(old + first, wanted + first, STEP) == 0)
        first += STEP;
    while (first < old_length && old[first] == wanted[first])
        ++first;
    *from = first;
    // Past the old end everything is new.
    if (old_length < length || first == old_length)
        return;
    int32_t last = old_length;
    while (last - STEP >= first && std::memcmp(old + last - STEP, wanted + last - STEP, STEP) == 0)
        last -= STEP;
    while (last > first && old[last - 1] == wanted[last - 1])
        --last;
    *to = last;
}

int32_t DATA_FILE::write_at(const void* source, int32_t length, int64_t raw_offset)
{
    const auto* bytes = static_cast<const uint8_t*>(source);
    const int descriptor = fileno(file);
    int32_t done = 0;
    while (done < length)
    {
        const ssize_t put = pwrite(descriptor, bytes + done, static_cast<size_t>(length - done),
                                   static_cast<off_t>(raw_offset + done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            break;
        done += static_cast<int32_t>(put);
    }
    return done;
}

bool DATA_FILE::rewrite_in_place()
{
    if (!file || gzip || has_marker || mode != DATA_FILE_CREATE || dirty || high_water != 0)
        return false;
    // The file's end is its size, asked of the descriptor (cheaper than its status); a
    // stream that cannot seek is not a page. The descriptor's own position is never used
    // again: every block goes by position.
    const off_t size = ::lseek(fileno(file), 0, SEEK_END);
    if (size < 0)
        return false;
    // From here on every block goes to its own offset past the stream, which is never
    // read or written: no positioning call, no buffer of its own (and so no second look
    // at the file), and a page in one write instead of the stream's 4 KB pieces.
    in_place_size = static_cast<int64_t>(size);
    in_place_size_changes = false;
    return true;
}

bool DATA_FILE::set_write_watcher(WRITE_WATCHER watcher, void* context)
{
    // Fields written through the window count as written.
    take_window();
    const int64_t marker_bytes = has_marker ? 1 : 0;
    const bool fresh = file && !gzip && mode == DATA_FILE_CREATE && !dirty && fill == 0 && cursor == 0 &&
                       file_offset == marker_bytes && high_water == marker_bytes;
    lend_window();
    if (!fresh)
        return false;
    write_watcher = watcher;
    write_watcher_context = context;
    // The marker a new file starts with (see open_stream).
    const uint8_t marker = 0;
    if (watcher != nullptr && has_marker)
        watcher(context, 0, &marker, 1);
    return true;
}

bool DATA_FILE::seek_stream(int64_t raw_offset)
{
    bool ok;
    if (gzip)
        ok = raw_offset >= 0 && gzseek(gzip, static_cast<z_off_t>(raw_offset), SEEK_SET) >= 0;
    else if (in_place_size >= 0)
        ok = raw_offset >= 0; // written by position
    else
        ok = raw_offset >= 0 && fseeko(file, static_cast<off_t>(raw_offset), SEEK_SET) == 0;
    if (!ok)
        failed = true;
    return ok;
}

int64_t DATA_FILE::get_logical_size() const
{
    int64_t end = file_offset + get_fill();
    if (high_water > end)
        end = high_water;
    if (has_marker)
        --end;
    return end < 0 ? 0 : end;
}

// ---------------------------------------------------------------- opening

bool DATA_FILE::open_stream(FILE* stream, int32_t open_mode, int32_t byte_order, bool use_gzip)
{
    if (!stream)
        return false;
    bool marker = byte_order == DATA_FILE_MARKER;
    // gzip exists only over marker files; an update cannot go through a one-way stream.
    if (file || !get_data_file_stdio_mode(open_mode) || (marker && use_gzip && open_mode == DATA_FILE_UPDATE))
    {
        std::fclose(stream);
        return false;
    }
    file = stream;
    mode = open_mode;
    has_marker = marker;
    in_place_size = -1;
    in_place_size_changes = false;
    write_watcher = nullptr;
    write_watcher_context = nullptr;
    // A stream made anew is never read: its first write needs no positioning call.
    last_op_was_write = open_mode == DATA_FILE_CREATE;
    stream_error = false;
    cursor = 0;
    fill = 0;
    dirty = false;
    bool ok = true;

    if (marker && use_gzip)
    {
        int descriptor = dup(fileno(stream));
        gzip = descriptor < 0 ? nullptr : gzdopen(descriptor, open_mode == DATA_FILE_CREATE ? "wb" : "rb");
        if (!gzip)
        {
            if (descriptor >= 0)
                ::close(descriptor);
            ok = false;
        }
    }

    if (ok && marker)
    {
        uint8_t byte = 0;
        switch (open_mode)
        {
        case DATA_FILE_CREATE:
            ok = write_stream(&byte, 1, 0) == 1;
            swap = 0;
            file_offset = 1;
            high_water = 1;
            break;
        case DATA_FILE_UPDATE:
            ok = seek_stream(0);
            if (ok && read_stream(&byte, 1) == 1)
            {
                swap = byte;
                ok = fseeko(file, 0, SEEK_END) == 0;
                high_water = ftello(file);
            }
            else if (ok)
            {
                // A new (empty) file gets its marker.
                ok = seek_stream(0) && write_stream(&byte, 1, 0) == 1;
                swap = 0;
                high_water = 1;
            }
            file_offset = ok ? ftello(file) : 0;
            break;
        default:
            if (!gzip)
            {
                ok = fseeko(file, 0, SEEK_END) == 0;
                high_water = ok ? ftello(file) : 0;
                ok = ok && seek_stream(0);
            }
            // A file without its marker byte is not a data file of ours.
            ok = ok && read_stream(&byte, 1) == 1;
            if (gzip)
                high_water = 1;
            swap = byte;
            file_offset = 1;
            break;
        }
    }
    else if (ok)
    {
        swap = byte_order;
        switch (open_mode)
        {
        case DATA_FILE_CREATE:
            high_water = 0;
            file_offset = 0;
            break;
        case DATA_FILE_UPDATE:
            ok = fseeko(file, 0, SEEK_END) == 0;
            high_water = file_offset = ok ? ftello(file) : 0;
            break;
        default:
            ok = fseeko(file, 0, SEEK_END) == 0;
            high_water = ok ? ftello(file) : 0;
            ok = ok && seek_stream(0);
            file_offset = 0;
            break;
        }
    }
    if (high_water < 0 || file_offset < 0)
        ok = false;

    if (!ok)
    {
        if (gzip)
            gzclose(gzip);
        gzip = nullptr;
        std::fclose(file);
        file = nullptr;
        high_water = 0;
        file_offset = 0;
        swap = 0;
        has_marker = false;
        return false;
    }
    failed = false;
    // A class made from this one may watch every read and write (a test's full disk):
    // fields must then reach its overrides, so only a plain file lends its buffer.
    plain = typeid(*this) == typeid(DATA_FILE);
    lend_window();
    return true;
}

// ---------------------------------------------------------------- window

void DATA_FILE::take_window()
{
    if (window_next == nullptr)
        return;
    cursor = static_cast<int32_t>(window_next - buffer);
    // Only a file being written lends a window for writing; what went through it is
    // buffered data like any other write.
    if (cursor > fill)
    {
        fill = cursor;
        dirty = true;
    }
    window_next = nullptr;
    read_end = nullptr;
    write_end = nullptr;
}

void DATA_FILE::lend_window()
{
    if (file == nullptr || buffer == nullptr || !plain)
        return;
    window_next = buffer + cursor;
    // Closed directions point at the window's start; an update file lends none (its
    // reads and writes mix in ways the buffer logic handles itself).
    read_end = window_next;
    write_end = window_next;
    if (mode == DATA_FILE_READ && fill > cursor)
        read_end = buffer + fill;
    else if (mode == DATA_FILE_CREATE)
        write_end = buffer + buffer_size - 1; // a write that would fill the buffer flushes first
}

int32_t DATA_FILE::get_cursor() const
{
    return window_next != nullptr ? static_cast<int32_t>(window_next - buffer) : cursor;
}

int32_t DATA_FILE::get_fill() const
{
    const int32_t at = get_cursor();
    return at > fill ? at : fill;
}

void DATA_FILE::set_position(int32_t offset, bool from_end)
{
    take_window();
    set_position_buffered(offset, from_end);
    lend_window();
}

int32_t DATA_FILE::read(void* destination, int32_t length)
{
    take_window();
    const int32_t got = read_buffered(destination, length);
    lend_window();
    return got;
}

int32_t DATA_FILE::write(const void* source, int32_t length)
{
    take_window();
    const int32_t put = write_buffered(source, length);
    lend_window();
    return put;
}

bool DATA_FILE::flush()
{
    take_window();
    const bool ok = flush_buffer();
    lend_window();
    return ok;
}

bool DATA_FILE::close()
{
    take_window();
    return close_stream();
}

// ---------------------------------------------------------------- device

int32_t DATA_FILE::get_position() const
{
    return static_cast<int32_t>(file_offset + get_cursor() - (has_marker ? 1 : 0));
}

int32_t DATA_FILE::get_bytes_left()
{
    if (!file)
        return 0;
    if (gzip && mode != DATA_FILE_CREATE)
        return INT32_MAX;
    int64_t left = get_logical_size() - get_position();
    if (left < 0)
        return 0;
    return left > INT32_MAX ? INT32_MAX : static_cast<int32_t>(left);
}

int32_t DATA_FILE::get_size() const
{
    if (!file)
        return 0;
    int64_t size = get_logical_size();
    return size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size);
}

bool DATA_FILE::is_end_of_file() const
{
    if (!file)
        return true;
    if (get_cursor() < get_fill())
        return false;
    return gzip ? gzeof(gzip) != 0 : std::feof(file) != 0;
}

void DATA_FILE::set_position_buffered(int32_t offset, bool from_end)
{
    if (!file)
        return;
    int64_t target = offset;
    if (from_end)
        target += get_logical_size();
    if (has_marker)
        ++target;
    if (target == file_offset + cursor)
        return;
    if (target >= file_offset && target <= file_offset + fill)
    {
        cursor = static_cast<int32_t>(target - file_offset);
        return;
    }
    flush_buffer();
    // A refused seek (before the start, or backwards in a gzip stream being written)
    // leaves the position where the flush put it and marks the device failed.
    if (seek_stream(target))
        file_offset = target;
}

int32_t DATA_FILE::read_buffered(void* destination, int32_t length)
{
    if (!file)
        return 0;
    if (mode == DATA_FILE_CREATE)
        report_fatal_error(data_file_impl::error_read_from_write_file, nullptr);
    if (length <= 0)
        return 0;
    uint8_t* out = static_cast<uint8_t*>(destination);
    int32_t total = 0;
    for (;;)
    {
        int32_t available = fill - cursor;
        if (available >= length)
        {
            std::memcpy(out, buffer + cursor, static_cast<size_t>(length));
            cursor += length;
            return total + length;
        }
        if (available > 0)
        {
            std::memcpy(out, buffer + cursor, static_cast<size_t>(available));
            out += available;
            length -= available;
            total += available;
            cursor = fill;
        }
        if (dirty)
            flush_buffer();
        else
        {
            file_offset += fill;
            fill = 0;
            cursor = 0;
        }
        fill = read_stream(buffer, buffer_size);
        cursor = 0;
        if (gzip && file_offset + fill > high_water)
            high_water = file_offset + fill;
        if (fill <= 0)
        {
            fill = 0;
            return total;
        }
    }
}

int32_t DATA_FILE::write_buffered(const void* source, int32_t length)
{
    if (!file || length <= 0)
        return 0;
    if (mode == DATA_FILE_READ)
        report_fatal_error(data_file_impl::error_write_to_read_file, nullptr);
    // A write that would exactly fill the buffer flushes first.
    if (cursor + length >= buffer_size)
        flush_buffer();
    if (length < buffer_size)
    {
        std::memcpy(buffer + cursor, source, static_cast<size_t>(length));
        cursor += length;
        if (fill < cursor)
            fill = cursor;
        dirty = true;
        return length;
    }
    // Blocks as large as the buffer go straight to the stream, and on to the system,
    // so that a refusal is seen by this call.
    int32_t written = write_stream(source, length, file_offset);
    if (written == length && !gzip && std::fflush(file) != 0)
    {
        stream_error = true;
        failed = true;
        written = 0;
    }
    if (written > 0)
    {
        file_offset += written;
        if (high_water < file_offset)
            high_water = file_offset;
    }
    return written;
}

bool DATA_FILE::flush_buffer()
{
    if (!file)
        return true;
    bool ok = true;
    int64_t old_offset = file_offset;
    if (dirty && fill > 0)
    {
        if (file_offset < high_water)
            ok = seek_stream(file_offset);
        if (ok)
            ok = write_stream(buffer, fill, file_offset) == fill;
        // Hand the bytes to the system now, so a full disk shows up here and not
        // only when the file is closed (a file rewritten in place has done so).
        if (ok && !gzip && in_place_size < 0 && std::fflush(file) != 0)
            ok = false;
        if (!ok)
        {
            stream_error = true;
            failed = true;
        }
    }
    file_offset += fill;
    if (high_water < file_offset)
        high_water = file_offset;
    if (cursor < fill)
    {
        file_offset = old_offset + cursor;
        seek_stream(file_offset);
    }
    fill = 0;
    cursor = 0;
    dirty = false;
    return ok;
}

bool DATA_FILE::close_stream()
{
    if (!file)
        return false;
    // A page rewritten in place whose length changes is written whatever it holds: its
    // file changes anyway, and reading the old bytes to compare would be a call more.
    if (in_place_size >= 0 && get_logical_size() != in_place_size)
        in_place_size_changes = true;
    bool ok = flush_buffer();
    if (gzip)
    {
        if (gzclose(gzip) != Z_OK)
            ok = false;
        gzip = nullptr;
    }
    else if (mode != DATA_FILE_READ && std::fflush(file) != 0)
        ok = false;
    // A file rewritten in place ends where its new bytes end.
    if (in_place_size > high_water && ftruncate(fileno(file), static_cast<off_t>(high_water)) != 0)
        ok = false;
    in_place_size = -1;
    if (std::ferror(file))
        ok = false;
    if (std::fclose(file) != 0)
        ok = false;
    file = nullptr;
    write_watcher = nullptr;
    write_watcher_context = nullptr;
    if (!ok)
    {
        stream_error = true;
        failed = true;
    }
    // A file that was written answers for every byte; one that was only read answers
    // for the close itself (a reader may well have read up to the end on purpose).
    if (mode == DATA_FILE_READ)
        return ok;
    return ok && !failed && !stream_error;
}

bool close_data_file(DATA_FILE*& file)
{
    if (!file)
        return false;
    bool ok = file->close();
    delete file;
    file = nullptr;
    return ok;
}
