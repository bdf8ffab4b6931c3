// The name pool and the ethnicity mix from the text databases of $MYCUSTDATA/database:
// first_names.txt, names.txt, nick_names.txt and ethnicities.txt.
#include <string>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/database/person_ethnicity.h"
#include "model/database/person_name.h"
#include "model/database/text_database_lines.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/translation.h"

namespace text_databases_impl
{
// Longest line the name, nickname and ethnicity readers take.
constexpr int32_t name_line_limit = 254;

enum NAME_KIND
{
    NAME_KIND_FIRST = 0,
    NAME_KIND_LAST = 1,
    NAME_KIND_NICK = 2,
};

struct NAME_FILE
{
    const char* file_name;
    NAME_KIND kind;
    const char* load_text;
    const char* import_text;
    int32_t load_step;   // names per progress step when loading
    int32_t import_step; // names per progress step when importing
    size_t min_length;   // shorter lines are skipped
    const char* numeric_replacement;
};

constexpr NAME_FILE name_files[3] = {
    {"first_names.txt", NAME_KIND_FIRST, "Loading First Names Database", "Importing First Names Database",
     2500, 500, 1, "Joe"},
    {"names.txt", NAME_KIND_LAST, "Loading Last Names Database", "Importing Last Names Database", 2500, 1000,
     2, "Smith"},
    {"nick_names.txt", NAME_KIND_NICK, nullptr, nullptr, 0, 0, 1, nullptr},
};

// One line of first_names.txt or names.txt.
struct NAME_LINE
{
    std::string name;
    bool has_weight = false;
    int32_t weight = 1;
    bool has_language = false;
    int32_t language = 0;
};

// Splits a name line; false when no field starts (the line is passed over). A comma at
// the start or the end of the line does not open a field. Quotes and blanks stay.
bool parse_name_line(const std::string& text, NAME_LINE* out)
{
    std::string rest = text;
    if (!rest.empty() && rest.front() == ',')
        rest.erase(0, 1);
    if (!rest.empty() && rest.back() == ',')
        rest.pop_back();
    if (rest.empty())
        return false;
    std::vector<std::string> fields = split_text_database_fields(rest, false);
    out->name = fields[0];
    if (fields.size() > 1)
    {
        out->has_weight = true;
        out->weight = read_text_database_number(fields[1].c_str());
    }
    if (fields.size() > 2)
    {
        out->has_language = true;
        out->language = read_text_database_number(fields[2].c_str());
    }
    return true;
}

// A name that reads as a non-zero number is a slip in the file (a weight in the name
// column), and a person called "42" would be worse than one called Joe.
std::string apply_numeric_name_rule(const std::string& name, const char* replacement)
{
    if (replacement != nullptr && read_text_database_number(name.c_str()) != 0)
        return replacement;
    return name;
}

NAME_KIND get_entry_kind(const PERSON_NAME* entry)
{
    if (entry->is_nick_name)
        return NAME_KIND_NICK;
    return entry->is_first_name ? NAME_KIND_FIRST : NAME_KIND_LAST;
}

bool is_list_language(int32_t language)
{
    return language >= 0 && language < DATABASE_NAME_LANGUAGES;
}

// Adds the entry to the list of its kind and language and its weight to the list's
// total. False, with the entry left out, when the total would pass the 32-bit limit.
bool add_entry_to_language_list(DATABASE* database, PERSON_NAME* entry)
{
    if (entry->is_nick_name || entry->is_excluded || !is_list_language(entry->name_group))
        return true;
    int32_t* totals = entry->is_first_name ? database->first_name_weights : database->last_name_weights;
    PTRARRAY* lists =
        entry->is_first_name ? database->first_names_by_language : database->last_names_by_language;
    int32_t& total = totals[entry->name_group];
    if (static_cast<int64_t>(total) + entry->weight > INT32_MAX)
        return false;
    if (!lists[entry->name_group].add(entry))
        return false;
    total += entry->weight;
    return true;
}

void empty_language_lists(DATABASE* database)
{
    for (int32_t i = 0; i < DATABASE_NAME_LANGUAGES; ++i)
    {
        database->first_names_by_language[i].free_all();
        database->last_names_by_language[i].free_all();
        database->first_name_weights[i] = 0;
        database->last_name_weights[i] = 0;
    }
}

void number_name_pool(DATABASE* database)
{
    for (int32_t i = 0; i < database->names.count; ++i)
        if (PERSON_NAME* entry = static_cast<PERSON_NAME*>(database->names.items[i]))
            entry->id = i + 1;
}

// The weight of a name line, or false when it does not fit the stored 16-bit field.
bool check_name_weight(const NAME_LINE& line, TEXT_DATABASE_PROBLEMS* problems, int32_t line_number)
{
    if (line.has_weight && (line.weight < 0 || line.weight > INT16_MAX))
    {
        problems->note(line_number, "weight out of range");
        return false;
    }
    return true;
}

// The three name files, all read before the pool is touched, so that a missing file
// leaves the pool as it was.
struct NAME_FILE_LINES
{
    std::vector<TEXT_DATABASE_LINE> lines[3];
};

bool read_name_files(const char* method, NAME_FILE_LINES* files)
{
    FOLDER folder;
    if (!enter_text_database_folder(&folder, true))
    {
        std::string text = std::string("DATABASE::") + method + " - could not open the database folder";
        error_msgbox(text.c_str());
        return false;
    }
    for (int32_t i = 0; i < 3; ++i)
        if (!read_text_database_lines(folder, name_files[i].file_name, name_line_limit, &files->lines[i]))
        {
            std::string text =
                std::string("DATABASE::") + method + " - could not open " + name_files[i].file_name;
            error_msgbox(text.c_str());
            return false;
        }
    return true;
}

PERSON_NAME* append_name_entry(DATABASE* database, const std::string& text)
{
    PERSON_NAME* entry = new PERSON_NAME;
    entry->text = text.c_str();
    entry->weight = 1;
    entry->name_group = 0;
    if (!database->names.add(entry))
    {
        delete entry;
        return nullptr;
    }
    entry->id = database->names.count;
    return entry;
}

class PROGRESS_BAR_SCOPE
{
  public:
    PROGRESS_BAR_SCOPE(const char* text, int32_t steps)
    {
        app_hooks().show_progress_bar(translate("Please wait..."), translate(text), steps, false);
    }
    ~PROGRESS_BAR_SCOPE() { app_hooks().close_progress_bar(); }
    PROGRESS_BAR_SCOPE(const PROGRESS_BAR_SCOPE&) = delete;
    PROGRESS_BAR_SCOPE& operator=(const PROGRESS_BAR_SCOPE&) = delete;
};
} // namespace text_databases_impl

