// Team files of online leagues: a manager's copy of the game writes one organisation's
// decisions of the day into "team_<id>.vorn", and the commissioner's master copy reads
// them back into the same organisation.
//
// The file comes from another machine, so its reader trusts nothing in it: the whole
// file is read once into memory, a check pass reads every record into scratch objects
// and refuses anything of another organisation, and only then does the apply pass read
// the same bytes into the real objects. What the apply pass changes in flight (the
// teams' bodies, the players', staff members' and manager's blocks) is kept beforehand
// and put back should that pass stop; everything else it only gathers and changes once
// the last record has been read, so an import is whole or nothing.
//
// Refusals of records that name what the club does not own take the codes 190 to 197:
// 190 an affiliate, 191 a player, 192 a staff member or staff slot, 193 a contract or
// coach contract offer, 194 a scouting report, 195 a waiver claim, 196 a roster,
// lineup, chart or pitching-staff slot, 197 a draft list entry.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <sodium.h>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/draft_list.h"
#include "model/teams/team.h"
#include "model/teams/team_keys.h"
#include "model/teams/team_file_parts.h"
#include "model/teams/team_files.h"
#include "model/teams/team_news_hooks.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "platform/message.h"
#include "util/date_texts.h"
#include "util/file_operations.h"
#include "util/txt_file_cache.h"

namespace team_files_impl
{
using namespace team_file_parts;

constexpr int32_t TEAM_FILE_FORMAT_VERSION = 50;
// Fixed bytes of the smallest record of each list, to bound a count by the bytes left.
constexpr int32_t MIN_PLAYER_ENTRY_BYTES = 4 + 1;
constexpr int32_t MIN_OFFER_BYTES = CONTRACT_OFFER_STORED_SIZE;
constexpr int32_t MIN_COACH_OFFER_BYTES = COACH_CONTRACT_STORED_SIZE;
constexpr int32_t MIN_REPORT_BYTES = 116;
constexpr int32_t DRAFT_LIST_BYTES = 13;

TEAM_FILE_OPENER file_opener = nullptr;
TEAM_FILE_ITEM_OBSERVER item_observer = nullptr;

DATA_FILE* open_team_file_plain(const FOLDER& folder, const char* name)
{
    return folder.open_data_file(name, DATA_FILE_CREATE, DATA_FILE_MARKER);
}

// Only the day counts: a file of any hour of the game day is today's.
bool is_same_day(const CALENDAR_DATE& a, const CALENDAR_DATE& b)
{
    return a.get_day() == b.get_day() && a.get_month() == b.get_month() && a.get_year() == b.get_year();
}

void note_item(int32_t item, const DATA_DEVICE& device)
{
    if (item_observer != nullptr)
        item_observer(item, device.get_position());
}

// The players a body's slots name, gathered to check against the accepted players.
void collect_player_slots(const TEAM& t, std::vector<int32_t>& ids)
{
    for (const auto& chart : t.depth_charts)
        for (const TEAM_DEPTH_CHART_ENTRY& e : chart)
            for (int32_t id : {e.starter, e.utility1.player_id, e.utility2.player_id, e.defensive_sub.player_id,
                               e.spare.player_id})
                ids.push_back(id);
    for (const auto& lineup : t.lineups)
        for (const TEAM_LINEUP_SPOT& s : lineup)
            ids.push_back(s.player_id);
    for (const auto& lineup : t.seven_day_lineups)
        for (const TEAM_LINEUP_SPOT& s : lineup)
            ids.push_back(s.player_id);
    const TEAM_PITCHING_STAFF& p = t.pitching_staff;
    ids.insert(ids.end(), std::begin(p.rotation), std::end(p.rotation));
    ids.insert(ids.end(), std::begin(p.spot_starters), std::end(p.spot_starters));
    ids.insert(ids.end(), std::begin(p.mop_up), std::end(p.mop_up));
    ids.insert(ids.end(), std::begin(p.middle_relief), std::end(p.middle_relief));
    ids.insert(ids.end(), std::begin(p.setup), std::end(p.setup));
    ids.insert(ids.end(), std::begin(p.closers), std::end(p.closers));
    for (const int32_t* group : {t.active_roster, t.forty_man_roster, t.disabled_list, t.roster})
        ids.insert(ids.end(), group, group + TEAM_ROSTER_SIZE);
    ids.insert(ids.end(), std::begin(t.seven_day_starters), std::end(t.seven_day_starters));
}

// A count read from the file, bounded by the bytes left for records of at least that size.
bool read_team_file_count(DATA_DEVICE* d, int32_t min_record_bytes, int32_t most, int32_t* count)
{
    if (!d->read_long(count))
        return false;
    if (*count < 0 || *count > most)
        return false;
    return static_cast<int64_t>(*count) * min_record_bytes <= d->get_bytes_left();
}

// The two leading links of a person block (team, then organisation after the last team).
bool peek_block_links(const MESSAGE& buffer, int32_t* team_id, int32_t* organization_id)
{
    const int32_t at = buffer.get_position();
    if (at < 0 || at + 12 > buffer.get_size())
        return false;
    MESSAGE view;
    view.set_swap(buffer.get_swap());
    view.write(buffer.get_data() + at, 12);
    view.set_position(0, false);
    int32_t last_team = 0;
    return view.read_long(team_id) && view.read_long(&last_team) && view.read_long(organization_id);
}

// A player no club holds, whom any club may sign.
bool is_unsigned_free_agent(const PLAYER& player)
{
    return player.free_agent != 0 && player.team_id == 0 && player.organization_id == 0 && !player.retired &&
           !player.is_deleted();
}

// The state of one import: the club, the file's bytes, what the club owned before it,
// and what the apply pass gathers to change once everything has been read.
struct IMPORT_RUN
{
    // Where the own body's reserved bytes (the signature) begin, counted from the end.
    int64_t signature_from_end = -1;
    TEAM* club = nullptr;
    TEAM* top = nullptr;
    MESSAGE* buffer = nullptr;
    std::unordered_set<int32_t> before_players;
    std::unordered_set<int32_t> before_staff;
    std::vector<int32_t> before_player_order;
    std::vector<int32_t> before_staff_order;
    std::unordered_set<int32_t> file_players;
    std::unordered_set<int32_t> file_staff;
    std::vector<int32_t> body_player_slots;
    std::vector<int32_t> body_team_file_staff_slots;
    std::vector<std::pair<TEAM*, int32_t>> body_owners; // team whose slots were checked, and its staff count
    int32_t records = 0;

