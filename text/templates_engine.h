#pragma once
// TEMPLATES_ENGINE fills one HTML template. A template is a ".tpl" text file in which
// placeholders stand as "[%" name "]". The file is read and cut once; afterwards any
// number of fills (clear_values, set_value, output) reuse the cut text, the value
// buffers and the work buffer, so nothing is parsed at fill time.
//
// Placeholder names keep their case and may hold blanks, "%" and "/"; set_value finds
// them without regard to case. At most TEMPLATE_MAX_PLACEHOLDERS per template.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/folder.h"
#include "platform/include/colour.h"
#include "platform/kwel_string.h"

class DATA_FILE;

// One value of a fill written straight at the end of a text: the placeholder name's slot
// (find_slot; 0 is no placeholder) and length bytes at text, which need no terminator.
struct TEMPLATE_FILL
{
    int32_t slot = 0;
    const char* text = "";
    int32_t length = 0;
};

constexpr int32_t TEMPLATE_MAX_PLACEHOLDERS = 75;
// The work buffer's size at construction and its growth step.
constexpr int32_t TEMPLATE_WORK_BUFFER_STEP = 1024;

// Where a template is read from: 0 report templates; 1 and 2 help templates (both from
// $MYCUSTDATA/help/templates).
typedef int32_t TEMPLATE_KIND;
constexpr TEMPLATE_KIND TEMPLATE_KIND_REPORT = 0;
constexpr TEMPLATE_KIND TEMPLATE_KIND_HELP = 1;
constexpr TEMPLATE_KIND TEMPLATE_KIND_HELP_2 = 2;

class TEMPLATES_ENGINE
{
  public:
    TEMPLATES_ENGINE();
    ~TEMPLATES_ENGINE();
    TEMPLATES_ENGINE(const TEMPLATES_ENGINE&) = delete;
    TEMPLATES_ENGINE& operator=(const TEMPLATES_ENGINE&) = delete;

    // Both folders to $MYCUSTDATA, both names empty.
    void reset_folders();
    bool set_template(const FOLDER& folder, const char* file_name);
    bool set_target(const FOLDER& folder, const char* file_name);
    FOLDER get_target_folder() const { return target_folder; }
    const char* get_target_file_name() const { return target_file_name.c_str(); }
    const char* get_target_path() const { return target_folder.get_path(); }
    const char* get_template_file_name() const { return template_file_name.c_str(); }
    int16_t get_placeholder_count() const { return placeholder_count; }
    const char* get_placeholder_name(int32_t index) const;

    // Reads and cuts the template; once, on a fresh engine. Every failure is shown in an
    // error box (a missing file once per name and run) and leaves the engine empty.
    bool load_template_file(const char* file_name, TEMPLATE_KIND kind);
    // The path load_template_file would read the template from now (a game's own copy
    // first, else the shipped set); empty when there is no such file.
    static std::string locate_template_file(const char* file_name, TEMPLATE_KIND kind);

    // The value of every placeholder of that name (case ignored). False only for a null
    // argument; a name no placeholder has changes nothing.
    bool set_value(const char* name, const char* text);
    // The same for a text whose length the caller knows (its formatter answered it):
    // the length bytes at text, no terminator needed there.
    bool set_value(const char* name, const char* text, int32_t length);
    // The decimal text of n, as long_to_string writes it, made straight in the value.
    bool set_number(const char* name, int32_t n);
    // The same for plain text: & < > " ' are written as HTML entities first.
    bool set_escaped_value(const char* name, const char* text);
    // A placeholder name's slot for the setters below, 0 for a name no placeholder has
    // (or null): a table's rows set the same names row after row, and slots found once
    // for the table spare every row the look-up of each name. A slot holds while the
    // engine keeps the template it was found in.
    int32_t find_slot(const char* name);
    // set_number and set_value (with a length) by slot; slot 0 changes nothing.
    void set_number_at(int32_t slot, int32_t n);
    void set_value_at(int32_t slot, const char* text, int32_t length);
    // Every value empty; the buffers stay for the next fill.
    void clear_values();
    // Appends to out the text the engine joins after clear_values and these values set
    // in their order (a later one of the same slot wins; one without text is an empty
    // value), without the value buffers or the work buffer: a table's rows and a page's
    // small pieces are made once each and go straight into the text they belong to. The
    // engine's own values stay as they are.
    void append_filled(std::string& out, const TEMPLATE_FILL* fills, int32_t count) const;
    // The same in two steps for a table, whose rows give their values by the same slots
    // row after row: which fill each placeholder takes (k + 1, 0 for none; at least
    // TEMPLATE_MAX_PLACEHOLDERS bytes at plan), worked out once from the slots alone, and
    // each row's text by it. A fill without text is an empty value. A plan holds while
    // the engine keeps the template it was made for.
    void plan_fills(const TEMPLATE_FILL* fills, int32_t count, uint8_t* plan) const;
    void append_planned(std::string& out, const TEMPLATE_FILL* fills, const uint8_t* plan) const;
    // Writes at the end of the file the bytes append_buffer_to_file writes after
    // clear_values and these fills set by slot in their order (by a plan from
    // plan_fills), without the value buffers: a table's rows of numbers go from the
    // caller's texts to the file. The engine's own values stay as they are.
    bool append_planned_to_file(DATA_FILE* file, const TEMPLATE_FILL* fills, const uint8_t* plan);

