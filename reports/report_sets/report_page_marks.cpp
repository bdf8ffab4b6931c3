/*
 * Decides which pages of a report set an update can leave unwritten, by comparing a print of each
 * page's inputs and its file's state with what the last writing left. A run first holds a set's
 * marks, then for each page builds a print, asks whether the page stands, writes it if not and
 * remembers the result, and finally releases the marks. All of this works on one static store of
 * marks per set, in which a single set at a time is held. Between sessions a set's marks go out
 * through a state writer and come back in two steps, read aside first and put in place later.
 */
#include "reports/report_sets/report_page_marks.h"

#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <map>
#include <unordered_map>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/folder.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_state_stream.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/open_game.h"

namespace report_page_marks_impl
{
// What the last run of a set that wrote the page left: its print, and the file as that
// writing left it.
struct PAGE_MARK
{
    uint64_t print[2] = {};
    int64_t size = -1;
    // The change time and inode catch what size and modification time miss: a rewrite whose old
    // time was put back, or another file moved to the same path.
    int64_t modified_ns = -1;
    int64_t changed_ns = -1;
    uint64_t inode = 0;
    // Compares the file's state only; report_page_stands compares the prints separately.
    bool same_file(const PAGE_MARK& o) const
    {
        return size == o.size && modified_ns == o.modified_ns && changed_ns == o.changed_ns &&
               inode == o.inode;
    }
};

// The marks of one set, good only for the game and site folder named here; hold_report_page_marks
// empties them when either differs.
struct SET_MARKS
{
    uint64_t database = 0;
    std::string folder;
    std::unordered_map<int64_t, PAGE_MARK> pages; // by get_report_page_key
};

struct MARKS
{
    std::map<std::string, SET_MARKS> of_set;
    // Points into of_set and is null outside a run. Map nodes do not move, so adding another set
    // leaves it valid, but clearing the map does not.
    SET_MARKS* held = nullptr;
    bool update = false;
};

MARKS& marks()
{
    static MARKS kept;
    return kept;
}

// Fills the four file fields and leaves the print alone; on failure the mark is unchanged.
bool read_file_state(const char* path, PAGE_MARK* mark)
{
    struct stat info
    {
    };
    if (::stat(path, &info) != 0)
        return false;
    mark->size = static_cast<int64_t>(info.st_size);
    // Seconds and nanoseconds are joined into one count: 5 s and 7 ns give 5000000007.
    mark->modified_ns = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    mark->changed_ns = static_cast<int64_t>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec;
    mark->inode = static_cast<uint64_t>(info.st_ino);
    return true;
}

// The templates' prints of the open run, by the address of the names they print.
struct TEMPLATE_PRINTS
{
    // The run the prints belong to; 0 means none is open, and then nothing is kept.
    int64_t serial = 0;
    std::unordered_map<const void*, uint64_t> prints;
};

TEMPLATE_PRINTS& template_prints()
{
    static TEMPLATE_PRINTS kept;
    return kept;
}

// The site's folder as the marks name it: the teams' pages folder, whose path is the
// site's.
std::string marks_folder()
{
    FOLDER folder;
    return get_report_folder(OPEN_GAME_FOLDER_HTML_TEAMS, &folder) ? folder.get_path() : "";
}

// More pages than any site holds are a damaged file.
constexpr int32_t MOST_MARKS = 1 << 24;
} // namespace report_page_marks_impl

// Defined here so that the header needs only the name; the deleter below is out of line because
// delete needs the complete type.
class REPORT_PAGE_MARKS_READ
{
  public:
    std::unordered_map<int64_t, report_page_marks_impl::PAGE_MARK> pages;
};

void REPORT_PAGE_MARKS_READ_DELETER::operator()(REPORT_PAGE_MARKS_READ* read) const
{
    delete read;
}

void PAGE_PRINT::finish(uint64_t* out) const
{
    out[0] = std::hash<std::string_view>{}(bytes);
    // The second of another kind, eight bytes a step.
    uint64_t mixed = 0x9E3779B97F4A7C15ULL ^ bytes.size();
    size_t at = 0;
    uint64_t word = 0;
    // Takes whole words only: of 20 bytes, two steps take 16 and the last 4 go into the zeroed
    // word after the loop. The zero padding cannot hide a difference in length, since the length
    // is in the starting value.
    for (; at + sizeof word <= bytes.size(); at += sizeof word)
    {
        std::memcpy(&word, bytes.data() + at, sizeof word);
        mixed = (mixed ^ word) * 0xFF51AFD7ED558CCDULL;
        mixed ^= mixed >> 32;
    }
    word = 0;
    std::memcpy(&word, bytes.data() + at, bytes.size() - at);
    mixed = (mixed ^ word) * 0xC4CEB9FE1A85EC53ULL;
    out[1] = mixed ^ (mixed >> 29);
}

