/*
 * Holds the text categories, answers requests for a text and logs how often each text was used.
 * Loading hands the engine to a TEXT_PARSER; add_category() and index_text() fill the category
 * list and two maps by id. get_text() then puts the request's objects into the one shared context
 * and lets the category found by id write the text from it. The list owns the categories while the
 * maps only point into them, so they must be emptied together. The usage resets walk the list, not
 * the maps.
 */
#include "text/text_engine.h"

#include <cstdio>

#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "text/text_category.h"
#include "text/text_object.h"
#include "text/text_parser.h"

const char* const TEXT_CATEGORY_NOT_FOUND = "#Error: category not found";
TEXT_ENGINE* g_text_engine = nullptr;

namespace text_engine_impl
{
int32_t compare_debug_categories(const void* a, const void* b, int32_t)
{
    const int32_t x = static_cast<const TEXT_CATEGORY*>(a)->id;
    const int32_t y = static_cast<const TEXT_CATEGORY*>(b)->id;
    // Compared rather than subtracted, since the difference of two 32-bit ids can overflow.
    return x < y ? -1 : (x > y ? 1 : 0);
}

int32_t compare_debug_counters(const void* a, const void* b, int32_t)
{
    const int32_t x = static_cast<const TEXT_OBJECT*>(a)->total_use_count;
    const int32_t y = static_cast<const TEXT_OBJECT*>(b)->total_use_count;
    // Ascending, so the least used texts of a category come first in the log.
    return x < y ? -1 : (x > y ? 1 : 0);
}
}  // namespace text_engine_impl

KWEL_STRING get_text_object_kind_name(TEXT_OBJECT_KIND kind)
{
    switch (kind)
    {
    case GAME_OBJECT: return KWEL_STRING("GAME_OBJECT");
    case PLAYER_OBJECT: return KWEL_STRING("PLAYER_OBJECT");
    case PERSON_OBJECT: return KWEL_STRING("PERSON_OBJECT");
    case TEAM_OBJECT: return KWEL_STRING("TEAM_OBJECT");
    case STRING_OBJECT: return KWEL_STRING("STRING_OBJECT");
    case SUBLEAGUE_OBJECT: return KWEL_STRING("SUBLEAGUE_OBJECT");
    case LEAGUE_OBJECT: return KWEL_STRING("LEAGUE_OBJECT");
    case CONTRACT_OFFER_OBJECT: return KWEL_STRING("CONTRACT_OFFER_OBJECT");
    default: return KWEL_STRING("UNKNOWN");
    }
}

TEXT_ENGINE::TEXT_ENGINE() : context(new TEXT_CONTEXT())
{
}

TEXT_ENGINE::~TEXT_ENGINE()
{
    free_categories();
    delete context;
}

void TEXT_ENGINE::free_categories()
{
    // The array holds untyped pointers, so each category is deleted through its real type before
    // the array is emptied.
    for (int32_t i = 0; i < categories.count; ++i)
        delete get_category(i);
    categories.free_all();
    // Without this, find_category() and find_text() could hand out deleted objects.
    category_index.clear();
    text_index.clear();
}

bool TEXT_ENGINE::load_default_text_file()
{
    return load_text_file("text", "english.xml");
}

bool TEXT_ENGINE::load_named_text_file(const char* file_name)
{
    return load_text_file("text", file_name);
}

bool TEXT_ENGINE::load_text_file(const char* folder_name, const char* file_name)
{
    FOLDER folder("$MYCUSTDATA");
    if (!folder.enter(folder_name))
    {
        error_msgbox("TEXT_ENGINE::my_load_text_file() - Folder doesn't exist!");
        return false;
    }
    TEXT_PARSER parser(this);
    // Nothing loaded earlier is freed, so a second file adds to the first. The outcome of the
    // parsing doesn't change the return value.
    parser.parse_file(folder, file_name);
    return true;
}

void TEXT_ENGINE::add_category(TEXT_CATEGORY* category)
{
    categories.add(category);
    // emplace() leaves an existing entry alone. A later category with the same id can't be found
    // by id, but it still sits in the list and is reset and freed with the others.
    category_index.emplace(category->id, category);
}