    // Gathered by the apply pass.
    std::vector<std::unique_ptr<CONTRACT_OFFER>> offers;
    std::vector<std::unique_ptr<COACH_CONTRACT>> coach_offers;
    std::vector<std::unique_ptr<SCOUTING_REPORT>> reports;
    std::vector<int32_t> claims;
    std::vector<std::unique_ptr<DRAFT_LIST>> draft_lists;
    std::vector<std::pair<PLAYER*, int32_t>> dropped_claims; // player, team whose claim he lost

    bool is_club_team(int32_t id) const { return is_team_file_org_team(top, id); }
    bool owns_player_block(int32_t team_id, int32_t organization_id) const
    {
        return (team_id == 0 || is_club_team(team_id)) && (organization_id == 0 || is_club_team(organization_id));
    }
};

// What the apply pass changes as it reads: the bodies of the organisation's teams and
// the blocks of its players, staff and manager, in their own team-file forms.
struct KEPT_FORMS
{
    std::vector<std::pair<TEAM*, std::unique_ptr<MESSAGE>>> bodies;
    std::vector<std::pair<PLAYER*, std::unique_ptr<MESSAGE>>> players;
    std::vector<std::pair<COACH*, std::unique_ptr<MESSAGE>>> coaches;
    std::unique_ptr<MESSAGE> manager;
    int32_t manager_id = 0;

    void keep(IMPORT_RUN& run)
    {
        std::vector<TEAM*> teams{run.club};
        for (int32_t id : run.club->affiliates)
            if (TEAM* t = id > 0 && db != nullptr ? db->get_team(id) : nullptr)
                teams.push_back(t);
        for (TEAM* t : teams)
        {
            auto form = std::make_unique<MESSAGE>();
            t->put_team_file_body(form.get());
            bodies.emplace_back(t, std::move(form));
        }
        for (int32_t id : run.before_player_order)
            if (PLAYER* p = db->get_player(id))
            {
                auto form = std::make_unique<MESSAGE>();
                p->put_to_team_file(form.get());
                players.emplace_back(p, std::move(form));
            }
        for (int32_t id : run.before_staff_order)
            if (COACH* c = db->get_coach(id))
            {
                auto form = std::make_unique<MESSAGE>();
                c->write_team_file_record(form.get());
                coaches.emplace_back(c, std::move(form));
            }
        if (HUMAN_MANAGER* m = run.club->human_id > 0 ? db->get_human_manager(run.club->human_id) : nullptr)
        {
            manager = std::make_unique<MESSAGE>();
            m->write_team_file_form(manager.get());
            manager_id = run.club->human_id;
        }
    }