bool DATABASE::load_name_files()
{
    using namespace text_databases_impl;
    NAME_FILE_LINES files;
    if (!read_name_files("load_name_files", &files))
        return false;

    clear_name_pool();
    for (int32_t f = 0; f < 2; ++f)
    {
        const NAME_FILE& name_file = name_files[f];
        const std::vector<TEXT_DATABASE_LINE>& lines = files.lines[f];
        TEXT_DATABASE_PROBLEMS problems("load_name_files", name_file.file_name);
        PROGRESS_BAR_SCOPE progress(name_file.load_text, static_cast<int32_t>(lines.size()) / name_file.load_step);
        int32_t added = 0;
        for (const TEXT_DATABASE_LINE& line : lines)
        {
            if (line.text.size() < name_file.min_length)
                continue;
            if (line.too_long)
            {
                problems.note(line.number, "line too long");
                continue;
            }
            NAME_LINE parsed;
            if (!parse_name_line(line.text, &parsed) || !check_name_weight(parsed, &problems, line.number))
                continue;
            PERSON_NAME* entry =
                append_name_entry(this, apply_numeric_name_rule(parsed.name, name_file.numeric_replacement));
            if (entry == nullptr)
                break;
            entry->weight = static_cast<int16_t>(parsed.weight);
            entry->name_group = parsed.language;
            entry->is_first_name = name_file.kind == NAME_KIND_FIRST ? 1 : 0;
            if (!add_entry_to_language_list(this, entry))
                problems.note(line.number, "weight total of the name list too large");
            if (++added % name_file.load_step == 0)
                app_hooks().step_progress_bar();
        }
        problems.report();
    }

    TEXT_DATABASE_PROBLEMS nick_problems("load_name_files", name_files[2].file_name);
    for (const TEXT_DATABASE_LINE& line : files.lines[2])
    {
        if (line.text.empty())
            continue;
        if (line.too_long)
        {
            nick_problems.note(line.number, "line too long");
            continue;
        }
        PERSON_NAME* entry = append_name_entry(this, line.text);
        if (entry == nullptr)
            break;
        entry->is_nick_name = 1;
    }
    nick_problems.report();

    number_name_pool(this);
    load_ethnicities_txt();
    return true;
}

