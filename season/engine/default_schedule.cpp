// LEAGUE::load_default_schedule: the ready-made schedule files of $MYCUSTDATA/schedules
// that fit a league, tried in a fixed order of preference.
#include <cctype>
#include <string>

#include "model/database/database.h"
#include "model/world/league.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/kwel_string.h"
#include "season/engine/schedule_creation.h"
#include "season/engine/schedule_importer.h"
#include "util/baseball_code_texts.h"
#include "util/file_operations.h"
#include "util/folder_utilities.h"
#include "util/log_file.h"

namespace default_schedule_impl
{
// Finds a schedule file by exact name or by prefix, imports it, and stores the file names used on
// the league. A search object first opens the folder, then runs either the normal search or the
// search for an alternative to the file in use. The names of loaded files wait in two fields of
// that object and reach the league only when the whole search succeeds. Those stored names matter
// next time: the normal search's result is compared with them, and the alternative search starts
// from them.
constexpr const char* LOG_TAG = "Schedule";
constexpr const char* SUFFIX = ".lsdl";

// Lives for one call and borrows the league. open_folder must succeed before either search, since
// the lookups use the folder it sets. first holds the file for the whole league or for sub-league
// 0, second the file for sub-league 1; second stays empty when one file serves the whole league.
class SEARCH
{
  public:
    explicit SEARCH(LEAGUE* league) : league(league) {}

    bool open_folder()
    {
        return folder.set_from_path("$MYCUSTDATA") && folder.enter("schedules", true);
    }

    void log(const std::string& text) const
    {
        const std::string line = "League = " + std::string(league->name.c_str()) + text;
        add_to_log_file(LOG_TAG, line.c_str());
    }
    std::string year_part() const { return " - " + std::to_string(league->start_date.get_year()); }

    // The first file of the folder whose name begins with the prefix (case ignored),
    // or the one after current; lower case, empty when none.
    std::string find_with_prefix(const std::string& prefix, const std::string& current = std::string()) const
    {
        KWEL_STRING wanted(prefix.c_str());
        KWEL_STRING after(current.c_str());
        return get_next_file_name(folder, wanted, KWEL_STRING(SUFFIX), after).c_str();
    }

    // The search answers names in lower case; the file on disk may have capitals.
    std::string listed_name(const std::string& lower) const
    {
        // Falls back to the name passed in when nothing matches. If the disk holds both Alpha.lsdl
        // and alpha.lsdl, the exact lower-case name wins and ends the loop; otherwise the last
        // match is kept.
        std::string result = lower;
        FOLDER_ENTRY* entries = nullptr;
        int32_t count = 0;
        folder.get_entry_list(false, false, false, &entries, &count, SUFFIX, FOLDER_MATCH_END_NO_CASE, 20, 20);
        for (int32_t i = 0; i < count; ++i)
        {
            std::string name = entries[i].name;
            std::string folded = name;
            for (char& c : folded)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (!entries[i].is_folder && folded == lower)
            {
                result = name;
                if (name == lower)
                    break;
            }
        }
        free_entry_list(&entries);
        return result;
    }

    bool load(const std::string& file, int16_t sub_league) const
    {
        if (file.empty())
            return false;
        // The name is tried as it stands first, so the folder is listed only when the file is not
        // found under that spelling.
        const std::string on_disk = does_file_exist(file.c_str(), folder) ? file : listed_name(file);
        SCHEDULE_IMPORTER importer(league->league_id, sub_league, folder, on_disk.c_str());
        return importer.import();
    }

    // A found (or built) name loaded for the whole league, logged either way.
    bool try_file(const std::string& file, bool with_sub_league)
    {
        const std::string scope = with_sub_league ? ", sub league = -1" : "";
        // A sub-league of -1 means the whole league. The names change only on success, and second
        // is cleared because one file now covers everything.
        if (load(file, -1))
        {
            first = file;
            second.clear();
            log(" - loaded schedule from " + file + scope);
            return true;
        }
        log(" - tried to load schedule from " + file + ", but failed" + scope);
        return false;
    }

    bool try_prefix(const std::string& prefix, bool with_sub_league)
    {
        // Only the first match is tried: if it fails to import, later files with the same prefix
        // are not looked at and the search moves on to its next option.
        const std::string found = find_with_prefix(prefix);
        if (found.empty())
        {
            log(" - found no schedule file with prefix = " + prefix);
            return false;
        }
        return try_file(found, with_sub_league);
    }

    bool try_exact(const std::string& file)
    {
        // The name must be complete here, year and suffix included, so a file for another year
        // cannot match.
        if (!does_file_exist(file.c_str(), folder))
        {
            log(" - found no schedule file with prefix = " + file);
            return false;
        }
        return try_file(file, false);
    }

    void log_two_schedules(const std::string& year) const
    {
        // Works out the flag for the log only; the caller goes on to load one file for the whole
        // league whatever it says.
        const bool two = league->sub_leagues.count > 1 && !league->rules_schedule_inter_league;
        log(year + (two ? " - use_two_schedules set to TRUE" : " - use_two_schedules set to FALSE"));
    }

    std::string name_and_level() const
    {
        // A league named Alpha with the level text ml gives Alpha_ml_c_, to which the search adds
        // a year and the suffix, or nothing when any year will do.
        return std::string(league->name.c_str()) + "_" + get_league_level_string(league->league_level, false).c_str() +
               "_c_";
    }

    static std::string escaped(const std::string& text)
    {
        KWEL_STRING name(text.c_str());
        escape_file_name(name);
        return name.c_str();
    }

