#pragma once
// Pages a daily update may leave as they stand. Every page shows the world's date, so a
// page made again differs from yesterday's at least by that; many show nothing else new.
// While a report run of a set holds the marks, a page that takes part is remembered with
// a print of all it shows but that date, and with its file's state after the writing; an
// update of the set leaves the page alone when the print is the same and the file is
// still the one its last run left (nobody wrote, moved or deleted it since). A full run
// writes every page and remembers them anew. A page's print is made from its inputs, so
// a page left alone costs no filling of its templates.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class LEAGUE;
class REPORT_STATE_READER;
class REPORT_STATE_WRITER;
class TEAM;
class TEMPLATES_ENGINE;

// A print of what a page shows: every input folded in with its length, so no two
// different sequences of inputs run together. Two independent 64-bit hashes of the
// bytes make a false match of a changed page beyond any practical chance.
class PAGE_PRINT
{
  public:
    void clear() { bytes.clear(); }
    void add(int64_t value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void add(std::string_view text)
    {
        add(static_cast<int64_t>(text.size()));
        bytes.append(text.data(), text.size());
    }
    void add(const char* text) { add(std::string_view(text ? text : "")); }
    void finish(uint64_t* out) const;
    // Both hashes folded into one, for a print that is itself an input of others.
    uint64_t finish_one() const;

  private:
    std::string bytes;
};

// Where a page's values go: into its template, or into the print of a page that may be
// left as it stands. One piece of code then sets both, so the print holds every value
// the page shows.
class PAGE_VALUES
{
  public:
    explicit PAGE_VALUES(TEMPLATES_ENGINE* engine) : engine(engine) {}
    explicit PAGE_VALUES(PAGE_PRINT* print) : print(print) {}
    void set_value(const char* name, const char* text);
    void set_escaped_value(const char* name, const char* text);
    void set_number(const char* name, int32_t n);
    // The print the values go to, null for a page: a value made by a pure formatter of a
    // number can fold the number alone (with what the formatter reads, once per page).
    PAGE_PRINT* get_print() const { return print; }

  private:
    TEMPLATES_ENGINE* engine = nullptr;
    PAGE_PRINT* print = nullptr;
};

// What the head of a team page (set_team_page_head) shows but the world's date.
void add_team_head_to_print(PAGE_PRINT& print, const TEAM* team, const char* title);
// What the frame of a page of the league's shows but the world's date: the league's wide
// header and the version line at its foot.
void add_page_frame_to_print(PAGE_PRINT& print, int32_t league_id);
// What the head and frame of a league's page show but the world's date, after the print of
// the page's report templates: the league's name and logo, the page's title, the frame.
void add_league_head_to_print(PAGE_PRINT& print, const LEAGUE* league, uint64_t templates_print,
                              const char* title);

// The template as it stands in the cache (its pieces and placeholders' names, so an
// edited template file makes its pages again), or that there is none.
void add_template_to_print(PAGE_PRINT& print, TEMPLATES_ENGINE* engine);
// The print of the named report templates and of the frame's numbered ones, made once per
// report run (kept by the address of `names`). A template the installation lacks is not
// asked for: that would report it missing on a run whose pages never need it.
uint64_t get_report_templates_print(const char* const* names, int32_t count);

// From here until the release, the pages are the run of that set: an update (or a full
// run, which forgets the set's marks first). Marks of another game, or of the set's site
// in another place, are forgotten here.
void hold_report_page_marks(const char* set_name, bool update);
void release_report_page_marks();
// Forgets the marks of every set (the sites' snapshots reset, tests).
void forget_report_page_marks();

// The set's marks as it keeps them beside its site between two sessions: those of the
// open game's run in the site's present folder (none when the last run was of another
// game or folder).
void write_report_page_marks(const char* set_name, REPORT_STATE_WRITER& out);
// Marks written so, read aside; put_report_page_marks_read makes them the set's marks of
// the open game in the site's present folder once the whole file has read well. False
// when they do not read whole, in order and in bounds.
class REPORT_PAGE_MARKS_READ;
struct REPORT_PAGE_MARKS_READ_DELETER
{
    void operator()(REPORT_PAGE_MARKS_READ* read) const;
};
using REPORT_PAGE_MARKS_READ_PTR = std::unique_ptr<REPORT_PAGE_MARKS_READ, REPORT_PAGE_MARKS_READ_DELETER>;
bool read_report_page_marks(REPORT_STATE_READER& in, REPORT_PAGE_MARKS_READ_PTR* read);
void put_report_page_marks_read(const char* set_name, REPORT_PAGE_MARKS_READ_PTR read);

// Whether a run holding marks is open: only then is a page's print worth making.
bool report_page_marks_held();
// A page's key among the set's marks: its report key and its own number within it.
constexpr int64_t get_report_page_key(int32_t report_key, int64_t id)
{
    return (static_cast<int64_t>(report_key) << 40) | id;
}
// In an update, whether the page of `path` can be left as it stands (see above).
bool report_page_stands(int64_t key, const uint64_t print[2], const std::string& path);
// After the page was written: its print and the file's state are remembered; a page
// whose writing failed (or that was not opened) is forgotten, so it is made again.
void remember_report_page(int64_t key, const uint64_t print[2], const std::string& path, bool written);
