#include "platform/translation.h"

#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "platform/text_file.h"
#include "platform/xml_parser.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

TRANSLATION_TABLE ui_translation_table;

namespace translation_impl
{
// State bits of the language-file reader.
constexpr int16_t IN_LANGUAGE = 0x01;
constexpr int16_t HAS_KEY_ID = 0x02;
constexpr int16_t IN_COMMENT = 0x04;
constexpr int16_t IN_KEY_STRING = 0x08;
constexpr int16_t IN_STRING = 0x10;
constexpr int16_t IN_TEXT_ELEMENT = IN_COMMENT | IN_KEY_STRING | IN_STRING;

char g_language_name[256];

char* copy_text(const char* text)
{
    size_t length = std::strlen(text);
    char* copy = static_cast<char*>(std::malloc(length + 1));
    if (copy != nullptr)
        std::memcpy(copy, text, length + 1);
    return copy;
}

// Appends length bytes to an owned text; false when memory cannot be had (the text
// is then unchanged).
bool append_text(char*& text, const char* piece, int32_t length)
{
    size_t old_length = text ? std::strlen(text) : 0;
    char* grown = static_cast<char*>(std::realloc(text, old_length + static_cast<size_t>(length) + 1));
    if (grown == nullptr)
        return false;
    std::memcpy(grown + old_length, piece, static_cast<size_t>(length));
    grown[old_length + static_cast<size_t>(length)] = '\0';
    text = grown;
    return true;
}

void free_entry(TRANSLATION_ENTRY* entry)
{
    if (entry == nullptr)
        return;
    std::free(entry->string);
    if (entry->details != nullptr)
    {
        std::free(entry->details->comment);
        std::free(entry->details->key_string);
        std::free(entry->details->file);
        delete entry->details;
    }
    delete entry;
}

const char* find_attribute(const char** attributes, const char* wanted)
{
    for (int32_t i = 0; attributes != nullptr && attributes[i] != nullptr; i += 2)
        if (compare_no_case(attributes[i], wanted) == 0)
            return attributes[i + 1];
    return nullptr;
}

bool is_tag(const char* name, const char* tag)
{
    return compare_no_case(name, tag) == 0;
}

// The blanks and punctuation of the POSIX locale; bytes above 0x7F are neither.
bool is_space_or_punct(unsigned char c)
{
    if (c == ' ' || (c >= '\t' && c <= '\r'))
        return true;
    return c > ' ' && c < 0x7F &&
           !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
}

// XML text of an internal text. Control characters that XML cannot carry are left out;
// a carriage return and, in attributes, tabs and line feeds travel as character
// references so that they read back as they were.
std::string escape_xml(const char* text, bool attribute)
{
    std::string out;
    bool in_run = false;
    for (const char* p = text ? text : ""; *p; ++p)
    {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == static_cast<unsigned char>(TEXT_ESCAPE_RUN))
            in_run = !in_run;
        switch (c)
        {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        case '\r':
            out += "&#13;";
            break;
        case '\n':
            out += attribute ? "&#10;" : "\n";
            break;
        case '\t':
            out += attribute ? "&#9;" : "\t";
            break;
        default:
            // 0x01 is the internal form's escape run, which the text file encodes.
            if (c >= 0x20 || c == static_cast<unsigned char>(TEXT_ESCAPE_RUN))
                out += static_cast<char>(c);
            break;
        }
    }
    // A run may end with the text; the markup that follows must not fall into it.
    if (in_run)
        out += TEXT_ESCAPE_RUN;
    return out;
}
} // namespace translation_impl

// Reads a language file into a table, or in name-only mode just the language's name.
class TRANSLATION_PARSER final : public XML_PARSER
{
  public:
    TRANSLATION_PARSER(TRANSLATION_TABLE* target, char* name_target) : table(target), name_buffer(name_target)
    {
    }
    ~TRANSLATION_PARSER() override { translation_impl::free_entry(entry); }

    void start_tag(const char* name, const char** attributes) override;
    void end_tag(const char* name) override;
    void character_data(const char* text, int32_t length) override;
    bool report_error(const char* message, const char* context, int32_t line) override
    {
        failed = true;
        return XML_PARSER::report_error(message, context, line);
    }