    bool by_schedule_code()
    {
        const int32_t sub_leagues = league->sub_leagues.count;
        if (sub_leagues == 0)
            return false;
        const bool two_possible = sub_leagues > 1 && !league->rules_schedule_inter_league;
        for (int32_t attempt = 1; attempt <= sub_leagues; ++attempt)
        {
            log(" - 4th option");
            // With two sub-leagues and no inter-league play, attempt 1 looks for one file for each
            // sub-league, scopes 0 and 1, and attempt 2 for a single file with scope -1.
            const bool two = two_possible && attempt != 2;
            const std::string number = std::to_string(attempt);
            if (two)
                log(" - attempt " + number + ", use_two_schedules set to TRUE");
            else
            {
                if (attempt != 2)
                    log(" - use_two_schedules set to FALSE");
                log(" - attempt " + number + ", use_two_schedules set to FALSE");
            }
            // An attempt that loaded only one of two files leaves its name behind, so each attempt
            // starts with both empty.
            first.clear();
            second.clear();
            int32_t loaded = 0;
            const int32_t first_scope = two ? 0 : -1;
            const int32_t last_scope = two ? sub_leagues - 1 : -1;
            for (int32_t s = first_scope; s <= last_scope; ++s)
            {
                const std::string prefix = league->get_schedule_file_code(s).c_str();
                const std::string found = find_with_prefix(prefix);
                const std::string scope = ", sub league = " + std::to_string(s);
                if (found.empty())
                {
                    log(" - found no schedule file with prefix = " + prefix);
                    continue;
                }
                if (load(found, static_cast<int16_t>(s)))
                {
                    (s == 1 ? second : first) = found;
                    ++loaded;
                    log(" - loaded schedule from " + found + scope);
                }
                else
                    log(" - tried to load schedule from " + found + ", but failed" + scope);
            }
            // Both files are needed when the league is split: one of two is a failed attempt, and
            // the loop goes on to the next.
            if (loaded == (two ? 2 : 1))
                return true;
        }
        return false;
    }

    bool normal_search()
    {
        const std::string year = std::to_string(league->start_date.get_year());
        if (league->historical_league)
        {
            log(" - 1st option");
            log(" - use_two_schedules set to FALSE, since this is an historical league");
            // This takes the historical year, while the options below with a year take it from the
            // start date.
            if (try_prefix("major_league_ml_c_" + std::to_string(league->historical_year), true))
                return true;
            log(" - 2nd option");
            log(" - use_two_schedules set to FALSE, since this is an historical league");
            first.clear();
            second.clear();
            if (try_prefix(league->get_schedule_file_code(-1).c_str(), true))
                return true;
        }
        log(year_part() + " - 3rd option with year");
        log_two_schedules(year_part());
        if (try_exact(escaped(name_and_level() + year + SUFFIX)))
            return true;
        log(" - 3rd option without year");
        log_two_schedules("");
        if (try_prefix(escaped(name_and_level()), false))
            return true;
        if (league->league_level == 1)
        {
            log(year_part() + " - option league level = majors, with year");
            log_two_schedules(year_part());
            if (try_exact("major_league_ml_c_" + year + SUFFIX))
                return true;
        }
        return by_schedule_code();
    }

    bool alternative_search()
    {
        // Works only from a single file for the whole league; with no file or with two there is no
        // one name to move on from.
        if (league->schedule_file_1.length() == 0 || league->schedule_file_2.length() != 0)
            return false;
        const std::string current = league->schedule_file_1.c_str();
        KWEL_STRING lowered(current.c_str());
        const std::string prefix = LEAGUE::get_schedule_file_prefix(lowered).c_str();
        const std::string found = find_with_prefix(prefix, current);
        if (found == current)
        {
            log(" - called by alter_schedule(), found no alternative schedule file. Previously used file = " +
                current);
            return false;
        }
        log(" - called by alter_schedule(), found alternative schedule file " + found +
            ". Previously used file = " + current);
        // An empty name, when the lookup finds nothing, is refused by load and ends here too.
        if (!load(found, -1))
        {
            log(" - called by alter_schedule(), tried to load schedule from " + found +
                ", but failed. Previously used file = " + current);
            return false;
        }
        first = found;
        second.clear();
        log(" - called by alter_schedule(), loaded schedule from " + found + ". Previously used file = " + current);
        return true;
    }

    LEAGUE* league;
    FOLDER folder;
    std::string first;
    std::string second;
};
} // namespace default_schedule_impl

bool LEAGUE::load_default_schedule(bool alternative)
{
    using namespace default_schedule_impl;
    if (db == nullptr || db->world == nullptr)
        return false;
    SEARCH search(this);
    if (!search.open_folder())
        return false;
    if (!(alternative ? search.alternative_search() : search.normal_search()))
        return false;
    // The same file as last season would replay last season: shuffle the teams instead.
    if (!alternative && ((!search.first.empty() && search.first == schedule_file_1.c_str()) ||
                         (!search.second.empty() && search.second == schedule_file_2.c_str())))
    {
        // The comparison above goes slot by slot and must come before the stored names are
        // overwritten below, or every file would look like a repeat.
        alter_schedule(false);
        search.log(" - loaded same schedule file as prevoious season, had to call alter_schedule to mix teams");
    }
    schedule_file_1 = search.first.c_str();
    schedule_file_2 = search.second.c_str();
    // Runs last, once the games are final, including any shuffle of the teams.
    rebuild_season_events(this);
    return true;
}
