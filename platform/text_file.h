#pragma once
// Text files, read and written line by line, and the conversions between the
// program's internal text form and the encodings found on disk.
//
// Internal text form: a zero-terminated 8-bit string whose bytes 0x00..0xFF stand for
// the characters U+0000..U+00FF. A character above U+00FF is carried in an escape run:
// the byte 0x01 opens the run, each character inside it is a comma and four upper-case
// hexadecimal digits (",%04X"), and a further 0x01 closes the run. A run that reaches
// the end of the text needs no closing byte. So "a" U+0141 U+0142 "b" is held as
//   'a' 0x01 ",0141,0142" 0x01 'b'.
// Characters above U+FFFF do not fit four digits; they travel as their UTF-16
// surrogate pair (two escapes), which every writer here joins up again.
//
// On disk a text file is either 8-bit (UTF-8; bytes that do not decode are taken as
// Latin-1 characters, never dropped) or UTF-16 with a byte-order mark. Writers end
// lines with a single LF; readers accept LF, CR or CR LF, the first line end met
// deciding which character ends a line.
#include <cstdint>
#include <cstdio>
#include <string>

class FOLDER;

// Size of the line buffer that TEXT_FILE::read_line fills.
constexpr int16_t TEXT_FILE_LINE_LIMIT = 256;

// Opening and closing escape-run byte of the internal text form.
constexpr char TEXT_ESCAPE_RUN = 0x01;

class TEXT_FILE
{
  public:
    // Closed, read mode, line limit 256, no line end met yet, 8-bit UTF-8.
    TEXT_FILE();
    // Does nothing: closing is close_text_file's (or close()'s).
    ~TEXT_FILE();
    TEXT_FILE(const TEXT_FILE&) = delete;
    TEXT_FILE& operator=(const TEXT_FILE&) = delete;

    // Opens name in folder (FOLDER::open_file joins them). mode: 0 read, 1 write
    // (create or truncate), 2 append (a missing file is created). utf16 matters only
    // when writing starts at the beginning of a file: mode 1, or mode 2 on an empty
    // file. A non-empty file opened for appending keeps its own encoding; one in
    // UTF-16 of the other byte order is refused. False for a null or empty name, a bad
    // mode, a file already open here, or a file that cannot be opened.
    bool open(const FOLDER& folder, const char* name, int32_t mode, bool utf16);
    // Flushes and closes; answers whether everything written reached the file (every
    // write, the flush and the close succeeded). True for a file that is not open.
    bool close();
    bool is_open() const { return file != nullptr; }

    // Reads one line into buffer (line_limit bytes), zero-terminated, without its line
    // end, in the internal text form. A longer line comes back in pieces of at most
    // line_limit - 1 bytes; a character never straddles two pieces. False when nothing
    // was read at the end of the file, and in modes other than 0.
    bool read_line(char* buffer);
    // Whether the last read_line ended at a line end (or at the end of the file) rather
    // than because the buffer was full.
    bool line_was_complete() const { return line_complete; }
    // Reads one character (mode 0 only). A line end (CR or LF) comes out as '\n'; the
    // line-end character that is not this file's comes not at all. Characters above
    // U+00FF come out as their low byte. False at the end of the file.
    bool read_char(char& out);

    // Writes a zero-terminated text in the internal form. False when the file is
    // closed, the text is null, the mode is 0, or a write fails.
    bool write_text(const char* text);
    // Writes one character U+0000..U+00FF as write_text does (modes 1 and 2 only).
    bool write_char(uint8_t character);
    // Formats at most 1022 characters and writes them with write_text. Nothing when the
    // file is closed, the format is null or the mode is 0; a failed write is remembered
    // and reported by close().
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The 8-bit steps: one character out as UTF-8 (or its low byte when utf8 is off),
    // and one character in (-1 at the end of the file). Bytes that are not valid UTF-8
    // come in as the Latin-1 character of each byte.
    bool put_code_point(int32_t character);
    int32_t get_code_point();

    // A write failed since the file was opened (sticky).
    bool has_write_failed() const { return write_failed; }

    // --- state (fields in the order the file's design gives them) ---
    int16_t line_limit = TEXT_FILE_LINE_LIMIT;
    int32_t mode = 0;     // 0 read, 1 write, 2 append
    FILE* file = nullptr; // null when closed
    int32_t eol = 0;      // 0 until the first line end is met, then 13 or 10
    bool utf16 = false;   // the file is UTF-16
    bool swap = false;    // its units are in the other byte order (reading only)
    bool utf8 = true;     // 8-bit files are UTF-8

  private:
    // Next character of the file in either encoding, -1 at the end.
    int32_t get_file_char();
    int32_t get_raw_byte();
    bool put_unit(uint16_t unit);
    bool put_bytes(const void* bytes, size_t count);

    bool write_failed = false;
    bool line_complete = true;
    // Bytes read ahead while checking a UTF-8 sequence that turned out invalid; they
    // are read again as characters of their own.
    uint8_t pushed_bytes[4] = {};
    int8_t pushed_count = 0;
    // Characters read but not yet stored: one that did not fit into the previous line
    // piece, or the low half of a surrogate pair made from a character above U+FFFF.
    int32_t pending[2] = {};
    int8_t pending_count = 0;
};

// Makes a TEXT_FILE and opens it (see TEXT_FILE::open); null on failure.
// The same as FOLDER::open_text_file.
TEXT_FILE* open_text_file(const FOLDER& folder, const char* name, int32_t mode, bool utf16);
// Nothing for null; otherwise closes the file, deletes the object and sets the pointer
// to null. Answers whether everything written reached the file (true for null).
bool close_text_file(TEXT_FILE*& file);

// --- internal text form ---

// Appends one character (any code point) to an internal text held in out, opening or
// closing an escape run as needed; in_run carries the run state between calls.
// Characters above U+FFFF become a surrogate pair.
void append_internal_char(std::string& out, int32_t character, bool& in_run);
// Bytes that append_internal_char would add for character in that run state.
int32_t get_internal_char_size(int32_t character, bool in_run);
// Next character of an internal text at *cursor, advancing it; -1 at the end. in_run
// starts false for a new text. Inside a run, characters that are not hexadecimal
// digits are skipped, so ",0141" and "0141" read alike.
int32_t get_next_internal_char(const char*& cursor, bool& in_run);

// Decodes UTF-8 into the internal form. length -1 means up to the source's NUL.
// Bytes that do not decode are taken as Latin-1 characters.
std::string convert_utf8_to_internal(const char* source, int32_t length = -1);
// Encodes an internal text as UTF-8 (surrogate pairs joined into one character).
std::string convert_internal_to_utf8(const char* text);
// Decodes UTF-16 units (native order) into the internal form.
std::string convert_utf16_to_internal(const uint16_t* units, int32_t count);
// Encodes an internal text as UTF-16 units (native order), no terminator.
std::u16string convert_internal_to_utf16(const char* text);

// Cuts an internal text in place so that it holds at most max_bytes bytes without
// splitting a ",XXXX" escape (a run left open at the end needs no closing byte).
void cut_internal_text(char* text, int32_t max_bytes);