    bool failed = false;
    int16_t state = 0;
    TRANSLATION_TABLE* table = nullptr;
    TRANSLATION_ENTRY* entry = nullptr;
    char* name_buffer = nullptr;

  private:
    void fail(const char* message, const char* context) { report_error(message, context, get_line_number()); }
    bool open_detail(const char* name, const char* outside_message);
    // KEY_LOCATION seen in the current entry (it has no text to tell by).
    bool seen_key_location = false;
};

bool TRANSLATION_PARSER::open_detail(const char* name, const char* outside_message)
{
    if (entry == nullptr)
    {
        fail(outside_message, name);
        return false;
    }
    if (state & translation_impl::IN_TEXT_ELEMENT)
    {
        fail("Main tag already open", name);
        return false;
    }
    if (entry->details == nullptr)
    {
        entry->details = new (std::nothrow) TRANSLATION_DETAILS;
        if (entry->details == nullptr)
        {
            fail("Unable to create optional data", name);
            return false;
        }
    }
    return true;
}

void TRANSLATION_PARSER::start_tag(const char* name, const char** attributes)
{
    using namespace translation_impl;
    if (failed)
        return;
    if (name_buffer != nullptr)
    {
        if (!is_tag(name, "LANGUAGE"))
            return;
        if (state & IN_LANGUAGE)
        {
            fail("Two language tags found", name);
            return;
        }
        state |= IN_LANGUAGE;
        const char* language = find_attribute(attributes, "name");
        std::snprintf(name_buffer, 256, "%s", language ? language : "");
        return;
    }

    if (is_tag(name, "LANGUAGE"))
    {
        if (state & IN_LANGUAGE)
        {
            fail("Two language tags found", name);
            return;
        }
        state |= IN_LANGUAGE;
        const char* language = find_attribute(attributes, "name");
        std::free(table->name);
        table->name = nullptr;
        if (language == nullptr || *language == '\0')
        {
            fail("Language has no name", name);
            return;
        }
        table->name = copy_text(language);
        return;
    }
    if (!(state & IN_LANGUAGE))
    {
        fail("Language tag not found", name);
        return;
    }
    if (is_tag(name, "TRANSLATION"))
    {
        if (entry != nullptr)
        {
            fail("Translation tag found inside another translation tag", name);
            return;
        }
        entry = new (std::nothrow) TRANSLATION_ENTRY;
        if (entry == nullptr)
        {
            fail("Unable to create optional data", name);
            return;
        }
        seen_key_location = false;
        state &= static_cast<int16_t>(~HAS_KEY_ID);
        const char* key_id = find_attribute(attributes, "key_id");
        long key = 0;
        if (key_id != nullptr && std::sscanf(key_id, "%ld", &key) == 1)
        {
            entry->key = static_cast<int32_t>(key);
            state |= HAS_KEY_ID;
        }
        return;
    }
    if (is_tag(name, "COMMENT"))
    {
        if (!open_detail(name, "Comment tag found outside a translation tag"))
            return;
        if (entry->details->comment != nullptr)
        {
            fail("Comment already found for this translation", name);
            return;
        }
        entry->details->comment = copy_text("");
        state |= IN_COMMENT;
        return;
    }
    if (is_tag(name, "KEY_LOCATION"))
    {
        if (!open_detail(name, "key_lcoation tag found outside a translation tag"))
            return;
        if (seen_key_location)
        {
            fail("key_location already found for this translation", name);
            return;
        }
        seen_key_location = true;
        const char* file = find_attribute(attributes, "file");
        if (file != nullptr)
            entry->details->file = copy_text(file);
        const char* line = find_attribute(attributes, "line");
        long number = 0;
        if (line != nullptr && std::sscanf(line, "%ld", &number) == 1)
            entry->details->line = static_cast<int32_t>(number);
        return;
    }
    if (is_tag(name, "KEY_STRING"))
    {
        if (!open_detail(name, "key_string tag found outside a translation tag"))
            return;
        if (entry->details->key_string != nullptr)
        {
            fail("key_string already found for this translation", name);
            return;
        }
        entry->details->key_string = copy_text("");
        state |= IN_KEY_STRING;
        return;
    }
    if (is_tag(name, "STRING"))
    {
        if (entry == nullptr)
        {
            fail("string tag found outside a translation tag", name);
            return;
        }
        if (state & IN_TEXT_ELEMENT)
        {
            fail("Main tag already open", name);
            return;
        }
        if (entry->string != nullptr)
        {
            fail("string already found for this translation", name);
            return;
        }
        entry->string = copy_text("");
        state |= IN_STRING;
        return;
    }
    fail("Unknown tag found", name);
}