bool DATABASE::import_name_files()
{
    using namespace text_databases_impl;
    NAME_FILE_LINES files;
    if (!read_name_files("import_name_files", &files))
        return false;

    // Entries keep their slots (persons point at them); an entry the files no longer
    // hold stays, marked so that random naming passes it over.
    std::unordered_map<std::string, std::vector<int32_t>> index[3];
    for (int32_t i = 0; i < names.count; ++i)
        if (PERSON_NAME* entry = static_cast<PERSON_NAME*>(names.items[i]))
        {
            entry->is_excluded = 1;
            index[get_entry_kind(entry)][entry->text.c_str()].push_back(i);
        }
    empty_language_lists(this);

    for (int32_t f = 0; f < 2; ++f)
    {
        const NAME_FILE& name_file = name_files[f];
        const std::vector<TEXT_DATABASE_LINE>& lines = files.lines[f];
        TEXT_DATABASE_PROBLEMS problems("import_name_files", name_file.file_name);
        PROGRESS_BAR_SCOPE progress(name_file.import_text, static_cast<int32_t>(lines.size()) / name_file.import_step);
        // A file sorted like the pool finds its early names near the front and its late
        // ones near the back; the same direction also decides between duplicates.
        const size_t half = lines.size() / 2;
        size_t processed = 0;
        for (const TEXT_DATABASE_LINE& line : lines)
        {
            if (line.text.size() < name_file.min_length)
                continue;
            if (line.too_long)
            {
                problems.note(line.number, "line too long");
                continue;
            }
            NAME_LINE parsed;
            if (!parse_name_line(line.text, &parsed) || !check_name_weight(parsed, &problems, line.number))
                continue;
            // The key is the text the entry will carry, so a numeric slip that became
            // "Joe" finds last import's "Joe" instead of adding another one.
            const std::string key = apply_numeric_name_rule(parsed.name, name_file.numeric_replacement);
            // Only an entry of the same kind matches: a text standing in both files
            // (James the first name, James the last name) keeps both entries.
            std::vector<int32_t>& slots = index[name_file.kind][key];
            PERSON_NAME* entry = nullptr;
            if (!slots.empty())
                entry =
                    static_cast<PERSON_NAME*>(names.items[processed <= half ? slots.front() : slots.back()]);
            else
            {
                entry = append_name_entry(this, key);
                if (entry == nullptr)
                    break;
                slots.push_back(names.count - 1);
            }
            entry->is_excluded = 0;
            if (parsed.has_weight)
                entry->weight = static_cast<int16_t>(parsed.weight);
            if (parsed.has_language)
                entry->name_group = parsed.language;
            entry->is_first_name = name_file.kind == NAME_KIND_FIRST ? 1 : 0;
            if (++processed % name_file.import_step == 0)
                app_hooks().step_progress_bar();
        }
        problems.report();
    }

    TEXT_DATABASE_PROBLEMS nick_problems("import_name_files", name_files[2].file_name);
    for (const TEXT_DATABASE_LINE& line : files.lines[2])
    {
        if (line.text.empty())
            continue;
        if (line.too_long)
        {
            nick_problems.note(line.number, "line too long");
            continue;
        }
        std::vector<int32_t>& slots = index[NAME_KIND_NICK][line.text];
        PERSON_NAME* entry = nullptr;
        if (!slots.empty())
            entry = static_cast<PERSON_NAME*>(names.items[slots.back()]);
        else
        {
            entry = append_name_entry(this, line.text);
            if (entry == nullptr)
                break;
            slots.push_back(names.count - 1);
        }
        entry->is_excluded = 0;
        entry->weight = 1;
        entry->is_nick_name = 1;
    }
    nick_problems.report();

    number_name_pool(this);
    TEXT_DATABASE_PROBLEMS list_problems("import_name_files", "the name pool");
    for (int32_t i = 0; i < names.count; ++i)
        if (PERSON_NAME* entry = static_cast<PERSON_NAME*>(names.items[i]))
            if (!add_entry_to_language_list(this, entry))
                list_problems.note(i + 1, "weight total of the name list too large");
    list_problems.report();

    load_ethnicities_txt();
    return true;
}

bool DATABASE::load_ethnicities_txt()
{
    FOLDER folder;
    std::vector<TEXT_DATABASE_LINE> lines;
    // The records stay as they were when the file cannot be read: a game that has them
    // must not lose them to a missing file.
    if (!enter_text_database_folder(&folder, true) ||
        !read_text_database_lines(folder, "ethnicities.txt", text_databases_impl::name_line_limit, &lines))
        return false;

    free_ethnicities();
    TEXT_DATABASE_PROBLEMS problems("load_ethnicities_txt", "ethnicities.txt");
    for (const TEXT_DATABASE_LINE& line : lines)
    {
        if (line.too_long)
        {
            problems.note(line.number, "line too long");
            continue;
        }
        if (!line.text.empty() && line.text[0] == '/')
            continue;
        std::vector<std::string> fields = split_text_database_fields(line.text, true);
        fields.resize(2 + PERSON_ETHNIC_GROUPS);
        PERSON_ETHNICITY* record = new PERSON_ETHNICITY;
        bool has_digits = false;
        record->id = read_text_database_number(fields[0].c_str(), &has_digits);
        const char* problem = nullptr;
        if (!line.text.empty() && (!has_digits || record->id < 0))
            problem = "no language id";
        for (int32_t g = 0; g < PERSON_ETHNIC_GROUPS && problem == nullptr; ++g)
        {
            int32_t share = read_text_database_number(fields[2 + g].c_str());
            if (share < 0 || share > 1000)
                problem = "share outside 0 to 1000";
            record->shares[g] = static_cast<int16_t>(share);
        }
        if (problem != nullptr || !ethnicities.add(record))
        {
            if (problem != nullptr)
                problems.note(line.number, problem);
            delete record;
        }
    }
    problems.report();
    return true;
}