TEXT_CATEGORY* TEXT_ENGINE::find_category(int32_t id) const
{
    const auto found = category_index.find(id);
    return found == category_index.end() ? nullptr : found->second;
}

void TEXT_ENGINE::index_text(TEXT_OBJECT* text, int32_t category_id)
{
    text_index.emplace(text->id, TEXT_INDEX_ENTRY{text, category_id});
}

TEXT_OBJECT* TEXT_ENGINE::find_text(int32_t text_id) const
{
    const auto found = text_index.find(text_id);
    return found == text_index.end() ? nullptr : found->second.text;
}

int32_t TEXT_ENGINE::get_category_id_of_text(int32_t text_id) const
{
    const auto found = text_index.find(text_id);
    // The fallback looks like any other id, so use find_text() to learn whether the text exists.
    return found == text_index.end() ? 396 : found->second.category_id;
}

KWEL_STRING TEXT_ENGINE::get_text(int32_t category_id, const void* object1, TEXT_OBJECT_KIND kind1,
                                  const void* object2, TEXT_OBJECT_KIND kind2, const void* object3,
                                  TEXT_OBJECT_KIND kind3, const void* object4, TEXT_OBJECT_KIND kind4,
                                  const void* object5, TEXT_OBJECT_KIND kind5, int32_t start_index)
{
    // A game token may ask for a text while the tokens of another are being filled;
    // the outer request gets its context back afterwards.
    const TEXT_CONTEXT outer = *context;
    *context = TEXT_CONTEXT{{object1, object2, object3, object4, object5}, {kind1, kind2, kind3, kind4, kind5}};
    // The text is built in a local string, so a nested request can't overwrite that of the outer
    // one.
    KWEL_STRING out;
    if (TEXT_CATEGORY* category = find_category(category_id))
        category->get_text(context, out, start_index);
    else
        out.assign(TEXT_CATEGORY_NOT_FOUND);
    *context = outer;
    return out;
}

void TEXT_ENGINE::reset_text_usage()
{
    for (int32_t i = 0; i < categories.count; ++i)
        get_category(i)->reset_usage();
}

void TEXT_ENGINE::clear_x1_usage()
{
    for (int32_t i = 0; i < categories.count; ++i)
        get_category(i)->clear_x1_usage();
}

void TEXT_ENGINE::write_debug_info()
{
    using namespace text_engine_impl;
    FOLDER folder;
    if (!folder.set_from_path("$MYCUSTDATA"))
        return;
    folder.delete_file("text_engine.log");
    TEXT_FILE* file = folder.open_text_file("text_engine.log", 1);
    if (!file)
    {
        error_msgbox("TEXT_ENGINE::write_debug_info - could not create text file");
        return;
    }
    file->line_limit = 4096;
    file->write_text("Cat.ID.\tObj.ID.\tCond.#\tCounter\n");
    // This reorders the live list for good, so get_category(i) may give another category
    // afterwards. The texts sorted below likewise lose their file order.
    categories.sort(compare_debug_categories, 0);
    // The sort moved categories; the index keeps pointing at the same objects.
    for (int32_t i = 0; i < categories.count; ++i)
    {
        TEXT_CATEGORY* category = get_category(i);
        category->texts.sort(compare_debug_counters, 0);
        for (int32_t j = 0; j < category->texts.count; ++j)
        {
            const TEXT_OBJECT* text = category->get_text_object(j);
            char line[96];
            // %ld needs a long argument, hence the casts.
            std::snprintf(line, sizeof line, "%ld\t%ld\t%ld\t%ld\n", static_cast<long>(category->id),
                          static_cast<long>(text->id), static_cast<long>(text->conditions.count),
                          static_cast<long>(text->total_use_count));
            file->write_text(line);
        }
    }
    close_text_file(file);
}

void reset_text_engine()
{
    // Deleting null is harmless, and nulling the pointer lets a second call do nothing.
    delete g_text_engine;
    g_text_engine = nullptr;
}
