#pragma once
// TEXT_ENGINE writes the varied sentences of news, mail and game commentary from the
// numbered categories of the text file (english.xml in $MYCUSTDATA/text). One engine per
// process, g_text_engine, made by the application at start-up.
#include <cstdint>
#include <unordered_map>

#include "platform/kwel_string.h"
#include "platform/ptrarray.h"
#include "text/text_context.h"

class TEXT_CATEGORY;
class TEXT_OBJECT;

// The text when no category has the requested id.
extern const char* const TEXT_CATEGORY_NOT_FOUND;

class TEXT_ENGINE
{
  public:
    TEXT_ENGINE();
    ~TEXT_ENGINE();
    TEXT_ENGINE(const TEXT_ENGINE&) = delete;
    TEXT_ENGINE& operator=(const TEXT_ENGINE&) = delete;

    // english.xml of the "text" folder.
    bool load_default_text_file();
    bool load_named_text_file(const char* file_name);
    // False only when the folder is missing; a missing or broken file leaves what was
    // read (nothing for a missing file).
    bool load_text_file(const char* folder_name, const char* file_name);

    // Appends a category; the first category of an id is the one requests find.
    void add_category(TEXT_CATEGORY* category);
    TEXT_CATEGORY* find_category(int32_t id) const;
    TEXT_CATEGORY* get_category(int32_t i) const { return static_cast<TEXT_CATEGORY*>(categories.items[i]); }
    // The first text (in file order) of that id, or null. The reader indexes each text
    // of a category once its attributes are read.
    TEXT_OBJECT* find_text(int32_t text_id) const;
    void index_text(TEXT_OBJECT* text, int32_t category_id);

    // A text of the category about up to five objects (null for an unused slot).
    // A request made while another one fills its tokens leaves the outer request's
    // context as it found it.
    KWEL_STRING get_text(int32_t category_id, const void* object1, TEXT_OBJECT_KIND kind1,
                         const void* object2 = nullptr, TEXT_OBJECT_KIND kind2 = STRING_OBJECT,
                         const void* object3 = nullptr, TEXT_OBJECT_KIND kind3 = STRING_OBJECT,
                         const void* object4 = nullptr, TEXT_OBJECT_KIND kind4 = STRING_OBJECT,
                         const void* object5 = nullptr, TEXT_OBJECT_KIND kind5 = STRING_OBJECT,
                         int32_t start_index = -1);
    // Category id of the first category that holds a text of that id; 396 when none.
    int32_t get_category_id_of_text(int32_t text_id) const;

    // Usage of every text back to a game's start (start-up, and every game not played
    // automatically).
    void reset_text_usage();
    // End of a half-inning: the once-per-half-inning flags.
    void clear_x1_usage();
    // text_engine.log in $MYCUSTDATA: use counts per category and text.
    void write_debug_info();

    TEXT_CONTEXT* context = nullptr; // owned
    PTRARRAY categories{10};         // TEXT_CATEGORY*, owned

  private:
    void free_categories();
    std::unordered_map<int32_t, TEXT_CATEGORY*> category_index;
    struct TEXT_INDEX_ENTRY
    {
        TEXT_OBJECT* text;
        int32_t category_id;
    };
    std::unordered_map<int32_t, TEXT_INDEX_ENTRY> text_index;
};

// The process's engine (null until the application makes it).
extern TEXT_ENGINE* g_text_engine;
// Deletes the engine and nulls the pointer (tests, shutdown).
void reset_text_engine();