    // The view get_target_view gives after these values were set in their order over the
    // engine's own (by slot, as append_filled takes them), joined in the work buffer: a
    // page's long sections are read where they lie, never copied into its values first.
    // The engine's own values stay as they are; its next join makes their page again.
    std::string_view get_target_view(const TEMPLATE_FILL* fills, int32_t count, std::string* held);

    // Joins the leading text, values and segments into the work buffer.
    void rebuild_work_buffer();
    const char* get_work_buffer();
    int32_t get_work_buffer_length();
    int32_t get_work_buffer_capacity() const { return work_buffer_capacity; }

    // Output. Failures are lines of the application log, never boxes.
    DATA_FILE* open_target_file(const FOLDER& folder, const char* file_name);
    // Closes and frees the file; false when any byte written to it did not reach it (a
    // page rewritten in place is written only here).
    bool close_target_file(DATA_FILE* file);
    // With a file: writes at its position and leaves it open. With null: appends to
    // (or creates) the target file and closes it.
    bool write_buffer_to_target_file(DATA_FILE* file);
    // The bytes write_buffer_to_target_file writes (UTF-8, control characters blanked),
    // for a page that is stored by a writer of its own.
    std::string get_target_bytes();
    // The same bytes without a copy where the joined page already is them (plain ASCII
    // without a control character, as nearly every page is): a view of the work buffer,
    // good until the engine changes; else a view of held, made for it.
    std::string_view get_target_view(std::string* held);
    // Writes at the end of the file.
    bool append_buffer_to_file(DATA_FILE* file);
    // Target $MYCUSTDATA/htmltemp, named by the local date and time and the name.
    bool set_target_file(const char* name);
    // Opens a file in the open game's news/html/temp folder: the name, or for null one
    // made from the local date and time and the extension.
    DATA_FILE* open_temp_target_file(const char* name, const char* extension);

    int32_t get_memory_size() const;

    // A number no other template text of the process had: it changes whenever the
    // engine's text is read again or freed, so a text made from the template and kept
    // beside this number is known to be what the template would make now.
    uint64_t get_text_serial() const { return text_serial; }
    // Whether the other engine joins every set of values into the same text as this
    // one: the same leading text, placeholders of the same names in the same order and
    // the same segments between them (two files of one text, as two pages' link
    // templates often are).
    bool joins_as(const TEMPLATES_ENGINE& other) const;

    // The template cache's round in which this engine's file was last checked (see
    // request_template_check), kept here so that the many requests within one round
    // need no look-up.
    uint32_t get_checked_round() const { return checked_round; }
    void set_checked_round(uint32_t round) { checked_round = round; }

    // Basic template number from the numbered list (see template_cache.h), values
    // cleared; null for a number the list does not hold.
    static TEMPLATES_ENGINE* load_template_from_cache(int32_t number);

  private:
    // Each placeholder's value by the plan (none: an empty one) and the text's length
    // with them.
    int64_t read_planned(const TEMPLATE_FILL* fills, const uint8_t* plan, const char** texts,
                         int32_t* lengths) const;
    // append_planned for a template whose segments are all short_segments.
    void append_planned_short(std::string& out, const TEMPLATE_FILL* fills, const uint8_t* plan) const;
    bool fail_load(const KWEL_STRING& message);
    // Room in the work buffer for needed bytes and an end; false (shown in an error box)
    // where it cannot grow.
    bool ensure_work_room(int64_t needed);
    bool find_template_folder(TEMPLATE_KIND kind);
    bool read_template_text(DATA_FILE* file);
    bool cut_at_placeholders();
    void free_template_text();
    // The placeholders by the hash of their case-folded names, so a fill finds a name's
    // placeholders without comparing it with every other one.
    void index_placeholders();
    struct NAME_MEMO;
    // Placeholder index + 1 of the first placeholder of that name (case ignored), 0 for
    // none: from the name's memo when it still holds the name, else looked up and
    // remembered there.
    int32_t find_first_placeholder(const char* name);
    int32_t look_up_placeholder(const char* name, NAME_MEMO& memo);
    // Copies the text into the value of placeholder first and of every later one of the
    // same name. escape_signs: false, nothing stored, when the text holds a sign
    // set_escaped_value replaces.
    bool store_value(int32_t first, const char* text, bool escape_signs);
    // Copies length bytes of text into the value of placeholder first, ends them there,
    // and gives the value to every later placeholder of the same name.
    void store_value_bytes(int32_t first, const char* text, int32_t length);
    // The same for a value that needs a larger buffer or is long.
    [[gnu::noinline]] void store_value_bytes_grown(int32_t first, const char* text, int32_t length);
    // Gives placeholder first's value (length bytes, plainness known) to every later
    // placeholder of the same name.
    void copy_to_same_names(int32_t first, int32_t length, uint8_t plain);
    // The value of placeholder first to every later placeholder of the same name.
    void copy_to_later_places(int32_t first);
    // The length of the joined text, and whether it is plain ASCII.
    int64_t get_joined_length(uint8_t* plain) const;
    // Joins the leading text, values and segments at out, which has room up to out_end
    // for at least get_joined_length bytes; answers the end of the joined text.
    char* join_parts(char* out, const char* out_end) const;

