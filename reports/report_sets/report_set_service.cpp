#include "reports/report_sets/report_set_service.h"

#include <memory>

#include "platform/kwel_string.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/reports_set.h"
#include "util/season_almanac.h"

namespace report_set_service_impl
{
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

  private:
    std::unique_ptr<REPORTS_SET> set;
};

REPORT_SET_SERVICE service;
} // namespace report_set_service_impl

void install_report_set_service(bool install)
{
    using namespace report_set_service_impl;
    if (install)
    {
        install_built_report_makers();
        install_report_set_hooks(&service);
        return;
    }
    install_report_set_hooks(nullptr);
    service.free_report_set();
    reset_report_makers();
}
