#pragma once
// The translation table: every user-visible English text passes through translate(),
// which looks it up by a 32-bit key computed from the text and answers the loaded
// translation, or the English text itself. Language files are XML:
//   <LANGUAGE name="...">
//     <TRANSLATION key_id="...">
//       <COMMENT>...</COMMENT> <KEY_LOCATION file="..." line="..."/>
//       <KEY_STRING>English</KEY_STRING> <STRING>translation</STRING>
//     </TRANSLATION> ...
//   </LANGUAGE>
// COMMENT, KEY_LOCATION and KEY_STRING are optional; key_id may be left out when the
// KEY_STRING is given. Tag and attribute names are matched ignoring case.
//
// Main thread only; translate() reads the table without locking.
#include <cstdint>

#include "platform/ptrarray.h"

class FOLDER;

struct TRANSLATION_DETAILS
{
    char* comment = nullptr;    // owned, may be null
    char* key_string = nullptr; // owned: the English text, may be null
    char* file = nullptr;       // owned: source file where the English text is used
    int32_t line = 0;
};

struct TRANSLATION_ENTRY
{
    int32_t key = 0;                        // translation_key of the English text
    char* string = nullptr;                 // owned: the translation
    TRANSLATION_DETAILS* details = nullptr; // owned, may be null
};

// Entries sorted by key (ascending, signed), owned by the table, and the language name.
struct TRANSLATION_TABLE
{
    TRANSLATION_TABLE();
    ~TRANSLATION_TABLE();
    TRANSLATION_TABLE(const TRANSLATION_TABLE&) = delete;
    TRANSLATION_TABLE& operator=(const TRANSLATION_TABLE&) = delete;

    PTRARRAY entries;
    char* name = nullptr; // owned, may be null
};

// The user-interface table, empty until a language is loaded.
extern TRANSLATION_TABLE ui_translation_table;

// The translation of text, or text itself (the very pointer) when the table has none;
// "" for null. found (when given) tells whether the table had the key. The result
// stays valid until the table is reloaded or cleared.
const char* translate(const char* text, bool* found = nullptr);
// The same against a given table.
const char* translate_with_table(const TRANSLATION_TABLE& table, const char* text, bool* found = nullptr);
// Key of a text: (count of blanks and punctuation mod 256) << 24, (length mod 256) << 16,
// plus the sum of i * byte[i] (bytes signed) mod 65536. 0 for null.
int32_t translation_key(const char* text);
// Order of two entries (or of a record whose first field is the key) by key: -1, 0, 1.
int32_t compare_translation_keys(const void* a, const void* b, int32_t extra);

// Empties the table, then reads the language file into it. True when the file could be
// opened and held no error; an error is shown (box "XML parsing error") and the table
// is left empty.
bool load_language_file(TRANSLATION_TABLE& table, const FOLDER& folder, const char* file_name);
// load_language_file for the user-interface table.
bool load_ui_language(const FOLDER& folder, const char* file_name);
// The name of the language a file holds (255 characters at most), "" when it cannot be
// read. Shared buffer.
const char* get_language_name(const FOLDER& folder, const char* file_name);
// Writes the table as a language file that load_language_file reads back (texts are
// escaped for XML). False when the file cannot be written.
bool write_language_file(const TRANSLATION_TABLE& table, const FOLDER& folder, const char* file_name);
// Frees every entry with its texts and details, the name and the array storage.
void clear_translation_table(TRANSLATION_TABLE& table);
// Empties the user-interface table (tests).
void reset_ui_translation_table();
