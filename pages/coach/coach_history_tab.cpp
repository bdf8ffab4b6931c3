// The coach page's third tab: the managerial history table of the shown coach.
#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "pages/manager/managerial_history_table.h"

void COACH_PAGE::create_history_tab()
{
    COACH* coach = get_coach();
    if (coach == nullptr || frame == nullptr)
        return;
    MANAGERIAL_HISTORY_OPTIONS options;
    options.coach_form = true;
    // A coach's season closes only when the year turns.
    options.current_year = db->world != nullptr ? db->world->date.get_year() : 0;
    COACH_HISTORY_TOTALS totals;
    coach->sum_history_record(&totals, 0);
    options.total_wins = totals.w;
    options.total_losses = totals.l;
    options.total_pct = totals.pct;
    const auto rows = compose_managerial_history(coach->history, options);
    history_grid = build_managerial_history_grid(rows, true, frame->get_centre_width(),
                                                 frame->get_centre_height());
    frame->add_object(history_grid, true);
}