    void put_back(IMPORT_RUN& run)
    {
        for (auto& [t, form] : bodies)
        {
            form->set_position(0, false);
            t->get_team_file_body(form.get());
        }
        for (auto& [p, form] : players)
        {
            form->set_position(0, false);
            p->get_from_team_file(form.get(), run.club);
        }
        for (auto& [c, form] : coaches)
        {
            form->set_position(0, false);
            c->read_team_file_record(form.get(), run.club);
        }
        if (manager != nullptr)
        {
            manager->set_position(0, false);
            HUMAN_MANAGER::read_team_file_form(manager.get(), manager_id, run.club);
        }
    }
};

// --- one pass over the buffer ---

uint16_t run_pass(IMPORT_RUN& run, bool apply, TEAM* scratch_team)
{
    MESSAGE& in = *run.buffer;
    in.set_position(0, false);
    TEAM& club = *run.club;
    run.records = 0;

    // Header.
    int32_t version = 0;
    if (!in.read_long(&version) || version != TEAM_FILE_FORMAT_VERSION)
        return 5;
    CALENDAR_DATE date;
    const CALENDAR_DATE& today = db->world->date;
    if (!date.get_from_data_device(&in) || !is_same_day(date, today))
        return 2;
    int16_t games = 0;
    if (!in.read_short(&games) || games != club.record.g)
        return 3;
    int32_t team_id = 0;
    if (!in.read_long(&team_id) || team_id != club.team_id)
        return 4;

    // The club's own body.
    if (!apply)
    {
        if (!scratch_team->get_team_file_body(&in))
            return 100;
        run.signature_from_end = static_cast<int64_t>(in.get_size()) -
                                 (static_cast<int64_t>(in.get_position()) - TEAM_FILE_BODY_RESERVED_BYTES);
        collect_player_slots(*scratch_team, run.body_player_slots);
        for (int32_t i = 0; i < STAFF_SLOTS; ++i)
            if (i != OWNER_SLOT)
                run.body_team_file_staff_slots.push_back(*team_file_staff_slot(*scratch_team, i));
        if (*team_file_staff_slot(*scratch_team, OWNER_SLOT) != club.owner)
            return 192;
    }
    else
        club.get_team_file_body(&in);
    ++run.records;

    // Affiliates.
    int32_t count = 0;
    if (!read_team_file_count(&in, 4, TEAM_MAX_AFFILIATES, &count))
        return 110;
    for (int32_t i = 0; i < count; ++i)
    {
        int32_t id = 0;
        if (!in.read_long(&id))
            return apply ? 112 : 111;
        TEAM* affiliate = id > 0 ? db->get_team(id) : nullptr;
        if (affiliate == nullptr)
            return apply ? 112 : 110;
        if (!apply)
        {
            bool own = false;
            for (int32_t slot : club.affiliates)
                own = own || (slot > 0 && slot == id);
            if (!own || affiliate->deleted)
                return 190;
            if (!scratch_team->get_team_file_body(&in))
                return 111;
            collect_player_slots(*scratch_team, run.body_player_slots);
            for (int32_t k = 0; k < STAFF_SLOTS; ++k)
                if (k != OWNER_SLOT)
                    run.body_team_file_staff_slots.push_back(*team_file_staff_slot(*scratch_team, k));
            if (*team_file_staff_slot(*scratch_team, OWNER_SLOT) != affiliate->owner)
                return 192;
        }
        else if (!affiliate->get_team_file_body(&in))
            return 112;
        ++run.records;
    }

    // Players.
    if (!read_team_file_count(&in, MIN_PLAYER_ENTRY_BYTES, TEAM_ROSTER_SIZE * (TEAM_MAX_AFFILIATES + 1), &count))
        return 120;
    for (int32_t i = 0; i < count; ++i)
    {
        int32_t id = 0;
        if (!in.read_long(&id))
            return apply ? 122 : 121;
        PLAYER* player = id > 0 ? db->get_player(id) : nullptr;
        if (player == nullptr)
            return apply ? 122 : 120;
        if (!apply)
        {
            int32_t block_team = 0;
            int32_t block_organization = 0;
            if (!peek_block_links(in, &block_team, &block_organization))
                return 121;
            if (!run.owns_player_block(block_team, block_organization))
                return 191;
            // Besides his own players the manager may have signed a free agent today.
            const bool signed_today = run.before_players.count(id) == 0;
            if (signed_today && (!is_unsigned_free_agent(*player) || !run.is_club_team(block_team)))
                return 191;
            // A scratch player placed where the real one stands (a free agent where the
            // signing puts him), so the block's own test answers as it will for him.
            PLAYER scratch;
            scratch.team_id = signed_today ? block_team : player->team_id;
            scratch.organization_id = signed_today ? run.top->team_id : player->organization_id;
            scratch.contract.years = player->contract.years;
            if (!scratch.get_from_team_file(&in, &club))
                return 121;
            run.file_players.insert(id);
        }
        else
        {
            if (run.before_players.count(id) == 0)
            {
                // The free agent he signed: signed here the way the manager's copy signed
                // him, his block then sets where he stands. The file's lines tell of it.
                int32_t block_team = 0;
                int32_t block_organization = 0;
                TEAM* signer = peek_block_links(in, &block_team, &block_organization) ? db->get_team(block_team) : nullptr;
                if (signer == nullptr)
                    return 122;
                // The club's slots as the file set them already hold him; the signing
                // must not give him another.
                MESSAGE slots;
                signer->put_team_file_body(&slots);
                const uint8_t suppressed = db->suppress_transaction_lines;
                db->suppress_transaction_lines = 1;
                const bool signed_here = signer->sign_free_agent(player, nullptr, 0, false, true, true);
                db->suppress_transaction_lines = suppressed;
                slots.set_position(0, false);
                signer->get_team_file_body(&slots);
                if (!signed_here)
                    return 122;
            }
            const int32_t claimed_before = player->claimed_team_id;
            const int32_t league_before = player->league_id;
            if (!player->get_from_team_file(&in, &club))
                return 122;
            // What a player expects of his role follows his league, as the move in the
            // manager's copy left it.
            if (player->league_id != league_before)
                player->calculate_expectation();
            if (claimed_before != 0 && player->claimed_team_id == 0)
                run.dropped_claims.emplace_back(player, claimed_before);
        }
        ++run.records;
    }
    if (!apply)
        for (int32_t id : run.body_player_slots)
            if (id != 0 && run.file_players.count(id) == 0)
                return 196;

    // Staff.
    if (!read_team_file_count(&in, MIN_PLAYER_ENTRY_BYTES, (TEAM_MAX_AFFILIATES + 1) * STAFF_SLOTS, &count))
        return 130;
    for (int32_t i = 0; i < count; ++i)
    {
        int32_t id = 0;
        if (!in.read_long(&id))
            return apply ? 132 : 131;
        COACH* coach = id > 0 ? db->get_coach(id) : nullptr;
        if (coach == nullptr)
            return apply ? 132 : 130;
        if (!apply)
        {
            int32_t block_team = 0;
            int32_t block_organization = 0;
            if (run.before_staff.count(id) == 0)
                return 192;
            if (!peek_block_links(in, &block_team, &block_organization))
                return 131;
            if (!run.owns_player_block(block_team, block_organization))
                return 192;
            COACH scratch;
            scratch.team_id = coach->team_id;
            scratch.organization_id = coach->organization_id;
            if (!scratch.read_team_file_record(&in, &club))
                return 131;
            run.file_staff.insert(id);
        }
        else if (!coach->read_team_file_record(&in, &club))
            return 132;
        ++run.records;
    }
    if (!apply)
        for (int32_t id : run.body_team_file_staff_slots)
            if (id != 0 && run.file_staff.count(id) == 0 && run.before_staff.count(id) == 0)
                return 192;

    // The human manager.
    int32_t manager_id = 0;
    if (!in.read_long(&manager_id))
        return apply ? 142 : 141;
    if (manager_id > 0)
    {
        HUMAN_MANAGER* manager = db->get_human_manager(manager_id);
        if (manager == nullptr && !apply)
            return 140;
        // The check pass names the scratch team as the club, which no manager runs, so
        // the form is read and dropped; a form of another manager is dropped in both.
        if (!HUMAN_MANAGER::read_team_file_form(&in, manager_id, apply ? &club : scratch_team))
            return apply ? 142 : 141;
        ++run.records;
    }

    // Contract offers: only the club's, with the player's answer cleared.
    if (!read_team_file_count(&in, MIN_OFFER_BYTES, 1 << 20, &count))
        return apply ? 152 : 150;
    for (int32_t i = 0; i < count; ++i)
    {
        auto offer = std::make_unique<CONTRACT_OFFER>();
        if (!offer->get_from_data_device(&in) || in.has_failed())
            return apply ? 152 : 150;
        if (db->get_player(offer->player_id) == nullptr)
            return apply ? 153 : 151;
        if (offer->contract_team_id != club.team_id)
            return 193;
        offer->answered = 0;
        offer->reply_code = 0;
        offer->reply_salary_verdict = 0;
        offer->reply_length_wish = 0;
        offer->withdrawn = 0;
        if (apply)
            run.offers.push_back(std::move(offer));
        ++run.records;
    }

    // Coach contract offers.
    if (!read_team_file_count(&in, MIN_COACH_OFFER_BYTES, 1 << 20, &count))
        return apply ? 182 : 180;
    for (int32_t i = 0; i < count; ++i)
    {
        auto offer = std::make_unique<COACH_CONTRACT>();
        if (!offer->get_from_data_device(&in) || in.has_failed())
            return apply ? 182 : 180;
        COACH* coach = db->get_coach(offer->coach_id);
        if (coach == nullptr || coach->is_deleted())
            return apply ? 183 : 181;
        if (offer->offering_team_id != club.team_id || !run.is_club_team(offer->hiring_team_id))
            return 193;
        offer->answered = 0;
        offer->status = 0;
        offer->answer_count = 0;
        if (apply)
            run.coach_offers.push_back(std::move(offer));
        ++run.records;
    }

    // Scouting reports of the organisation's own scouts.
    if (!read_team_file_count(&in, MIN_REPORT_BYTES, 1 << 20, &count))
        return apply ? 161 : 160;
    for (int32_t i = 0; i < count; ++i)
    {
        auto report = std::make_unique<SCOUTING_REPORT>();
        if (!report->get_from_data_device(&in) || in.has_failed())
            return apply ? 161 : 160;
        if (db->get_player(report->player_id) == nullptr)
            return apply ? 161 : 160;
        const bool own_scout = run.before_staff.count(report->scout_id) != 0 || run.file_staff.count(report->scout_id) != 0;
        if (!own_scout || (report->team_id != 0 && !run.is_club_team(report->team_id)))
            return 194;
        if (apply)
            run.reports.push_back(std::move(report));
        ++run.records;
    }

    // Waiver claims: players of other organisations on waivers.
    if (!read_team_file_count(&in, 4, 1 << 20, &count))
        return 170;
    for (int32_t i = 0; i < count; ++i)
    {
        int32_t id = 0;
        if (!in.read_long(&id))
            return 170;
        PLAYER* player = id > 0 ? db->get_player(id) : nullptr;
        if (player == nullptr)
            return 170;
        if (!player->is_on_waivers || run.before_players.count(id) != 0)
            return 195;
        if (apply)
            run.claims.push_back(id);
        ++run.records;
    }

    // Draft lists: only players no other organisation holds.
    if (!read_team_file_count(&in, DRAFT_LIST_BYTES, 1 << 20, &count))
        return 999;
    for (int32_t i = 0; i < count; ++i)
    {
        auto entry = std::make_unique<DRAFT_LIST>();
        if (!entry->get_from_data_device(&in) || in.has_failed())
            return 999;
        const PLAYER* player = db->get_player(entry->player_id);
        if (player == nullptr ||
            (player->organization_id != 0 && player->organization_id != team_file_organization_of(run.top)->team_id) ||
            entry->list_key < 0)
            return 197;
        if (apply)
            run.draft_lists.push_back(std::move(entry));
        ++run.records;
    }

    if (!apply)
    {
        int32_t counter = 0;
        if (!in.read_long(&counter))
            counter = 0;
        if (counter != run.records)
            return 999;
    }
    return 0;
}

// The apply pass's gathered changes, once every record has been read.
void apply_gathered(IMPORT_RUN& run)
{
    TEAM& club = *run.club;
    for (auto& [player, claimer_id] : run.dropped_claims)
        if (TEAM* claimer = db->get_team(claimer_id))
            if (claimer->human_team)
                team_news_hooks().send_waiver_claim_revoked_message(&club, claimer, player);

    for (auto& offer : run.offers)
    {
        PLAYER* player = db->get_player(offer->player_id);
        CONTRACT_OFFER* found = nullptr;
        for (int32_t k = 0; k < player->contract_offers.count && found == nullptr; ++k)
        {
            auto* held = static_cast<CONTRACT_OFFER*>(player->contract_offers.items[k]);
            if (held != nullptr && !held->withdrawn && held->contract_team_id == club.team_id)
                found = held;
        }
        if (found != nullptr)
        {
            const int32_t own_id = found->offer_id;
            *found = *offer;
            found->offer_id = own_id;
            if (found->offer_kind == 8 && player->best_contract_offer_id == own_id)
                player->best_contract_offer_id = 0;
            continue;
        }
        CONTRACT_OFFER* added = offer.release();
        if (db->add_contract_offer(added) == 0)
        {
            delete added;
            continue;
        }
        player->contract_offers.add(added);
    }

    for (auto& offer : run.coach_offers)
    {
        COACH* coach = db->get_coach(offer->coach_id);
        for (int32_t k = coach->contract_offers.count - 1; k >= 0; --k)
        {
            auto* held = static_cast<COACH_CONTRACT*>(coach->contract_offers.items[k]);
            if (held != nullptr && held->offering_team_id == club.team_id)
            {
                coach->contract_offers.remove_at(k);
                delete held;
            }
        }
        coach->contract_offers.add(offer.release());
    }

    for (auto& report : run.reports)
    {
        // The same file imported twice brings the same reports: today's report of a scout
        // on a player the organisation holds already takes the new values.
        SCOUTING_REPORT* held = nullptr;
        TEAM* owner = team_file_organization_of(run.top);
        for (int32_t k = 0; k < owner->scouting_reports.count && held == nullptr; ++k)
        {
            auto* r = static_cast<SCOUTING_REPORT*>(owner->scouting_reports.items[k]);
            if (r != nullptr && !r->is_deleted() && r->player_id == report->player_id &&
                r->scout_id == report->scout_id && is_same_day(r->date, report->date))
                held = r;
        }
        if (held != nullptr)
        {
            const int32_t own_id = held->report_id;
            *held = *report;
            held->report_id = own_id;
            continue;
        }
        SCOUTING_REPORT* added = report.release();
        if (db->add_scouting_report(added) == 0)
            delete added;
    }

    for (int32_t id : run.claims)
    {
        PLAYER* player = db->get_player(id);
        if (player != nullptr && player->is_on_waivers && (player->claimed_team_id != 0 || player->days_on_waivers_left != 0))
            club.claim_player_off_waivers(player);
    }

    for (int32_t k = 0; k < club.draft_lists.count; ++k)
        delete static_cast<DRAFT_LIST*>(club.draft_lists.items[k]);
    club.draft_lists.clear();
    for (auto& entry : run.draft_lists)
        club.draft_lists.add(entry.release());

    // The staff and players the manager let go: their lines came with the file's
    // pending texts, so the master copy writes none of its own.
    const uint8_t suppressed = db->suppress_transaction_lines;
    db->suppress_transaction_lines = 1;
    PTRARRAY staff(32);
    club.get_organization_staff_members(&staff);
    for (int32_t id : run.before_staff_order)
    {
        COACH* coach = db->get_coach(id);
        if (coach == nullptr || ptrarray_contains(coach, staff))
            continue;
        if (TEAM* own = coach->team_id > 0 ? db->get_team(coach->team_id) : nullptr)
            own->fire_staff_member(id, true);
        else
            coach->release_to_free_agency();
    }
    club.build_organization_player_list();
    std::unordered_set<int32_t> after;
    for (int32_t k = 0; k < club.player_list.count; ++k)
        after.insert(static_cast<PLAYER*>(club.player_list.items[k])->id);
    for (int32_t id : run.before_player_order)
    {
        PLAYER* player = db->get_player(id);
        if (player == nullptr || after.count(id) != 0)
            continue;
        if (TEAM* own = player->team_id > 0 ? db->get_team(player->team_id) : nullptr)
            own->release_player(player, true);
        else
            player->release_to_free_agency();
    }
    db->suppress_transaction_lines = suppressed;
}

// Each line of a pending text, without its line break; a piece after the last break
// is a line too.
template <typename SINK> void for_each_line(const KWEL_STRING& text, SINK sink)
{
    const std::string all = text.c_str();
    size_t start = 0;
    while (start < all.size())
    {
        size_t end = all.find('\n', start);
        if (end == std::string::npos)
            end = all.size();
        std::string line = all.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            sink(line.c_str());
        start = end + 1;
    }
}

void log_pending_lines(TEAM& club)
{
    if (!club.pending_transactions_logged)
    {
        const CALENDAR_DATE& today = db->world->date;
        if (txt_file_cache != nullptr)
        {
            for_each_line(club.day_transactions_text, [&](const char* line)
                          { txt_file_cache->add_line_to_txt_file(TXT_FILE_TEAM_TRANSACTIONS, club.team_id, today, line); });
            for_each_line(club.day_all_transactions_text, [&](const char* line)
                          { txt_file_cache->add_line_to_txt_file(TXT_FILE_TEAM_ALL_TRANSACTIONS, club.team_id, today, line); });
        }
        if (LEAGUE* league = club.league_id > 0 ? db->get_league(club.league_id) : nullptr)
        {
            for_each_line(club.day_league_transactions_text,
                          [&](const char* line) { league->add_to_transactions_log(line); });
            for_each_line(club.day_league_all_transactions_text,
                          [&](const char* line) { league->add_to_all_transactions_log(line); });
        }
        club.pending_transactions_logged = 1;
    }
    for (int32_t i = 0; i < 4; ++i)
        team_file_pending_text(club, i)->clear();
}

bool sync_to_disk(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    return ::close(fd) == 0 && ok;
}

// The whole file in memory, its byte order taken from its marker.
// The file's bytes as they lie on the disk; false when it cannot be read whole.
bool read_raw_file(const FOLDER& folder, const char* name, std::string* bytes)
{
    FILE* file = folder.open_file(name, "rb");
    if (file == nullptr)
        return false;
    bytes->clear();
    char chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes->append(chunk, got);
    const bool ok = std::ferror(file) == 0;
    return std::fclose(file) == 0 && ok;
}

// The key the running user signs the club's files with: his own (a manager's), else
// the one he gave out (a commissioner who runs the club himself).
bool find_signing_key(int32_t team_id, uint8_t key[TEAM_KEY_BYTES])
{
    const char* league = db->world->league_file_name.c_str();
    std::string text;
    if (!read_own_team_key(league, team_id, &text) && !read_commissioner_team_key(league, team_id, &text))
        return false;
    const bool ok = parse_team_key(text, key);
    sodium_memzero(text.data(), text.size());
    return ok;
}

// Signs a written file in place when the club has a key; true when there is none.
bool sign_exported_file(const FOLDER& folder, const char* name, int32_t team_id, int64_t from_end)
{
    uint8_t key[TEAM_KEY_BYTES];
    if (!find_signing_key(team_id, key))
        return true;
    std::string bytes;
    bool ok = read_raw_file(folder, name, &bytes) && sign_team_file_bytes(bytes, from_end, key);
    sodium_memzero(key, sizeof key);
    if (!ok)
        return false;
    FILE* file = folder.open_file(name, "wb");
    if (file == nullptr)
        return false;
    ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

// True when the club has no key of the commissioner's or the file carries its signature.
bool is_signed_by_team_key(const FOLDER& folder, const char* name, int32_t team_id, int64_t from_end)
{
    std::string text;
    if (!read_commissioner_team_key(db->world->league_file_name.c_str(), team_id, &text))
        return true;
    uint8_t key[TEAM_KEY_BYTES];
    const bool parsed = parse_team_key(text, key);
    std::string bytes;
    const bool ok = parsed && read_raw_file(folder, name, &bytes) && check_team_file_signature(bytes, from_end, key);
    sodium_memzero(key, sizeof key);
    return ok;
}

bool read_whole_file(const FOLDER& folder, const char* name, MESSAGE* buffer)
{
    DATA_FILE* file = folder.open_data_file(name, DATA_FILE_READ, DATA_FILE_MARKER);
    if (file == nullptr)
        return false;
    const int32_t size = file->get_size();
    bool ok = size >= 0;
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max(size, 0)));
    if (ok && size > 0)
        ok = file->read(bytes.data(), size) == size;
    const int32_t swap = file->get_swap();
    close_data_file(file);
    if (!ok)
        return false;
    buffer->clear();
    buffer->set_swap(swap);
    if (size > 0 && buffer->write(bytes.data(), size) != size)
        return false;
    buffer->set_position(0, false);
    return true;
}
} // namespace team_files_impl

