// The start of a league's expansion draft: its two calendar events and the draft armed.
#include "model/database/database.h"
#include "model/trades/draft.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "platform/translation.h"
#include "util/txt_file_cache.h"

namespace league_expansion_draft_impl
{
constexpr int16_t EXPANSION_ROUNDS = 35;
constexpr int32_t EXPANSION = 2;
} // namespace league_expansion_draft_impl

void LEAGUE::start_expansion_draft()
{
    using namespace league_expansion_draft_impl;
    if (db == nullptr || db->world == nullptr)
        return;
    WORLD& world = *db->world;
    // A second start replaces the first pair of events.
    world.delete_events(LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS, league_id);
    world.delete_events(LEAGUE_EVENT_EXPANSION_DRAFT, league_id);
    CALENDAR_DATE day = world.date;
    day.add_days(1);
    world.add_event(day, LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS, league_id,
                    translate("Expansion Draft Protection Lists must be submitted"));
    day.add_days(1);
    world.add_event(day, LEAGUE_EVENT_EXPANSION_DRAFT, league_id, translate("Expansion Draft"));
    next_draft_type = EXPANSION;
    expansion_draft.league_id = league_id;
    expansion_draft.type = EXPANSION;
    expansion_draft.rounds = EXPANSION_ROUNDS;
    expansion_draft.current_round = 1;
    expansion_draft.current_pick = 1;
    expansion_draft.started = 0;
    expansion_draft.finished = 0;
    expansion_draft.set_up_order();
    // The draft's log starts empty.
    add_line_to_txt_file(TXT_FILE_LEAGUE_DRAFT_LOG, league_id, 0);
}