void TRANSLATION_PARSER::end_tag(const char* name)
{
    using namespace translation_impl;
    if (failed || name_buffer != nullptr)
        return;
    if (is_tag(name, "LANGUAGE"))
    {
        state &= static_cast<int16_t>(~IN_LANGUAGE);
        if (entry != nullptr || (state & IN_TEXT_ELEMENT))
            fail("Closing language tag whilst another tag is still open", name);
        return;
    }
    if (is_tag(name, "COMMENT"))
    {
        state &= static_cast<int16_t>(~IN_COMMENT);
        return;
    }
    if (is_tag(name, "KEY_STRING"))
    {
        state &= static_cast<int16_t>(~IN_KEY_STRING);
        return;
    }
    if (is_tag(name, "STRING"))
    {
        state &= static_cast<int16_t>(~IN_STRING);
        return;
    }
    if (!is_tag(name, "TRANSLATION") || entry == nullptr)
        return;

    const char* key_string = entry->details ? entry->details->key_string : nullptr;
    bool has_key_string = key_string != nullptr && *key_string != '\0';
    if (state & HAS_KEY_ID)
    {
        if (has_key_string && translation_key(key_string) != entry->key)
        {
            fail("Key ID does not match key string", name);
            return;
        }
    }
    else
    {
        if (!has_key_string)
        {
            fail("No key string or key id found", name);
            return;
        }
        entry->key = translation_key(key_string);
    }
    if (entry->string == nullptr || *entry->string == '\0')
    {
        fail("Translation entry without a string", name);
        return;
    }
    if (table->entries.binary_search(entry, compare_translation_keys, 0) >= 0)
    {
        fail("translation key id already in use", name);
        return;
    }
    if (!table->entries.add(entry))
    {
        fail("Unable to allocate memory for string", name);
        return;
    }
    table->entries.sort(compare_translation_keys, 0);
    entry = nullptr;
}

void TRANSLATION_PARSER::character_data(const char* text, int32_t length)
{
    using namespace translation_impl;
    if (failed || name_buffer != nullptr || entry == nullptr || length <= 0)
        return;
    if ((state & IN_COMMENT) && entry->details != nullptr)
    {
        if (!append_text(entry->details->comment, text, length))
            fail("Unable to allocate memory for string", "Comment String");
    }
    else if ((state & IN_KEY_STRING) && entry->details != nullptr)
    {
        if (!append_text(entry->details->key_string, text, length))
            fail("Unable to allocate memory for string", "Key String");
    }
    else if (state & IN_STRING)
    {
        if (!append_text(entry->string, text, length))
            fail("Unable to allocate memory for string", "String");
    }
}

TRANSLATION_TABLE::TRANSLATION_TABLE() : entries(10) {}

TRANSLATION_TABLE::~TRANSLATION_TABLE()
{
    clear_translation_table(*this);
}

int32_t translation_key(const char* text)
{
    if (text == nullptr)
        return 0;
    uint32_t blanks_and_punctuation = 0;
    uint32_t length = 0;
    uint32_t sum = 0;
    for (; text[length] != '\0'; ++length)
    {
        unsigned char byte = static_cast<unsigned char>(text[length]);
        if (translation_impl::is_space_or_punct(byte))
            ++blanks_and_punctuation;
        sum += length * static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(byte)));
    }
    uint32_t key = ((blanks_and_punctuation & 0xFF) << 24) | ((length & 0xFF) << 16) | (sum & 0xFFFF);
    return static_cast<int32_t>(key);
}

