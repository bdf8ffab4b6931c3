#include "model/database/database.h"
#include "model/database/database_side_files.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "model/database/player_pool_stamp.h"
#include "model/people/coach.h"
#include "model/players/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/database/injury.h"
#include "model/world/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_recipient.h"
#include "model/database/off_field_injury.h"
#include "model/world/park.h"
#include "model/database/person_ethnicity.h"
#include "model/people/person_face.h"
#include "model/database/person_name.h"
#include "model/players/player.h"
#include "model/people/scouting_report.h"
#include "model/database/scouting_set.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/database/weather.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "util/kept_game_file.h"
#include "util/safe_file_name.h"

DATABASE* db = nullptr;
DATABASE* db_new = nullptr;

namespace database_container_impl
{
bool save_nothing(DATABASE*, int32_t)
{
    return false;
}
DATABASE_SAVE_HOOK save_hook = save_nothing;

// Deletes every item of an owned array as its class and frees the storage.
template <typename T> void delete_all_items(PTRARRAY& array)
{
    for (int32_t i = 0; i < array.count; ++i)
        delete static_cast<T*>(array.items[i]);
    array.free_all();
}
} // namespace database_container_impl

DATABASE_SAVE_HOOK install_database_save_hook(DATABASE_SAVE_HOOK hook)
{
    DATABASE_SAVE_HOOK before = database_container_impl::save_hook;
    database_container_impl::save_hook = hook != nullptr ? hook : database_container_impl::save_nothing;
    return before;
}

void reset_databases()
{
    // Tests must not write a game while tearing down.
    if (db != nullptr)
        db->game_loaded = 0;
    if (db_new != nullptr)
        db_new->game_loaded = 0;
    delete db_new;
    db_new = nullptr;
    delete db;
    db = nullptr;
}

namespace database_serial_impl
{
std::atomic<uint64_t> next_serial{1};
} // namespace database_serial_impl

DATABASE::DATABASE(const char* name)
    : game_name(name), instance_serial(database_serial_impl::next_serial.fetch_add(1))
{
    for (PTRARRAY& list : last_names_by_language)
        list.grow_step = 1000;
    for (PTRARRAY& list : first_names_by_language)
        list.grow_step = 1000;
    // The custom data's stats folder wins over the shipped one.
    if (!stats_folder.set_from_path("$MYCUSTDATA") || !stats_folder.enter("stats"))
    {
        if (stats_folder.set_from_path("$MYBASEDATA"))
            stats_folder.enter("stats");
    }
}

DATABASE::~DATABASE()
{
    free_almanac_list();
    if (game_loaded)
        database_container_impl::save_hook(this, 1);
    close_database();
    for (int32_t i = -1; i < 24; ++i)
    {
        FOLDER** slot = i < 0 ? &game_folder : get_sub_folder_slot(i);
        delete *slot;
        *slot = nullptr;
    }
}

bool DATABASE::get_from_data_device(DATA_DEVICE*)
{
    return false;
}

bool DATABASE::put_to_data_device(DATA_DEVICE*)
{
    return false;
}

FOLDER** DATABASE::get_sub_folder_slot(int32_t index)
{
    FOLDER** slots[24] = {&news_folder,         &html_images_folder,    &html_scripts_folder,
                          &photos_folder,       &html_folder,           &html_players_folder,
                          &html_leagues_folder, &html_box_scores_folder, &replays_folder,
                          &html_teams_folder,   &html_coaches_folder,   &html_reports_folder,
                          &html_temp_folder,    &html_history_folder,   &html_game_logs_folder,
                          &txt_teams_folder,    &txt_players_folder,    &txt_leagues_folder,
                          &import_export_folder, &messages_folder,      &temp_folder,
                          &ballcaps_folder,     &jerseys_folder,        &settings_folder};
    return slots[index];
}

