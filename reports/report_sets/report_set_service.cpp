#include "reports/report_sets/report_set_service.h"

#include <memory>

#include "model/database/database.h"
#include "model/database/database_file_listener.h"
#include "platform/kwel_string.h"
#include "reports/report_sets/live_site_folder.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_site_state.h"
#include "reports/report_sets/reports_set.h"
#include "util/app_config_hooks.h"
#include "util/season_almanac.h"

namespace report_set_service_impl
{
// "1" keeps the online league's report site current after every simulated day.
constexpr const char* DAILY_UPDATE_KEY = "report_site_daily_update";

class REPORT_SET_SERVICE final : public REPORT_SET_HOOKS
{
  public:
    bool load_report_set(const char* set_name) override
    {
        set = std::make_unique<REPORTS_SET>();
        if (set->load(set_name))
            return true;
        set.reset();
        return false;
    }

    bool create_reports(const char* progress_title) override
    {
        if (!set)
            return false;
        KWEL_STRING title(progress_title ? progress_title : "");
        return set->create_reports(title);
    }

    void free_report_set() override { set.reset(); }

    bool keeps_live_site() override
    {
        KWEL_STRING keep;
        return app_config_hooks().read_app_config_string(DAILY_UPDATE_KEY, keep) && keep.equals("1");
    }

    void update_site_after_day() override
    {
        if (!keeps_live_site())
        {
            withdraw_live_site();
            return;
        }
        REPORTS_SET online;
        KWEL_STRING title;
        // news/html is shown only while every page it holds names pages that are there.
        if (online.load(REPORTS_SET_ONLINE_LEAGUE) && online.update_reports(title))
            publish_live_site();
        else
            withdraw_live_site();
    }

  private:
    std::unique_ptr<REPORTS_SET> set;
};

// What the daily update keeps between two days goes beside the site with each save and
// comes back when the game opens: the first update after a reopening is then an update
// like any other day's, not a full run.
class REPORT_SITE_KEEPER final : public DATABASE_FILE_LISTENER
{
  public:
    void game_saved(DATABASE& database) override
    {
        if (&database == db)
            keep_report_site_state(REPORTS_SET_ONLINE_LEAGUE);
    }
    void game_opened(DATABASE& database) override
    {
        if (&database == db)
            restore_report_site_state(REPORTS_SET_ONLINE_LEAGUE);
    }
};

REPORT_SET_SERVICE service;
REPORT_SITE_KEEPER keeper;
} // namespace report_set_service_impl

void install_report_set_service(bool install)
{
    using namespace report_set_service_impl;
    if (install)
    {
        install_built_report_makers();
        install_report_set_hooks(&service);
        install_database_file_listener(&keeper);
        return;
    }
    install_report_set_hooks(nullptr);
    if (get_database_file_listener() == &keeper)
        install_database_file_listener(nullptr);
    service.free_report_set();
    reset_report_makers();
}