int32_t compare_translation_keys(const void* a, const void* b, int32_t)
{
    int32_t key_a = static_cast<const TRANSLATION_ENTRY*>(a)->key;
    int32_t key_b = static_cast<const TRANSLATION_ENTRY*>(b)->key;
    return key_a < key_b ? -1 : (key_a > key_b ? 1 : 0);
}

const char* translate_with_table(const TRANSLATION_TABLE& table, const char* text, bool* found)
{
    if (found != nullptr)
        *found = false;
    if (text == nullptr)
        return "";
    if (table.entries.count == 0)
        return text;
    TRANSLATION_ENTRY probe;
    probe.key = translation_key(text);
    int32_t index = table.entries.binary_search(&probe, compare_translation_keys, 0);
    if (index < 0)
        return text;
    if (found != nullptr)
        *found = true;
    return static_cast<const TRANSLATION_ENTRY*>(table.entries.items[index])->string;
}

const char* translate(const char* text, bool* found)
{
    return translate_with_table(ui_translation_table, text, found);
}

void clear_translation_table(TRANSLATION_TABLE& table)
{
    for (int32_t i = 0; i < table.entries.count; ++i)
        translation_impl::free_entry(static_cast<TRANSLATION_ENTRY*>(table.entries.items[i]));
    table.entries.free_all();
    std::free(table.name);
    table.name = nullptr;
}

void reset_ui_translation_table()
{
    clear_translation_table(ui_translation_table);
}

bool load_language_file(TRANSLATION_TABLE& table, const FOLDER& folder, const char* file_name)
{
    clear_translation_table(table);
    TRANSLATION_PARSER parser(&table, nullptr);
    bool ok = parser.parse_file(folder, file_name) && !parser.failed;
    translation_impl::free_entry(parser.entry);
    parser.entry = nullptr;
    // Half a language is worse than none: a file that failed leaves the table empty.
    if (!ok)
        clear_translation_table(table);
    return ok;
}

bool load_ui_language(const FOLDER& folder, const char* file_name)
{
    return load_language_file(ui_translation_table, folder, file_name);
}

const char* get_language_name(const FOLDER& folder, const char* file_name)
{
    using namespace translation_impl;
    g_language_name[0] = '\0';
    TRANSLATION_PARSER parser(nullptr, g_language_name);
    parser.parse_file(folder, file_name);
    return g_language_name;
}

bool write_language_file(const TRANSLATION_TABLE& table, const FOLDER& folder, const char* file_name)
{
    using namespace translation_impl;
    TEXT_FILE* file = open_text_file(folder, file_name, 1, false);
    if (file == nullptr)
        return false;
    // Texts go out through write_text, never through a format, so no length limit cuts
    // them and no "%" in them is taken for a directive.
    std::string out = "<LANGUAGE name=\"" + escape_xml(table.name, true) + "\">\n\n";
    bool ok = file->write_text(out.c_str());
    for (int32_t i = 0; i < table.entries.count; ++i)
    {
        const TRANSLATION_ENTRY* entry = static_cast<const TRANSLATION_ENTRY*>(table.entries.items[i]);
        char number[32];
        std::snprintf(number, sizeof(number), "%" PRId32, entry->key);
        out = std::string("\t<TRANSLATION key_id=\"") + number + "\">\n";
        if (const TRANSLATION_DETAILS* details = entry->details)
        {
            if (details->comment != nullptr && *details->comment != '\0')
                out += "\t\t<COMMENT>" + escape_xml(details->comment, false) + "</COMMENT>\n";
            if (details->file != nullptr && *details->file != '\0')
            {
                std::snprintf(number, sizeof(number), "%" PRId32, details->line);
                out += "\t\t<KEY_LOCATION file=\"" + escape_xml(details->file, true) + "\" line=\"" + number +
                       "\"/>\n";
            }
            if (details->key_string != nullptr && *details->key_string != '\0')
                out += "\t\t<KEY_STRING>" + escape_xml(details->key_string, false) + "</KEY_STRING>\n";
        }
        out += "\t\t<STRING>" + escape_xml(entry->string, false) + "</STRING>\n\t</TRANSLATION>\n\n";
        ok = file->write_text(out.c_str()) && ok;
    }
    ok = file->write_text("</LANGUAGE>\n") && ok;
    return close_text_file(file) && ok;
}
