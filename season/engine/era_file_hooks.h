#pragma once
// The era files tune a league to a real season at fixed points of its year. Reading
// them belongs to the historical import, a layer above the season engine, so the
// engine reaches the readers through these hooks. The application installs the real
// readers at start-up; until then (and in tests that install nothing) no file is read
// and every league keeps its values.
#include <cstdint>

class LEAGUE;

class ERA_FILE_HOOKS
{
  public:
    virtual ~ERA_FILE_HOOKS() = default;
    // The ten creation modifiers of the league's year, or of the year after.
    virtual void import_historical_creation_modifiers(LEAGUE& league, bool next_year);
    // The reference totals and rate of the league's year.
    virtual void import_historical_totals(LEAGUE& league);
    // The totals modifiers moved towards the league's year, copied to its minor leagues.
    virtual void adjust_total_modifiers(LEAGUE& league);
    // The parks of the league's franchises in the given year.
    virtual void import_ballparks(LEAGUE& league, int32_t year);
    // The money rules of the league's year; the average attendance only with the flag.
    virtual void import_historical_financials(LEAGUE& league, bool with_attendance);
    // The real rookies of the league's historical year become its draft pool.
    virtual void import_historical_rookies(LEAGUE& league);
    // A league that follows real history (when it is set to expand with it) takes the
    // next season's real changes (new clubs, moves); it may stop being historical.
    virtual void apply_historical_season_changes(LEAGUE& league);
    // The players' ratings rebuilt from the real statistics of the coming season, when
    // the league is set to recalculate them: at_turn for the rebuild at the end of a
    // season played, whose era step then moves the modifiers; false before the first.
    virtual void recalculate_ratings_from_stats(LEAGUE& league, bool at_turn);
};

// Null puts the do-nothing readers back.
void install_era_file_hooks(ERA_FILE_HOOKS* hooks);
// Tests call this after installing a fake.
void reset_era_file_hooks();
// Never null.
ERA_FILE_HOOKS& era_file_hooks();