void DATABASE::close_database()
{
    forget_database_side_files(this);
    // The kept files' folders of this game are held open: a closed game's folder may be
    // removed or moved, and its handle would keep it.
    forget_kept_folders();
    // Faces are freed through faces; nobody may keep pointing at them.
    for (int32_t i = 0; i < players.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(players.items[i]))
            player->face = nullptr;
    for (int32_t i = 0; i < coaches.count; ++i)
        if (COACH* coach = static_cast<COACH*>(coaches.items[i]))
            coach->face = nullptr;
    free_faces();
    free_players();
    free_teams();
    free_coaches();
    free_human_managers();
    free_contract_offers();
    free_trades();
    clear_name_pool();
    free_ethnicities();
    free_parks();
    free_weather();
    free_injuries();
    free_scouting_sets();
    free_messages();
    database_persistence_hooks().free_page_links(this);
    delete world;
    world = nullptr;
    close_data_file(retired_file);
    game_loaded = 0;
    clear_league_cache();
    free_off_field_injuries();
    invalidate_free_slot_hints();
}

void DATABASE::clear_league_cache()
{
    for (LEAGUE*& entry : league_cache)
        entry = nullptr;
}

void DATABASE::rebuild_active_players()
{
    invalidate_free_slot_hints();
    active_players.free_all();
    for (int32_t i = 0; i < players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(players.items[i]);
        if (player != nullptr && !player->retired && !player->is_deleted())
            active_players.add(player);
        else if (player != nullptr && player->retired && player->records_loaded && player->retired_record_offset > 0)
            note_retired_records_read(player);
    }
}

namespace database_relist_impl
{
// The slots of the players a day's relisting found neither retired nor deleted. The list
// of players keeps every man who ever played, and by a tenth year most are retired, each
// a record of his own that the walk had to read to pass him over, every day. A man comes
// into the active list only by joining the game (counted by add_player, also into a
// deleted man's slot) or with a load (which frees the players first); retiring and
// deletion never end. So the slots found on one day hold every active player of the next
// while the game, its count of additions, its list's slots and their count are the same:
// each day reads only those slots, in their order, and forgets the men gone since.
struct KEPT_ACTIVE_SLOTS
{
    PLAYER_POOL_STAMP stamp;
    std::vector<int32_t> slots;
};

KEPT_ACTIVE_SLOTS& kept_active_slots()
{
    static KEPT_ACTIVE_SLOTS kept;
    return kept;
}

void forget_kept_active_slots()
{
    kept_active_slots() = KEPT_ACTIVE_SLOTS();
}

bool is_active(const PLAYER* player)
{
    return player != nullptr && !player->retired && !player->is_deleted();
}
} // namespace database_relist_impl

void DATABASE::relist_active_players()
{
    using namespace database_relist_impl;
    KEPT_ACTIVE_SLOTS& kept = kept_active_slots();
    if (kept.stamp.matches(this, players))
    {
        active_players.clear();
        size_t still = 0;
        for (const int32_t slot : kept.slots)
            if (PLAYER* player = static_cast<PLAYER*>(players.items[slot]); is_active(player))
            {
                active_players.add(player);
                kept.slots[still++] = slot;
            }
        kept.slots.resize(still);
        return;
    }
    // Men joined since the slots were kept (a day of draft picks and new free agents):
    // each came through add_player or a return from retirement, which put him into the
    // active list as well, so the kept slots and the slots of the men on the list hold
    // every active player, and a slot past the kept count holds one only if he is new.
    // Only when a man of the list is not where his id says is every player walked.
    if (kept.stamp.game == this && kept.stamp.serial == instance_serial && kept.stamp.slot_count <= players.count)
    {
        // The slots are marked, not gathered and sorted: the kept ones and the list's
        // name nearly the same men, and a walk over one byte a slot puts them in slot
        // order without the sort's comparisons.
        std::vector<uint8_t> marked(static_cast<size_t>(players.count), 0);
        for (const int32_t slot : kept.slots)
            marked[static_cast<size_t>(slot)] = 1;
        bool placed = true;
        for (int32_t i = 0; i < active_players.count && placed; ++i)
        {
            const PLAYER* player = static_cast<const PLAYER*>(active_players.items[i]);
            const int32_t slot = player != nullptr ? player->id - 1 : -1;
            placed = slot >= 0 && slot < players.count && players.items[slot] == player;
            if (placed)
                marked[static_cast<size_t>(slot)] = 1;
        }
        if (placed)
        {
            for (int32_t slot = kept.stamp.slot_count; slot < players.count; ++slot)
                marked[static_cast<size_t>(slot)] = 1;
            active_players.clear();
            kept.slots.clear();
            for (int32_t slot = 0; slot < players.count; ++slot)
                if (marked[static_cast<size_t>(slot)] != 0)
                    if (PLAYER* player = static_cast<PLAYER*>(players.items[slot]); is_active(player))
                    {
                        active_players.add(player);
                        kept.slots.push_back(slot);
                    }
            kept.stamp.take(this, players);
            return;
        }
    }
    active_players.clear();
    ++relistings_of_every_player;
    kept.stamp.take(this, players);
    kept.slots.clear();
    for (int32_t i = 0; i < players.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(players.items[i]); is_active(player))
        {
            active_players.add(player);
            kept.slots.push_back(i);
        }
}