// The multiplication keeps the halves from cancelling: a plain xor of two equal hashes would give
// 0.
uint64_t PAGE_PRINT::finish_one() const
{
    uint64_t both[2];
    finish(both);
    return both[0] ^ (both[1] * 0x9E3779B97F4A7C15ULL);
}

// A name and text start with a length, which is never negative, so the negative tags of the other
// two setters cannot be mistaken for a plain value.
void PAGE_VALUES::set_value(const char* name, const char* text)
{
    if (engine)
        engine->set_value(name, text);
    else if (print)
    {
        print->add(name);
        print->add(text);
    }
}

void PAGE_VALUES::set_escaped_value(const char* name, const char* text)
{
    if (engine)
        engine->set_escaped_value(name, text);
    else if (print)
    {
        // Told from a plain value of the same text, which the page would show otherwise.
        print->add(int64_t{-3});
        print->add(name);
        print->add(text);
    }
}

void PAGE_VALUES::set_number(const char* name, int32_t n)
{
    if (engine)
        engine->set_number(name, n);
    else if (print)
    {
        print->add(int64_t{-4});
        print->add(name);
        // The number itself is folded, not its formatted text.
        print->add(int64_t{n});
    }
}

void add_team_head_to_print(PAGE_PRINT& print, const TEAM* team, const char* title)
{
    print.add(title);
    if (!team)
    {
        // Marks a page without a team, and the rest of the head is left out.
        print.add(int64_t{-1});
        return;
    }
    print.add(int64_t{team->team_id});
    print.add(get_report_team_name(team).c_str());
    print.add(int64_t{team->get_background_color()});
    print.add(int64_t{team->get_text_color()});
    print.add(get_report_image_url(team->logo_file.c_str()).c_str());
}

void add_page_frame_to_print(PAGE_PRINT& print, int32_t league_id)
{
    print.add(make_page_header_wide(league_id).c_str());
    print.add(get_report_version_line().c_str());
}

// Unlike the team's head, this needs a league that is not null.
void add_league_head_to_print(PAGE_PRINT& print, const LEAGUE* league, uint64_t templates_print,
                              const char* title)
{
    print.add(int64_t{league->league_id});
    print.add(static_cast<int64_t>(templates_print));
    print.add(league->name.c_str());
    print.add(league->logo_file.c_str());
    print.add(title);
    add_page_frame_to_print(print, league->league_id);
}

void add_template_to_print(PAGE_PRINT& print, TEMPLATES_ENGINE* engine)
{
    if (!engine)
    {
        print.add(int64_t{-1});
        return;
    }
    // The pieces with every placeholder marked by a byte no template holds, and the
    // placeholders' names in order, tell one template from any other.
    const int16_t count = engine->get_placeholder_count();
    print.add(int64_t{count});
    for (int32_t i = 0; i < count; ++i)
    {
        const char* name = engine->get_placeholder_name(i);
        print.add(name);
        engine->set_value(name ? name : "", "\x01");
    }
    print.add(
        std::string_view(engine->get_work_buffer(), static_cast<size_t>(engine->get_work_buffer_length())));
    // The marker bytes must not stay behind as values in the engine, which the caller goes on
    // using.
    engine->clear_values();
}

// The address of the array is the whole key, without the count, so a list must keep its place and
// contents during a run.
uint64_t get_report_templates_print(const char* const* names, int32_t count)
{
    using namespace report_page_marks_impl;
    TEMPLATE_PRINTS& kept = template_prints();
    const int64_t serial = get_report_run_serial();
    if (kept.serial != serial)
    {
        kept.prints.clear();
        kept.serial = serial;
    }
    if (serial != 0)
        if (const auto found = kept.prints.find(names); found != kept.prints.end())
            return found->second;
    PAGE_PRINT print;
    for (int32_t i = 0; i < count; ++i)
    {
        const char* name = names[i];
        if (TEMPLATES_ENGINE::locate_template_file(name, TEMPLATE_KIND_REPORT).empty())
        {
            print.add(name);
            // The name and this tag make the print change once the template's file appears.
            print.add(int64_t{-2});
            continue;
        }
        add_template_to_print(print, get_template(name, true, TEMPLATE_KIND_REPORT));
    }
    for (int32_t n = 0; n < BASIC_TEMPLATE_COUNT; ++n)
        add_template_to_print(print, TEMPLATES_ENGINE::load_template_from_cache(n));
    const uint64_t result = print.finish_one();
    if (serial != 0)
        kept.prints[names] = result;
    return result;
}

void hold_report_page_marks(const char* set_name, bool update)
{
    using namespace report_page_marks_impl;
    MARKS& held = marks();
    SET_MARKS& set = held.of_set[set_name ? set_name : ""];
    const std::string path = marks_folder();
    const uint64_t database = db ? db->instance_serial : 0;
    // With the marks emptied, report_page_stands finds no key and so every page of the run is made
    // again.
    if (!update || set.database != database || set.folder != path)
        set.pages.clear();
    set.database = database;
    set.folder = path;
    held.held = &set;
    held.update = update;
}