using namespace team_files_impl;

TEAM_FILE_OPENER install_team_file_opener(TEAM_FILE_OPENER opener)
{
    const TEAM_FILE_OPENER before = file_opener;
    file_opener = opener;
    return before;
}

TEAM_FILE_ITEM_OBSERVER install_team_file_item_observer(TEAM_FILE_ITEM_OBSERVER observer)
{
    const TEAM_FILE_ITEM_OBSERVER before = item_observer;
    item_observer = observer;
    return before;
}

KWEL_STRING TEAM::get_team_file_name() const
{
    return KWEL_STRING(("team_" + std::to_string(team_id) + ".vorn").c_str());
}

bool TEAM::export_team_file()
{
    if (db == nullptr || db->world == nullptr || db->import_export_folder == nullptr)
        return false;
    const FOLDER& folder = *db->import_export_folder;
    const KWEL_STRING name = get_team_file_name();
    const std::string temporary = std::string(name.c_str()) + ".tmp";
    folder.delete_file(temporary.c_str());
    DATA_FILE* file = file_opener != nullptr ? file_opener(folder, temporary.c_str()) : open_team_file_plain(folder, temporary.c_str());
    if (file == nullptr)
        return false;
    // The export date travels in the body; a failed export leaves it as it was.
    const CALENDAR_DATE previous_export = last_export_date;
    last_export_date = db->world->date;
    DATA_DEVICE* d = file;
    int32_t records = 0;
    bool ok = true;

    note_item(1, *d);
    ok = d->write_long(TEAM_FILE_FORMAT_VERSION);
    note_item(2, *d);
    ok = ok && db->world->date.put_to_data_device(d);
    note_item(3, *d);
    ok = ok && d->write_short(static_cast<uint16_t>(record.g));
    note_item(4, *d);
    ok = ok && d->write_long(static_cast<uint32_t>(team_id));
    note_item(5, *d);
    ok = ok && put_team_file_body(d);
    // The body's reserved bytes close it; a keyed club's signature goes there.
    const int32_t signature_at = d->get_position() - TEAM_FILE_BODY_RESERVED_BYTES;
    ++records;

    PTRARRAY affiliate_list(TEAM_MAX_AFFILIATES);
    get_affiliates_sorted(&affiliate_list);
    note_item(6, *d);
    ok = ok && d->write_long(static_cast<uint32_t>(affiliate_list.count));
    note_item(7, *d);
    for (int32_t i = 0; i < affiliate_list.count && ok; ++i)
    {
        TEAM* affiliate = static_cast<TEAM*>(affiliate_list.items[i]);
        ok = d->write_long(static_cast<uint32_t>(affiliate->team_id)) && affiliate->put_team_file_body(d);
        ++records;
    }

    build_organization_player_list();
    PTRARRAY players(player_list.count + 1);
    for (int32_t i = 0; i < player_list.count; ++i)
        players.add(player_list.items[i]);
    note_item(8, *d);
    ok = ok && d->write_long(static_cast<uint32_t>(players.count));
    note_item(9, *d);
    for (int32_t i = 0; i < players.count && ok; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(players.items[i]);
        ok = d->write_long(static_cast<uint32_t>(player->id)) && player->put_to_team_file(d);
        ++records;
    }

    PTRARRAY staff(32);
    get_organization_staff_members(&staff);
    note_item(10, *d);
    ok = ok && d->write_long(static_cast<uint32_t>(staff.count));
    note_item(11, *d);
    for (int32_t i = 0; i < staff.count && ok; ++i)
    {
        COACH* coach = static_cast<COACH*>(staff.items[i]);
        ok = d->write_long(static_cast<uint32_t>(coach->id)) && coach->write_team_file_record(d);
        ++records;
    }

    HUMAN_MANAGER* human = human_id > 0 ? db->get_human_manager(human_id) : nullptr;
    note_item(12, *d);
    ok = ok && d->write_long(static_cast<uint32_t>(human_id > 0 ? human_id : 0));
    note_item(13, *d);
    if (human != nullptr && ok)
    {
        ok = human->write_team_file_form(d);
        ++records;
    }

    const CALENDAR_DATE& today = db->world->date;
    auto is_today = [&today](const CALENDAR_DATE& date) { return is_same_day(date, today); };

    std::vector<CONTRACT_OFFER*> offers;
    for (int32_t i = 0; i < db->contract_offers.count; ++i)
    {
        auto* offer = static_cast<CONTRACT_OFFER*>(db->contract_offers.items[i]);
        if (offer != nullptr && !offer->withdrawn && offer->contract_team_id == team_id && offer->submitted &&
            is_today(offer->offer_date))
            offers.push_back(offer);
    }
    note_item(14, *d);
    ok = ok && d->write_long(static_cast<uint32_t>(offers.size()));
    for (size_t i = 0; i < offers.size() && ok; ++i)
    {
        ok = offers[i]->put_to_data_device(d);
        ++records;
    }

    std::vector<COACH_CONTRACT*> coach_offers;
    for (int32_t i = 0; i < db->coaches.count; ++i)
    {
        const COACH* coach = static_cast<const COACH*>(db->coaches.items[i]);
        if (coach == nullptr || coach->is_deleted() || coach->retired)
            continue;
        for (int32_t k = 0; k < coach->contract_offers.count; ++k)
        {
            auto* offer = static_cast<COACH_CONTRACT*>(coach->contract_offers.items[k]);
            if (offer != nullptr && offer->offering_team_id == team_id && is_today(offer->offer_date))
                coach_offers.push_back(offer);
        }
    }
    note_item(15, *d);
    ok = ok && d->write_long(static_cast<uint32_t>(coach_offers.size()));
    for (size_t i = 0; i < coach_offers.size() && ok; ++i)
    {
        ok = coach_offers[i]->put_to_data_device(d);
        ++records;
    }

    std::vector<SCOUTING_REPORT*> reports;
    for (int32_t i = 0; i < scouting_reports.count; ++i)
    {
        auto* report = static_cast<SCOUTING_REPORT*>(scouting_reports.items[i]);
        if (report == nullptr || report->is_deleted() || report->scout_id <= 0 || !is_today(report->date))
            continue;
        const COACH* scout = db->get_coach(report->scout_id);
        if (scout != nullptr && (scout->organization_id == team_id || is_team_file_org_team(this, scout->team_id)))
            reports.push_back(report);
    }
    note_item(16, *d);
    ok = ok && d->write_long(static_cast<uint32_t>(reports.size()));
    for (size_t i = 0; i < reports.size() && ok; ++i)
    {
        ok = reports[i]->put_to_data_device(d);
        ++records;
    }

    std::vector<int32_t> claims;
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        const PLAYER* player = static_cast<const PLAYER*>(db->active_players.items[i]);
        if (player != nullptr && player->is_on_waivers && player->claimed_team_id == team_id)
            claims.push_back(player->id);
    }
    note_item(17, *d);
    ok = ok && d->write_long(static_cast<uint32_t>(claims.size()));
    for (size_t i = 0; i < claims.size() && ok; ++i)
    {
        ok = d->write_long(static_cast<uint32_t>(claims[i]));
        ++records;
    }

    note_item(18, *d);
    ok = ok && d->write_long(static_cast<uint32_t>(draft_lists.count));
    for (int32_t i = 0; i < draft_lists.count && ok; ++i)
    {
        ok = static_cast<DRAFT_LIST*>(draft_lists.items[i])->put_to_data_device(d);
        ++records;
    }

    note_item(19, *d);
    ok = ok && d->write_long(static_cast<uint32_t>(records));
    ok = ok && !d->has_failed();
    const int64_t signature_from_end = static_cast<int64_t>(d->get_position()) - signature_at;
    // The close answers whether every byte reached the disk.
    ok = close_data_file(file) && ok;
    ok = ok && sign_exported_file(folder, temporary.c_str(), team_id, signature_from_end);
    if (ok)
    {
        // The whole file is on the disk before it replaces the previous one, so a crash
        // leaves one of the two whole.
        ok = sync_to_disk(std::string(folder.get_path()) + "/" + temporary) &&
             folder.rename_file(temporary.c_str(), folder, name.c_str());
    }
    if (!ok)
    {
        folder.delete_file(temporary.c_str());
        last_export_date = previous_export;
    }
    return ok;
}