void DATABASE::note_retired_records_read(const PLAYER* player)
{
    if (player != nullptr && player->id > 0)
        retired_records_read.push_back(player->id);
}

std::vector<int32_t> DATABASE::take_retired_records_read()
{
    std::vector<int32_t> taken;
    taken.swap(retired_records_read);
    return taken;
}

void DATABASE::forget_cached_best_positions()
{
    for (int32_t i = 0; i < players.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(players.items[i]); player != nullptr)
            player->cached_main_position = 0;
}

void DATABASE::refill_waiver_wires()
{
    if (world == nullptr)
        return;
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (auto* league = static_cast<LEAGUE*>(world->leagues.items[i]); league != nullptr && !league->deleted)
            league->get_waiver_wire_players(&league->waiver_wire);
}

void DATABASE::forget_last_active_rosters()
{
    for (int32_t i = 0; i < teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(teams.items[i]))
            std::fill(std::begin(team->last_active_roster), std::end(team->last_active_roster), 0);
}

void DATABASE::remove_active_player(PLAYER* player)
{
    for (int32_t i = active_players.count - 1; i >= 0; --i)
    {
        if (active_players.items[i] == player)
        {
            active_players.remove_at(i);
            return;
        }
    }
}

void DATABASE::return_player_from_retirement(PLAYER* player)
{
    if (player == nullptr)
        return;
    player->retired = 0;
    ++player_additions;
    for (int32_t i = 0; i < active_players.count; ++i)
        if (active_players.items[i] == player)
            return;
    active_players.add(player);
}

void DATABASE::free_players()
{
    // The players to come may fill the same slots as many: none is known active.
    database_relist_impl::forget_kept_active_slots();
    database_container_impl::delete_all_items<PLAYER>(players);
    active_players.free_all();
    retired_records_read.clear();
    invalidate_free_slot_hints();
    // Lists elsewhere that borrow players must not outlive them.
    if (world != nullptr)
    {
        world->coach_candidates.free_all();
        for (int32_t i = 0; i < world->leagues.count; ++i)
            if (LEAGUE* league = static_cast<LEAGUE*>(world->leagues.items[i]))
            {
                league->waiver_wire.free_all();
                league->free_agents.free_all();
            }
    }
}

void DATABASE::free_teams()
{
    database_container_impl::delete_all_items<TEAM>(teams);
}

void DATABASE::free_coaches()
{
    // Lists of coaches kept elsewhere name none of the coaches to come.
    ++coach_additions;
    database_container_impl::delete_all_items<COACH>(coaches);
    if (world != nullptr)
        for (int32_t i = 0; i < world->leagues.count; ++i)
            if (LEAGUE* league = static_cast<LEAGUE*>(world->leagues.items[i]))
                league->free_agent_coaches.free_all();
}