void release_report_page_marks()
{
    report_page_marks_impl::marks().held = nullptr;
    report_page_marks_impl::marks().update = false;
}

// Also ends any hold, as the held pointer would otherwise point into the cleared map.
void forget_report_page_marks()
{
    using namespace report_page_marks_impl;
    marks().of_set.clear();
    marks().held = nullptr;
    marks().update = false;
}

bool report_page_marks_held()
{
    return report_page_marks_impl::marks().held != nullptr;
}

bool report_page_stands(int64_t key, const uint64_t print[2], const std::string& path)
{
    using namespace report_page_marks_impl;
    const MARKS& held = marks();
    if (held.held == nullptr || !held.update)
        return false;
    const auto found = held.held->pages.find(key);
    PAGE_MARK now;
    // The file is looked at last, so a page with no mark or a changed print costs no stat call.
    return found != held.held->pages.end() &&
           std::memcmp(found->second.print, print, sizeof found->second.print) == 0 &&
           read_file_state(path.c_str(), &now) && now.same_file(found->second);
}

// Call it once the page's file is closed: a later flush would change the size or times, and the
// next update would not recognise the file. Without a held set it does nothing.
void remember_report_page(int64_t key, const uint64_t print[2], const std::string& path, bool written)
{
    using namespace report_page_marks_impl;
    SET_MARKS* set = marks().held;
    if (set == nullptr)
        return;
    PAGE_MARK mark;
    std::memcpy(mark.print, print, sizeof mark.print);
    if (written && read_file_state(path.c_str(), &mark))
        set->pages[key] = mark;
    else
        set->pages.erase(key);
}

void write_report_page_marks(const char* set_name, REPORT_STATE_WRITER& out)
{
    using namespace report_page_marks_impl;
    const auto found = marks().of_set.find(set_name ? set_name : "");
    const bool current = found != marks().of_set.end() && db != nullptr &&
                         found->second.database == db->instance_serial && found->second.folder == marks_folder();
    if (!current)
    {
        // A count of 0 reads back as an empty set of marks, so the next update makes every page.
        out.put_long(0);
        return;
    }
    // In key order, so that the same marks always give the same bytes.
    std::map<int64_t, const PAGE_MARK*> ordered;
    for (const auto& [key, mark] : found->second.pages)
        ordered.emplace(key, &mark);
    out.put_long(static_cast<int32_t>(ordered.size()));
    for (const auto& [key, mark] : ordered)
    {
        out.put_int64(static_cast<uint64_t>(key));
        out.put_int64(mark->print[0]);
        out.put_int64(mark->print[1]);
        out.put_int64(static_cast<uint64_t>(mark->size));
        out.put_int64(static_cast<uint64_t>(mark->modified_ns));
        out.put_int64(static_cast<uint64_t>(mark->changed_ns));
        out.put_int64(mark->inode);
    }
}

bool read_report_page_marks(REPORT_STATE_READER& in, REPORT_PAGE_MARKS_READ_PTR* read)
{
    using namespace report_page_marks_impl;
    int32_t count = 0;
    // 56 is the size of one entry: the key, two print halves and four file fields, eight bytes
    // each.
    if (!in.get_count(&count, 56, MOST_MARKS))
        return false;
    REPORT_PAGE_MARKS_READ_PTR marks_read(new REPORT_PAGE_MARKS_READ());
    marks_read->pages.reserve(static_cast<size_t>(count));
    int64_t last_key = INT64_MIN;
    for (int32_t i = 0; i < count; ++i)
    {
        int64_t key = 0;
        PAGE_MARK mark;
        // Keys must rise strictly, as the writer's ordered map gives them, so 5, 5 fails as well
        // as 5, 4. The first key has nothing before it and may be any value. A negative size is
        // never written, because only pages whose file state was read are remembered.
        if (!in.get_int64(&key) || !in.get_int64(&mark.print[0]) || !in.get_int64(&mark.print[1]) ||
            !in.get_int64(&mark.size) || !in.get_int64(&mark.modified_ns) || !in.get_int64(&mark.changed_ns) ||
            !in.get_int64(&mark.inode) || (i > 0 && key <= last_key) || mark.size < 0)
        {
            in.fail();
            // The caller's pointer is untouched here; the entries read so far go with marks_read.
            return false;
        }
        last_key = key;
        marks_read->pages.emplace(key, mark);
    }
    *read = std::move(marks_read);
    return true;
}

// Binds the marks to the game and folder of this moment, so both must already be the right ones
// when it is called.
void put_report_page_marks_read(const char* set_name, REPORT_PAGE_MARKS_READ_PTR read)
{
    using namespace report_page_marks_impl;
    SET_MARKS& set = marks().of_set[set_name ? set_name : ""];
    set.database = db != nullptr ? db->instance_serial : 0;
    set.folder = marks_folder();
    // A null read leaves the set with no marks.
    set.pages = read ? std::move(read->pages) : std::unordered_map<int64_t, PAGE_MARK>();
}