uint16_t TEAM::import_team_file()
{
    if (db == nullptr || db->world == nullptr || db->import_export_folder == nullptr)
        return 1;
    MESSAGE buffer;
    if (!read_whole_file(*db->import_export_folder, get_team_file_name().c_str(), &buffer))
        return 1;

    IMPORT_RUN run;
    run.club = this;
    // What the file may change is this club's and its affiliates': for an affiliate a
    // manager of its own runs, that is the affiliate alone.
    run.top = this;
    run.buffer = &buffer;
    build_organization_player_list();
    for (int32_t i = 0; i < player_list.count; ++i)
    {
        const int32_t id = static_cast<PLAYER*>(player_list.items[i])->id;
        if (run.before_players.insert(id).second)
            run.before_player_order.push_back(id);
    }
    PTRARRAY staff(32);
    get_organization_staff_members(&staff);
    for (int32_t i = 0; i < staff.count; ++i)
    {
        const int32_t id = static_cast<COACH*>(staff.items[i])->id;
        if (run.before_staff.insert(id).second)
            run.before_staff_order.push_back(id);
    }

    const TEAM* scope_before = team_file_link_scope;
    team_file_link_scope = run.top;
    TEAM scratch("x", "y", "z");
    uint16_t code = run_pass(run, false, &scratch);
    // A club the commissioner gave a key takes only files signed with it: anyone with
    // the league's FTP login could otherwise send a file in its name.
    if (code == 0 && !is_signed_by_team_key(*db->import_export_folder, get_team_file_name().c_str(), team_id,
                                            run.signature_from_end))
        code = TEAM_FILE_NOT_SIGNED;
    if (code == 0)
    {
        KEPT_FORMS kept;
        kept.keep(run);
        code = run_pass(run, true, &scratch);
        if (code != 0)
            kept.put_back(run);
        else
            apply_gathered(run);
    }
    team_file_link_scope = scope_before;
    if (code == 0)
        log_pending_lines(*this);
    return code;
}

void TEAM::delete_team_file()
{
    if (db != nullptr && db->import_export_folder != nullptr)
        db->import_export_folder->delete_file(get_team_file_name().c_str());
}

bool TEAM::mark_team_file_imported()
{
    if (db == nullptr || db->import_export_folder == nullptr)
        return false;
    CALENDAR_DATE now;
    now.set_to_now();
    const KWEL_STRING name = get_team_file_name();
    const std::string marked = std::string(name.c_str()) + ".imported_" + get_date_time_stamp(now).c_str();
    return db->import_export_folder->rename_file(name.c_str(), *db->import_export_folder, marked.c_str());
}
