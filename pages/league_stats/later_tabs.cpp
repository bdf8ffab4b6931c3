// The statistics tabs whose boards and tables are not drawn yet: each takes the league
// as every builder does and leaves the centre empty.
#include "pages/league_stats/league_stats_page.h"

namespace later_tabs_impl
{
constexpr const char* INVALID_LEAGUE = "LEAGUE_STANDINGS_PAGE::create_page - invalid league ID";
}

void LEAGUE_STATS_PAGE::create_hot_cold_tab()
{
    take_league(later_tabs_impl::INVALID_LEAGUE);
}
