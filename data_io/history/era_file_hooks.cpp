#include "data_io/history/era_file_hooks.h"

#include "data_io/history/historical_era_line.h"
#include "model/world/league.h"
#include "season/engine/era_file_hooks.h"

namespace era_file_readers_impl
{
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
};
} // namespace era_file_readers_impl

void install_era_file_readers(bool on)
{
    static era_file_readers_impl::ERA_FILE_READERS readers;
    install_era_file_hooks(on ? &readers : nullptr);
    register_imported_era_lines(on);
}
