#pragma once
// A report set: a named, stored choice of which pages of the report site are written
// and for which leagues, with the options of the upload. Kept in the open game's
// settings folder as <name>.cfg (the report keys, a settings profile) and <name>.cfgb
// (the league selection and the options, fixed-width fields after a byte-order
// marker). create_reports writes the pages the set selects and the set's upload list,
// <name>_files.txt in the import_export folder. Main thread only.
#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class SETTINGS_PROFILE;
class TEXT_FILE;
struct REPORT_SITE_CHANGES;
struct REPORTS_SET_LEAGUE;

extern const char* const REPORTS_SET_ONLINE_LEAGUE;  // "reports_set_online_league"
extern const char* const REPORTS_SET_SEASON_ALMANAC; // "reports_set_season_almanac"

// Stored strings are names and folder paths; a longer one marks a damaged file.
constexpr int32_t REPORTS_SET_MAX_STORED_TEXT = 4096;
// The run looks at the keyboard at most this often.
constexpr uint32_t REPORTS_SET_ESCAPE_POLL_MS = 300;

class REPORTS_SET
{
  public:
    // 1: online-league reports (team statistics of the overall split only); 0: every
    // split.
    uint8_t online_league_level = 1;
    uint8_t upload_as_archive = 0;
    // Lists every file of the site's images folder for upload.
    uint8_t copy_images = 1;
    KWEL_STRING copy_folder;
    // Brings generated pictures up to date before a run.
    uint8_t update_pictures = 0;

    REPORTS_SET();
    // Writes nothing.
    ~REPORTS_SET();
    REPORTS_SET(const REPORTS_SET&) = delete;
    REPORTS_SET& operator=(const REPORTS_SET&) = delete;

    // Reads the set's two files (writing the default profile first when the .cfg is
    // missing), then adds the active leagues the stored selection lacks. False without
    // an open game or when the profile cannot be read. A .cfgb that ends early or holds
    // a count or length beyond what is left of it is read up to there: the fields not
    // read keep their values.
    bool load(const char* set_name);
    // Writes both files, each replacing its old one only when written whole.
    bool save();
    // Writes the .cfg of that name with the 112 report keys; the set is unchanged.
    static bool create_default_profile(const char* set_name);
    // Loads the named set, gives it the standard profile of the mode (1 complete, 2 box
    // scores, game logs and daily scores only) and saves it.
    static void reset(const char* set_name, int32_t mode);

    SETTINGS_PROFILE* get_profile() const { return profile; }
    const KWEL_STRING& get_name() const { return name; }
    int32_t get_league_count() const { return leagues.count; }
    REPORTS_SET_LEAGUE* get_league_entry(int32_t index) const;
    // Appends the entry (the set owns it) unless one of the same league is listed; a
    // refused entry is deleted.
    void add_league_entry(REPORTS_SET_LEAGUE* entry);

    int16_t get_days_back() const { return days_back; }
    // Sets the days and the date they count back from the world's date.
    void set_days_back(int16_t days);
    CALENDAR_DATE get_since_date() const { return since_date; }

    // The cancel watch of a run: ESC ends it.
    void start_escape_watch();
    // True while the run goes on; looks at the keyboard at most every 300 ms.
    bool check_escape();
    bool is_running() const { return running != 0; }

    // Writes every page the set selects and the upload list; false when cancelled, when
    // the set has no profile or when the list cannot be created.
    bool create_reports(KWEL_STRING& title);
    // Keeps the site current: rewrites only the pages whose sources changed since the
    // set's last run, and the pages of the days whose games changed; writes no upload
    // list. The first update after a game is opened is a full run unless the set's state
    // kept beside the site at the save it opened from still holds (report_site_state.h).
    bool update_reports(KWEL_STRING& title);

  private:
    bool run_reports(KWEL_STRING& title, TEXT_FILE* list, const REPORT_SITE_CHANGES* changes);
    void delete_leagues();
    bool read_binary_file();
    bool write_binary_file();

    int16_t days_back = 7;
    CALENDAR_DATE since_date;
    SETTINGS_PROFILE* profile = nullptr;
    KWEL_STRING name;
    PTRARRAY leagues{10};
    uint8_t running = 0;
    uint32_t last_poll_ms = 0;
};