    uint8_t needs_rebuild = 1;
    uint32_t checked_round = 0;
    KWEL_STRING template_file_name;
    const char* leading_text = nullptr;
    int32_t leading_length = 0;
    int32_t fixed_length = 0; // of the leading text and every segment
    char* placeholder_names[TEMPLATE_MAX_PLACEHOLDERS] = {};
    char* values[TEMPLATE_MAX_PLACEHOLDERS] = {};
    int32_t value_lengths[TEMPLATE_MAX_PLACEHOLDERS] = {};
    int32_t value_capacities[TEMPLATE_MAX_PLACEHOLDERS] = {};
    const char* segments[TEMPLATE_MAX_PLACEHOLDERS] = {};
    int32_t segment_lengths[TEMPLATE_MAX_PLACEHOLDERS] = {};
    // Where each segment's fixed move starts: the segment, or for an empty one the zeros
    // of the room after the text. Set with short_segments: the room is there and no
    // segment is longer than that move.
    const char* segment_moves[TEMPLATE_MAX_PLACEHOLDERS] = {};
    bool short_segments = false;
    int16_t placeholder_count = 0;
    static constexpr int32_t NAME_BUCKETS = 256; // a power of two above twice the limit
    uint32_t name_hashes[TEMPLATE_MAX_PLACEHOLDERS] = {};
    size_t name_lengths[TEMPLATE_MAX_PLACEHOLDERS] = {};
    // Placeholder index + 1 of a bucket's first name and of the next name in its bucket;
    // 0 ends the chain.
    uint8_t bucket_first[NAME_BUCKETS] = {};
    uint8_t bucket_next[TEMPLATE_MAX_PLACEHOLDERS] = {};
    // Placeholder index + 1 of the next placeholder of the same name; 0 ends the chain.
    uint8_t same_name_next[TEMPLATE_MAX_PLACEHOLDERS] = {};
    // Pages pass their names as literals, the same ones row after row: a memo keeps,
    // by the name's address, the name's text as it was passed and its first
    // placeholder, and answers only when the text there is still the same (a buffer a
    // page fills with other names never finds another name's placeholders).
    static constexpr int32_t NAME_MEMO_SLOTS = 128;
    static constexpr int32_t NAME_MEMO_TEXT = 30;
    struct NAME_MEMO
    {
        const char* name = nullptr;
        uint8_t first = 0;
        // The name lies in the program's read-only segments, found when the memo was
        // made: its text there cannot have changed since.
        uint8_t read_only = 0;
        char text[NAME_MEMO_TEXT] = {};
    };
    NAME_MEMO name_memos[NAME_MEMO_SLOTS];
    // What a value, the leading text and every segment, and the joined text are known to
    // be, as bits their page ANDs: 1 plain ASCII (written as they are, without conversion
    // to UTF-8), 2 as well no control character a page cannot hold (written without a
    // look at their bytes). A 1 alone is plain, not known to be clean.
    uint8_t value_plain[TEMPLATE_MAX_PLACEHOLDERS] = {};
    uint8_t template_plain = 1;
    uint8_t work_plain = 1;
    FOLDER template_folder;
    FOLDER target_folder;
    KWEL_STRING target_file_name;
    char* template_text = nullptr;
    uint64_t text_serial = 0;
    int32_t template_text_size = 0;
    int32_t template_text_room = 0; // bytes allocated for it
    char* work_buffer = nullptr;
    int32_t work_buffer_capacity = 0;
    int32_t work_length = 0; // of the text in the work buffer
};

// "#RRGGBB" of the colour's low 24 bits into the buffer (at least 8 bytes); answers it.
char* get_html_colour_string(const COLOUR* colour, char* buffer);

// Forgets which missing templates were already reported in this run (tests).
void reset_missing_template_reports();
// White-space compression of a loaded template; answers the new length (exposed for
// tests and the benchmark).
int32_t compress_template_text(const char* source, int32_t length, char* destination);
