#include "data_io/history/era_file_hooks.h"

#include "data_io/history/era_files.h"
#include "data_io/history/historical_era_line.h"
#include "data_io/history/historical_importer.h"
#include "data_io/history/ratings_recalculation.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/league_draft_pool_hook.h"
#include "season/engine/era_file_hooks.h"
#include "util/log_file.h"

namespace era_file_readers_impl
{
// The real debutants of a season for the league: as its draft pool (the year after its
// historical year, at their ages of the year before) or, to_clubs, signed by their real
// clubs at the start of the league's new historical year. The league's folder and its
// own rating choices stand for the import's options, which keep them afterwards.
bool import_debutants(LEAGUE& league, bool to_clubs)
{
    if (db == nullptr || db->world == nullptr)
        return false;
    HISTORICAL_IMPORT_OPTIONS& o = db->historical_import_options;
    o.source_folder.set_from_path(league.historical_import_path.c_str());
    o.start_year = league.historical_year + (to_clubs ? 0 : 1);
    o.potential_basis = 2;
    o.random_splits = 1;
    o.keep_season_statistics = 0;
    o.league_id = league.league_id;
    o.fielding_basis = league.rules_rookie_fielding_base;
    if (!to_clubs)
    {
        o.hitters_adjust_limit = 250;
        o.hitters_weaken_limit = 50;
        o.pitchers_adjust_limit = 30;
        o.pitchers_weaken_limit = 10;
        o.current_ratings_basis = league.rules_ratings_on_neutralized_stats ? 1 : 0;
    }
    std::string error;
    const int32_t made = run_historical_import(to_clubs ? HISTORICAL_IMPORT_ROOKIES : HISTORICAL_IMPORT_DRAFT_POOL, db,
                                               &error);
    if (made == 0)
        add_to_log_file("LEAGUE::create_draft_pool", error.c_str());
    return made != 0;
}

bool fill_pool(LEAGUE& league)
{
    return import_debutants(league, false);
}

class ERA_FILE_READERS final : public ERA_FILE_HOOKS
{
  public:
    void import_historical_creation_modifiers(LEAGUE& league, bool next_year) override
    {
        league.import_historical_creation_modifiers(next_year);
    }
    void import_historical_totals(LEAGUE& league) override { league.import_historical_totals(); }
    void adjust_total_modifiers(LEAGUE& league) override { league.adjust_total_modifiers(); }
    void import_ballparks(LEAGUE& league, int32_t year) override { league.import_ballparks(year); }
    void import_historical_financials(LEAGUE& league, bool with_attendance) override
    {
        league.import_historical_financials(with_attendance);
    }
    void import_historical_rookies(LEAGUE& league) override { import_debutants(league, true); }
    // The coming season follows the real one: its era line is computed from the
    // folder's rows of that season before the preseason's era step reads it.
    void apply_historical_season_changes(LEAGUE& league) override
    {
        if (league.rules_auto_expand)
            apply_historical_club_changes(database_of_league(&league), league);
        std::string note;
        import_season_era_line(database_of_league(&league), league.historical_import_path.c_str(),
                               league.historical_year + 1, &note);
        add_to_log_file("LEAGUE::apply_historical_season_changes", note.c_str());
    }
    // Before the coming season the players are rated on what they really did in it.
    void recalculate_ratings_from_stats(LEAGUE& league, bool at_turn) override
    {
        DATABASE* database = database_of_league(&league);
        if (!league.rules_recalc_ratings || database == nullptr)
            return;
        if (!::recalculate_ratings_from_stats(database, league,
                                             at_turn ? RECALCULATION_OCCASION::turn : RECALCULATION_OCCASION::creation))
            add_to_log_file("LEAGUE::recalculate_ratings_from_stats",
                            "no real statistics of the coming season: the ratings are left as they are");
    }
};
} // namespace era_file_readers_impl

void install_era_file_readers(bool on)
{
    static era_file_readers_impl::ERA_FILE_READERS readers;
    install_era_file_hooks(on ? &readers : nullptr);
    register_imported_era_lines(on);
    install_league_historical_pool_hook(on ? era_file_readers_impl::fill_pool : nullptr);
}