void DATABASE::free_faces()
{
    for (int32_t i = 0; i < players.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(players.items[i]))
            player->face = nullptr;
    for (int32_t i = 0; i < coaches.count; ++i)
        if (COACH* coach = static_cast<COACH*>(coaches.items[i]))
            coach->face = nullptr;
    for (int32_t i = 0; i < human_managers.count; ++i)
        if (HUMAN_MANAGER* manager = static_cast<HUMAN_MANAGER*>(human_managers.items[i]))
            manager->face = nullptr;
    database_container_impl::delete_all_items<PERSON_FACE>(faces);
}

void DATABASE::free_human_managers()
{
    // The selected manager stays unless he is one of the managers freed here: the
    // pointer must never outlive the manager it names.
    for (int32_t i = 0; selected_manager != nullptr && i < human_managers.count; ++i)
        if (human_managers.items[i] == selected_manager)
            selected_manager = nullptr;
    database_container_impl::delete_all_items<HUMAN_MANAGER>(human_managers);
    current_manager = nullptr;
}

void DATABASE::free_parks()
{
    database_container_impl::delete_all_items<PARK>(parks);
}

void DATABASE::free_messages()
{
    database_container_impl::delete_all_items<MAIL_MESSAGE>(messages);
    database_container_impl::delete_all_items<MESSAGE_RECIPIENT>(message_recipients);
    free_message_slots.invalidate();
    free_recipient_slots.invalidate();
}

void DATABASE::free_scouting_sets()
{
    // The set's destructor frees its reports.
    database_container_impl::delete_all_items<SCOUTING_SET>(scouting_sets);
}

void DATABASE::free_contract_offers()
{
    // Players keep borrowed pointers to their offers.
    for (int32_t i = 0; i < players.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(players.items[i]))
            player->contract_offers.free_all();
    database_container_impl::delete_all_items<CONTRACT_OFFER>(contract_offers);
    contract_offers_settled.clear();
    contract_offers_unanswered.clear();
    contract_offer_slots_by_club.clear();
    contract_offer_counted_slots_by_club.clear();
}

void DATABASE::free_trades()
{
    database_container_impl::delete_all_items<TRADE>(trades);
}

void DATABASE::free_ethnicities()
{
    database_container_impl::delete_all_items<PERSON_ETHNICITY>(ethnicities);
}

void DATABASE::free_injuries()
{
    database_container_impl::delete_all_items<INJURY>(injuries);
}

void DATABASE::free_off_field_injuries()
{
    database_container_impl::delete_all_items<OFF_FIELD_INJURY>(off_field_injuries);
}

void DATABASE::free_weather()
{
    database_container_impl::delete_all_items<WEATHER>(weather);
}

void DATABASE::free_almanac_list()
{
    database_container_impl::delete_all_items<KWEL_STRING>(almanac_files);
}

void DATABASE::clear_name_pool()
{
    // Persons point at pool entries; they must not keep dangling ones.
    PTRARRAY* person_lists[3] = {&players, &coaches, &human_managers};
    for (PTRARRAY* list : person_lists)
        for (int32_t i = 0; i < list->count; ++i)
            if (PERSON* person = static_cast<PERSON*>(list->items[i]))
            {
                person->first_name = nullptr;
                person->last_name = nullptr;
                person->nick_name = nullptr;
            }
    for (PTRARRAY& list : last_names_by_language)
        list.free_all();
    for (PTRARRAY& list : first_names_by_language)
        list.free_all();
    database_container_impl::delete_all_items<PERSON_NAME>(names);
    for (int32_t i = 0; i < DATABASE_NAME_LANGUAGES; ++i)
    {
        last_name_weights[i] = 0;
        first_name_weights[i] = 0;
    }
    // The placeholder names are looked up again in the new pool.
    default_first_name_id = -1;
    default_last_name_id = -1;
}

KWEL_STRING DATABASE::make_game_folder_name(const char* title)
{
    KWEL_STRING name = make_safe_file_name(title);
    name.append(".lg");
    return name;
}

void DATABASE::set_game_title(const char* title)
{
    std::memset(game_title, 0, sizeof(game_title));
    if (title != nullptr)
        std::strncpy(game_title, title, DATABASE_MAX_TITLE_LENGTH);
    game_name = make_game_folder_name(game_title);
}
