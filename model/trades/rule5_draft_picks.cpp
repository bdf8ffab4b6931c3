// The Rule 5 draft: each club, worst record first, may take a player another
// organisation left unprotected; a round without a pick, or nobody left, ends it.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/draft_list.h"
#include "model/teams/team.h"
#include "model/teams/team_roster_trial.h"
#include "model/trades/draft_pick.h"
#include "model/trades/rule5_draft.h"
#include "model/trades/trade_news_hooks.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/translation.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace rule5_draft_impl
{
constexpr int32_t EVENT_RULE5_DRAFT = 4;
// Position codes 0 to 13 have a group; a player with a higher code is passed over by both ways of
// choosing.
constexpr int32_t POSITION_GROUPS = 14;
// How many players of one group a club tries on its roster before it turns to the next group.
constexpr int32_t CANDIDATES_PER_GROUP = 3;
// No judged value is this low: the marks of a player a club has not judged yet, and of
// one the league does not let the club have.
constexpr int16_t NOT_JUDGED = INT16_MIN;
constexpr int16_t NOT_ALLOWED = INT16_MIN + 1;

// Null when no database is loaded, so callers test the result before they use it.
LEAGUE* find_league(int32_t league_id)
{
    return db != nullptr ? db->get_league(league_id) : nullptr;
}

// Keeps the league's own order and drops null entries. The sort by record relies on that order to
// settle equal records.
std::vector<TEAM*> league_teams(const LEAGUE& league)
{
    PTRARRAY list(32);
    league.get_teams(&list);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        if (TEAM* team = static_cast<TEAM*>(list.items[i]))
            teams.push_back(team);
    return teams;
}

// Writes one entry per club and round, numbered from 1, with the clubs in the same order in each
// round. With 30 clubs and 10 rounds that makes 300 entries, and the third club of the order has
// pick 3 in all ten.
void rebuild_entries(RULE5_DRAFT& draft, const std::vector<TEAM*>& order)
{
    free_draft_pick_list(&draft.picks);
    for (int32_t round = 1; round <= draft.rounds; ++round)
        for (size_t k = 0; k < order.size(); ++k)
        {
            auto* entry = new DRAFT_PICK();
            entry->round = round;
            entry->pick = static_cast<int32_t>(k) + 1;
            entry->team_id = order[k]->team_id;
            draft.picks.add(entry);
        }
    draft.current_round = 1;
    draft.current_pick = 1;
    draft.last_drafted_player_id = 0;
}

// Splits position 1 by role: position 1 with role 11 gives 11, while position 1 with role 0 stays
// 1. Other positions ignore the role.
uint8_t position_code(const PLAYER& p)
{
    return p.position == 1 && p.role != 0 ? p.role : p.position;
}

// The player's values as the club's judge sees him: a human's club through its head
// scout, any other through its general manager; without one, the true values.
void judge_player(TEAM* team, PLAYER* player)
{
    const bool human = team->human_team != 0;
    const int32_t coach_id = human ? team->get_head_scout_id() : team->general_manager;
    if (coach_id <= 0 || db->get_coach(coach_id) == nullptr)
    {
        // Either way the result lands in the player's own team_values, which the next club's
        // judging overwrites. A caller has to copy the number out before another club judges him.
        player->team_values = player->values;
        return;
    }
    if (human)
        apply_scouting_report(player->id, coach_id);
    team->calculate_player_value(coach_id, player, human);
}
// The club fills the upper 32 bits and the player the lower: club 3 and player 5 give 3 *
// 4294967296 + 5 = 12884901893. The cast to unsigned keeps a negative player id from spreading its
// sign into the club's half.
int64_t pair_key(int32_t team_id, int32_t player_id)
{
    return (static_cast<int64_t>(team_id) << 32) | static_cast<uint32_t>(player_id);
}

// One step in the style of the FNV-1a hash, taken on a whole 64-bit value. The order of the calls
// counts, and the multiplication is meant to wrap around.
void mix(uint64_t& hash, uint64_t value)
{
    hash = (hash ^ value) * 1099511628211ULL;
}

// Everything of an organisation its roster answer reads: who is in it and where, and
// each player's standing. A club whose signature is unchanged answers as before.
uint64_t organization_signature(const TEAM& team)
{
    uint64_t hash = 14695981039346656037ULL;
    mix(hash, static_cast<uint64_t>(team.team_focus));
    // Slots are mixed in by index, so a player who moves to another slot changes the signature
    // too.
    for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
    {
        mix(hash, static_cast<uint32_t>(team.active_roster[i]));
        mix(hash, static_cast<uint32_t>(team.forty_man_roster[i]));
    }
    // Reads player_list as it stands, so build_organization_player_list must have run for the club
    // before this is called.
    for (int32_t i = 0; i < team.player_list.count; ++i)
    {
        const PLAYER* p = static_cast<const PLAYER*>(team.player_list.items[i]);
        mix(hash, static_cast<uint32_t>(p->id));
        // Each mark starts at its own multiple of eight bits, so one cannot pass for another:
        // is_on_secondary set to 1 adds 256, is_active set to 1 adds 65536.
        mix(hash, (static_cast<uint64_t>(p->is_on_secondary) << 8) |
                      (static_cast<uint64_t>(p->is_active) << 16) |
                      (static_cast<uint64_t>(p->just_signed) << 24) |
                      (static_cast<uint64_t>(p->must_be_active) << 32) |
                      (static_cast<uint64_t>(p->is_on_waivers) << 40) |
                      (static_cast<uint64_t>(p->trade_status) << 48));
        mix(hash, (static_cast<uint64_t>(static_cast<uint32_t>(p->injury_dl_left)) << 32) |
                      static_cast<uint32_t>(p->injury_left));
    }
    return hash;
}

// The service test lets equality through: with 4 protected years a player is open at 4 years of
// service and not at 3. The league is asked here with club 0; whether a given club may have him is
// asked again, with that club's id, when it chooses.
bool is_rule5_eligible(const LEAGUE& league, const PLAYER& p)
{
    return !p.is_on_secondary && !p.is_on_dl60 && p.pro_service_years >= p.years_protected_from_rule_5 &&
           !p.must_be_active && league.is_player_allowed(p.id, 0, false);
}
} // namespace rule5_draft_impl

// Null for a pick number past the last club, which is how advance_to_next_pick notices the end of
// a round.
DRAFT_PICK* RULE5_DRAFT::find_pick(int32_t pick, int32_t round) const
{
    for (int32_t i = 0; i < picks.count; ++i)
        if (DRAFT_PICK* entry = static_cast<DRAFT_PICK*>(picks.items[i]);
            entry != nullptr && entry->pick == pick && entry->round == round)
            return entry;
    return nullptr;
}

// Also null when no order has been set up or the rounds have run out; the run loops stop on that.
TEAM* RULE5_DRAFT::get_team_on_the_clock() const
{
    const DRAFT_PICK* entry = find_pick(current_pick, current_round);
    return entry != nullptr && db != nullptr ? db->get_team(entry->team_id) : nullptr;
}

int32_t RULE5_DRAFT::get_team_id_on_the_clock() const
{
    const TEAM* team = get_team_on_the_clock();
    return team != nullptr ? team->team_id : 0;
}

bool RULE5_DRAFT::is_eligible(int32_t player_id) const
{
    for (int32_t i = 0; i < eligible.count; ++i)
        if (static_cast<const PLAYER*>(eligible.items[i])->id == player_id)
            return true;
    return false;
}

void RULE5_DRAFT::forget_player(const PLAYER* player)
{
    // Places and boards may still hold this pointer. No list has a length of -1, so the memory is
    // made again before it is next used for a choice.
    remembered_count = -1;
    // Walks backwards so that a removal does not shift entries still to be looked at.
    for (int32_t i = eligible.count - 1; i >= 0; --i)
        if (eligible.items[i] == player)
            eligible.remove_at(i);
}

// The full rebuild: each club's organisation is listed anew and filtered. Without a league the
// list is left empty and the memory is not touched.
void RULE5_DRAFT::build_eligible_list()
{
    using namespace rule5_draft_impl;
    eligible.clear();
    const LEAGUE* league = find_league(league_id);
    if (league == nullptr)
        return;
    for (TEAM* team : league_teams(*league))
    {
        team->build_organization_player_list();
        for (int32_t i = 0; i < team->player_list.count; ++i)
        {
            PLAYER* p = static_cast<PLAYER*>(team->player_list.items[i]);
            if (is_rule5_eligible(*league, *p))
                eligible.add(p);
        }
    }
    // From here on advance_to_next_pick may refresh the two changed organisations instead of
    // coming back here.
    eligible_current = true;
    // The whole league has just been read, so changes still waiting to be looked at are already in
    // the list.
    changed_organizations[0] = changed_organizations[1] = 0;
    if (use_working_memory)
        remember_eligible_list();
    else
        remembered_count = -1;
}

// Records the player under a new stamp, which puts any earlier place or board entry of his out of
// date without searching for it. The caller adds him to the eligible list itself if he is not on
// it.
void RULE5_DRAFT::give_place(PLAYER* player, int32_t organization_id, uint8_t code)
{
    PLACE place{player, player->id, organization_id, 0, code};
    // An id of 0 or less cannot index the stamps. Such a player keeps stamp 0, which
    // read_new_places skips, so he reaches no board.
    if (place.id > 0)
    {
        place.stamp = ++last_stamp;
        // Grows by half the old size on top of what the id needs, so rising ids do not cause a
        // resize each time: id 1000 with 400 slots gives 1000 + 1 + 200 = 1201.
        if (stamps.size() <= static_cast<size_t>(place.id))
            stamps.resize(static_cast<size_t>(place.id) + 1 + stamps.size() / 2, 0);
        stamps[static_cast<size_t>(place.id)] = place.stamp;
    }
    places.push_back(place);
    members[organization_id].push_back(place);
}

// Boards and places go together, because a board's places_read is an index into places. The judged
// values and roster answers stay, so a club does not judge the same player twice in a day.
void RULE5_DRAFT::remember_eligible_list()
{
    using namespace rule5_draft_impl;
    places.clear();
    members.clear();
    boards.clear();
    // last_stamp is not reset, so a new place cannot repeat a stamp given earlier.
    std::fill(stamps.begin(), stamps.end(), 0);
    for (int32_t i = 0; i < eligible.count; ++i)
    {
        PLAYER* p = static_cast<PLAYER*>(eligible.items[i]);
        give_place(p, p->organization_id, position_code(*p));
    }
    remembered_count = eligible.count;
}

void RULE5_DRAFT::refresh_changed_organizations()
{
    using namespace rule5_draft_impl;
    // An organisation named twice is looked over once: 7 and 7 become 7 and 0, and 0 is skipped
    // below.
    const int32_t changed[2] = {changed_organizations[0], changed_organizations[1] != changed_organizations[0]
                                                              ? changed_organizations[1]
                                                              : 0};
    // Cleared before any of the returns below, so the same change is not worked through again at
    // the next pick, which may be a pass.
    changed_organizations[0] = changed_organizations[1] = 0;
    if (changed[0] == 0 && changed[1] == 0)
        return;
    const LEAGUE* league = find_league(league_id);
    if (league == nullptr)
    {
        eligible.clear();
        remembered_count = -1;
        return;
    }
    // Players taken off the list by other code since: the memory no longer knows it.
    if (remembered_count != eligible.count)
    {
        build_eligible_list();
        return;
    }
    const std::vector<TEAM*> teams = league_teams(*league);
    // Only the changed organisations are looked over again. A player who stays on the
    // list with his organisation and group keeps his place; whoever left an organisation
    // (taken, released, protected now) leaves the list, a newcomer gets a new place. The
    // list's order does not matter: every choice from it is made by value and id.
    for (const int32_t organization : changed)
    {
        if (organization == 0)
            continue;
        std::vector<PLACE> before;
        if (const auto found = members.find(organization); found != members.end())
        {
            // Moves the old places out and leaves the entry empty; it is filled again below with
            // those who stay and those who are new.
            before = std::move(found->second);
            found->second.clear();
        }
        std::vector<bool> kept(before.size(), false);
        // The places before, by player id, to find each player of the organisation's list.
        std::vector<std::pair<int32_t, size_t>> by_id;
        by_id.reserve(before.size());
        for (size_t k = 0; k < before.size(); ++k)
            by_id.emplace_back(before[k].id, k);
        // Pairs sort by id and then by index, so a search for the id with index 0 lands on the
        // first place of that player.
        std::sort(by_id.begin(), by_id.end());
        // Answers the index of a place not yet matched that holds this very player. Comparing the
        // pointer as well as the id tells two entries with the same id apart; before.size() means
        // there is none.
        const auto find_before = [&](const PLAYER* p)
        {
            for (auto at = std::lower_bound(by_id.begin(), by_id.end(), std::make_pair(p->id, size_t{0}));
                 at != by_id.end() && at->first == p->id; ++at)
                if (!kept[at->second] && before[at->second].player == p)
                    return at->second;
            return before.size();
        };
        const auto team = std::find_if(teams.begin(), teams.end(),
                                       [organization](const TEAM* t) { return t->team_id == organization; });
        if (team != teams.end())
        {
            (*team)->build_organization_player_list();
            const PTRARRAY& list = (*team)->player_list;
            for (int32_t i = 0; i < list.count; ++i)
            {
                PLAYER* p = static_cast<PLAYER*>(list.items[i]);
                if (!is_rule5_eligible(*league, *p))
                    continue;
                const uint8_t code = position_code(*p);
                const size_t k = find_before(p);
                if (k < before.size())
                {
                    kept[k] = true;
                    if (before[k].code == code)
                    {
                        // The old stamp stays in force, so boards that have read this place keep
                        // their entry and nobody judges him again.
                        members[organization].push_back(before[k]);
                        continue;
                    }
                    // Another group: he stays on the list with a new place.
                    if (before[k].stamp != 0)
                        stamps[static_cast<size_t>(before[k].id)] = 0;
                    // The new stamp retires his entries in the old group. He is not added to the
                    // eligible list, since he never left it.
                    give_place(p, organization, code);
                    continue;
                }
                if (p->id > 0 && static_cast<size_t>(p->id) < stamps.size() &&
                    stamps[static_cast<size_t>(p->id)] != 0)
                {
                    // On the list through another organisation the memory did not see
                    // change: start again from the whole list.
                    build_eligible_list();
                    // The rebuild has covered both organisations, and the places held in this loop
                    // no longer describe the memory.
                    return;
                }
                // A newcomer goes into the memory and onto the list together; one without the
                // other would make the two disagree.
                give_place(p, organization, code);
                eligible.add(p);
            }
        }
        std::vector<const PLAYER*> leaving;
        for (size_t k = 0; k < before.size(); ++k)
            if (!kept[k])
            {
                leaving.push_back(before[k].player);
                // Clears the stamp while it is still the one of this place. A player who was given
                // a newer place keeps that one.
                if (before[k].stamp != 0 && stamps[static_cast<size_t>(before[k].id)] == before[k].stamp)
                    stamps[static_cast<size_t>(before[k].id)] = 0;
            }
        // The organisation's leavers come off before the next organisation may list one
        // of them again: a few (the usual pick) each by a search, many in one walk.
        std::sort(leaving.begin(), leaving.end());
        if (leaving.size() <= 4)
            for (const PLAYER* gone : leaving)
            {
                for (int32_t i = eligible.count - 1; i >= 0; --i)
                    if (eligible.items[i] == gone)
                    {
                        eligible.remove_fast(i);
                        break;
                    }
            }
        else
            for (int32_t i = eligible.count - 1; i >= 0; --i)
                if (std::binary_search(leaving.begin(), leaving.end(),
                                       static_cast<const PLAYER*>(eligible.items[i])))
                    eligible.remove_fast(i);
    }
    // The next refresh or choice compares this length with the list to find out whether other code
    // has taken players off.
    remembered_count = eligible.count;
}

void RULE5_DRAFT::start_working_day()
{
    const CALENDAR_DATE today = db != nullptr && db->world != nullptr ? db->world->date : CALENDAR_DATE();
    if (today.get_day() == working_date.get_day() && today.get_month() == working_date.get_month() &&
        today.get_year() == working_date.get_year())
        return;
    // Ratings move from one day to the next; a new day judges everyone afresh.
    judged_values.clear();
    // The signature covers rosters and standing but not ratings, so an unchanged signature would
    // not show that the ratings have moved.
    roster_answers.clear();
    boards.clear();
    working_date = today;
}

// Brings one club's board up to date with the places added since it last read them. If it had read
// 900 places and the picks since added 2, it looks at those 2 alone. This holds because places is
// only appended to until remember_eligible_list clears it along with the boards.
void RULE5_DRAFT::read_new_places(CLUB_BOARD& board, TEAM* team, const LEAGUE* league)
{
    using namespace rule5_draft_impl;
    static_assert(std::size(CLUB_BOARD{}.groups) == POSITION_GROUPS);
    std::vector<int16_t>& judged = judged_values[team->team_id];
    std::vector<CANDIDATE> fresh[POSITION_GROUPS];
    bool any = false;
    for (size_t i = board.places_read; i < places.size(); ++i)
    {
        const PLACE& place = places[i];
        // The test for stamp 0 has to come first: it keeps out ids that cannot index the stamps. A
        // stamp that differs means the player has left the list or has a newer place further on.
        if (place.stamp == 0 || stamps[static_cast<size_t>(place.id)] != place.stamp ||
            place.organization_id == team->team_id || place.code >= POSITION_GROUPS)
            continue;
        if (judged.size() <= static_cast<size_t>(place.id))
            judged.resize(static_cast<size_t>(place.id) + 1, NOT_JUDGED);
        // Taken after the resize above, which could otherwise move the vector and leave the
        // reference dangling.
        int16_t& slot = judged[static_cast<size_t>(place.id)];
        if (slot == NOT_JUDGED)
        {
            // A refusal is remembered like a value, so the league is asked about this club and
            // player once a day.
            if (league != nullptr && !league->is_player_allowed(place.id, team->team_id, false))
                slot = NOT_ALLOWED;
            else
            {
                judge_player(team, place.player);
                // Copied at once, since the next club to judge him overwrites team_values.
                slot = place.player->team_values.overall_value;
            }
        }
        if (slot == NOT_ALLOWED)
            continue;
        fresh[place.code].push_back({slot, place.id, place.stamp, place.player});
        any = true;
    }
    board.places_read = places.size();
    if (!any)
        return;
    const auto better = [](const CANDIDATE& a, const CANDIDATE& b)
    {
        if (a.value != b.value)
            return a.value > b.value;
        return a.id > b.id;
    };
    // Tells board entries whose player has left the list or has a newer place. Groups without
    // newcomers are not cleaned here; choose_player skips such entries itself.
    const auto gone = [this](const CANDIDATE& c) { return stamps[static_cast<size_t>(c.id)] != c.stamp; };
    for (int32_t g = 0; g < POSITION_GROUPS; ++g)
    {
        if (fresh[g].empty())
            continue;
        std::vector<CANDIDATE>& group = board.groups[g];
        // remove_if keeps the rest in order, so the group is still sorted for the merge below.
        group.erase(std::remove_if(group.begin(), group.end(), gone), group.end());
        std::sort(fresh[g].begin(), fresh[g].end(), better);
        std::vector<CANDIDATE> merged;
        merged.reserve(group.size() + fresh[g].size());
        // Both halves must be sorted by the same rule as the merge. Higher values come first and a
        // tie goes to the higher id: 55 with id 12 stands before 55 with id 9.
        std::merge(group.begin(), group.end(), fresh[g].begin(), fresh[g].end(), std::back_inserter(merged),
                   better);
        group = std::move(merged);
    }
}

bool RULE5_DRAFT::would_make_roster(TEAM* team, PLAYER* candidate, uint64_t organization_signature,
                                    std::unique_ptr<TEAM_ROSTER_TRIAL>* trial)
{
    using namespace rule5_draft_impl;
    // A club takes a player only when he would earn a place on its active roster: a
    // draftee must stay there all season, so one who merely fits the 40-man roster
    // would push an established regular down to the minors.
    if (!use_working_memory)
        return team->would_make_roster(candidate, false, false, false);
    // The candidate belongs to another organisation, so the club's signature says nothing about
    // him. His own two marks are mixed in, and a change in either asks the question again.
    uint64_t signature = organization_signature;
    mix(signature, (static_cast<uint64_t>(candidate->is_on_waivers) << 8) | candidate->must_be_active);
    const int64_t key = pair_key(team->team_id, candidate->id);
    const auto found = roster_answers.find(key);
    // An answer under another signature is out of date; it is worked out afresh and overwritten
    // below.
    if (found != roster_answers.end() && found->second.signature == signature)
        return found->second.makes_roster;
    // The club's players stay as they are through one choice: they are judged once.
    if (*trial == nullptr)
        *trial = std::make_unique<TEAM_ROSTER_TRIAL>(team, false, false, false);
    // The trial belongs to the caller's single choice, so the candidates tried in that choice
    // share it.
    const bool answer = (*trial)->admits(candidate);
    roster_answers[key] = ROSTER_ANSWER{signature, answer};
    return answer;
}

void RULE5_DRAFT::set_up_order_by_record()
{
    using namespace rule5_draft_impl;
    const LEAGUE* league = find_league(league_id);
    if (league == nullptr)
        return;
    std::vector<TEAM*> order = league_teams(*league);
    if (order.empty())
        return;
    // The sort reads last_season_pct, so it has to be worked out for all clubs first. A club at
    // .400 then picks before one at .500.
    for (TEAM* team : order)
        team->compute_last_season_pct();
    // Equal records keep the league's team order, so a replayed save drafts the same.
    std::stable_sort(order.begin(), order.end(),
                     [](const TEAM* a, const TEAM* b) { return a->last_season_pct < b->last_season_pct; });
    rebuild_entries(*this, order);
}

// Draws the order at random instead of by record, and writes it through the same rebuild.
void RULE5_DRAFT::set_up_order()
{
    using namespace rule5_draft_impl;
    const LEAGUE* league = find_league(league_id);
    if (league == nullptr)
        return;
    std::vector<TEAM*> order = league_teams(*league);
    if (order.empty())
        return;
    // A shuffle from the back: with 30 clubs the first step swaps index 29 with one of 0 to 29,
    // the next index 28 with one of 0 to 28. The random number is taken as 1 to i, hence the minus
    // 1.
    for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<size_t>(get_random_number(static_cast<int32_t>(i)) - 1)]);
    rebuild_entries(*this, order);
}

// Goes through the position groups in order of code and takes the first player who would make the
// club's roster, trying at most three per group. So a player in an earlier group wins over a
// higher value in a later one. Computer clubs read their remembered board; human clubs, or all
// clubs with the memory off, judge the whole list. Both use the same ranking.
PLAYER* RULE5_DRAFT::choose_player()
{
    using namespace rule5_draft_impl;
    TEAM* team = get_team_on_the_clock();
    if (team == nullptr)
    {
        error_msgbox(translate("No team in draft pick!"));
        return nullptr;
    }
    const LEAGUE* league = find_league(league_id);
    // Has to run before a board or judged value is read, since a new date throws them away.
    start_working_day();
    // A human's club judges through its scout's reports, which may change as he works.
    const bool remembered = use_working_memory && team->human_team == 0;
    if (remembered)
    {
        // Each club judges a player (and asks whether the league lets it have him) once a
        // day; its board keeps them in order, and a choice reads only the players that
        // came onto the list since its last.
        // Outside a run the user may have changed any club in between (a pitcher's role,
        // a trade): the places are made again from the list as it stands.
        if (!running || remembered_count != eligible.count)
            remember_eligible_list();
        CLUB_BOARD& board = boards[team->team_id];
        read_new_places(board, team, league);
        // Fills the player_list that the signature on the next line reads.
        team->build_organization_player_list();
        const uint64_t signature = organization_signature(*team);
        std::unique_ptr<TEAM_ROSTER_TRIAL> trial;
        for (const std::vector<CANDIDATE>& group : board.groups)
        {
            // Counts players really put to the roster test; entries that are out of date do not
            // use up one of the three tries.
            size_t tried = 0;
            for (const CANDIDATE& candidate : group)
            {
                // The board is cleaned only in part when read, so the stamp is checked again here.
                if (stamps[static_cast<size_t>(candidate.id)] != candidate.stamp ||
                    candidate.player->organization_id == team->team_id)
                    continue;
                if (would_make_roster(team, candidate.player, signature, &trial))
                    return candidate.player;
                if (++tried == CANDIDATES_PER_GROUP)
                    break;
            }
        }
        return nullptr;
    }
    struct JUDGED
    {
        int16_t value;
        PLAYER* player;
    };
    std::vector<JUDGED> groups[POSITION_GROUPS];
    for (int32_t i = 0; i < eligible.count; ++i)
    {
        PLAYER* p = static_cast<PLAYER*>(eligible.items[i]);
        if (p->organization_id == team->team_id ||
            (league != nullptr && !league->is_player_allowed(p->id, team->team_id, false)))
            continue;
        const uint8_t code = position_code(*p);
        if (code >= POSITION_GROUPS)
            continue;
        judge_player(team, p);
        // The value is copied beside the player, so the sorting below does not depend on
        // team_values staying as it is.
        groups[code].push_back({p->team_values.overall_value, p});
    }
    team->build_organization_player_list();
    // With the memory off would_make_roster answers before it looks at the signature, so 0 is
    // enough.
    const uint64_t signature = use_working_memory ? organization_signature(*team) : 0;
    std::unique_ptr<TEAM_ROSTER_TRIAL> trial;
    for (auto& group : groups)
    {
        // A group of 2 gives 2 candidates and one of 40 gives 3; only that many have to be put in
        // order.
        const size_t candidates = std::min<size_t>(group.size(), CANDIDATES_PER_GROUP);
        const auto better = [](const JUDGED& a, const JUDGED& b)
        {
            if (a.value != b.value)
                return a.value > b.value;
            return a.player->id > b.player->id;
        };
        std::partial_sort(group.begin(), group.begin() + static_cast<std::ptrdiff_t>(candidates), group.end(),
                          better);
        for (size_t k = 0; k < candidates; ++k)
        {
            PLAYER* candidate = group[k].player;
            if (would_make_roster(team, candidate, signature, &trial))
                return candidate;
        }
    }
    return nullptr;
}

int32_t RULE5_DRAFT::suggest_player()
{
    // Tested here first so that the user sees the message once; choose_player would show it as
    // well.
    if (get_team_on_the_clock() == nullptr)
    {
        error_msgbox(translate("No team in draft pick!"));
        return 0;
    }
    const PLAYER* p = choose_player();
    // 0 stands both for nobody who fits and for nobody on the clock. No pick is made.
    return p != nullptr ? p->id : 0;
}

// Moves the player from the losing organisation to the club on the clock, writes the news on both
// sides and ends by advancing the draft. Null is a pass, and so is a player when no club is on the
// clock. Eligibility and roster room are not tested here; draft_player_by_id does that for a pick
// by id.
void RULE5_DRAFT::draft_player(PLAYER* player)
{
    using namespace rule5_draft_impl;
    TEAM* team = get_team_on_the_clock();
    if (team == nullptr && player != nullptr)
    {
        error_msgbox(translate("No team in rule5 draft pick!"));
        player = nullptr;
    }
    if (player == nullptr)
    {
        last_drafted_player_id = -1;
        advance_to_next_pick();
        return;
    }
    // Set before the advance, which reads it at the end of the round to decide whether the draft
    // goes on.
    pick_made_in_round = 1;
    const LEAGUE* league = find_league(league_id);
    TEAM* loser = db->get_team(player->team_id);
    // A player on an affiliate is lost by its parent club, so the transaction and the changed
    // organisation are the parent's.
    if (loser != nullptr && loser->parent_team_id > 0)
        if (TEAM* parent = db->get_team(loser->parent_team_id))
            loser = parent;
    // Noted for the refresh in advance_to_next_pick. A club that changes here without being named
    // would leave stale players on the eligible list.
    changed_organizations[0] = team->team_id;
    changed_organizations[1] = loser != nullptr ? loser->team_id : 0;
    const std::string position = get_position_string(position_code(*player), false).c_str();
    const std::string link = player->get_html_link_string().c_str();
    const std::string team_link = team->get_html_link(true).c_str();
    if (loser != nullptr)
    {
        const std::string lost = std::string(translate("Lost ")) + position + " " + link +
                                 translate(" in the rule 5 draft to the ") + team_link + ".";
        // The player leaves the old organisation before the new club signs him below.
        loser->remove_player_from_organization(player, false, true);
        loser->add_transaction(lost.c_str(), true, true);
        if (loser->human_team)
            trade_news_hooks().send_rule5_loss(loser, team, player);
    }
    team->sign_free_agent(player, nullptr, 0, true, true, false);
    team->apply_fan_reaction_to_player_move(player, false, 0);
    // Set before the computer manager arranges the club. The mark also keeps him out of
    // is_rule5_eligible, so he cannot be taken again in a later round.
    player->must_be_active = 1;
    team->run_computer_manager(true, false);
    last_drafted_player_id = player->id;
    const int32_t team_count = league != nullptr ? static_cast<int32_t>(league_teams(*league).size()) : 0;
    // Counts through the rounds before: with 30 clubs, pick 5 of round 2 is (2 - 1) * 30 + 5 = 35.
    const int32_t overall = (current_round - 1) * team_count + current_pick;
    const std::string pick_text =
        std::string(translate("Drafted ")) + position + " " + link + translate(" in the ") +
        std::to_string(league != nullptr ? league->season_year : 0) + translate(" rule 5 draft ") + "(" +
        translate("Pick ") + std::to_string(current_pick) + translate(", Round ") +
        std::to_string(current_round) + ", " + get_ordinal_number_string(overall).c_str() +
        translate(" overall Pick") + ")";
    team->add_transaction((pick_text + ".").c_str(), true, true);
    player->add_history_line((pick_text + translate(" by the ") + team_link + ".").c_str());
    // Comes last because the texts above read current_round and current_pick, which this call
    // moves on.
    advance_to_next_pick();
}

// The checked way in for a pick by id. A false answer leaves the draft as it was, with the same
// club on the clock.
bool RULE5_DRAFT::draft_player_by_id(int32_t player_id)
{
    using namespace rule5_draft_impl;
    if (player_id > 0)
    {
        TEAM* team = get_team_on_the_clock();
        const LEAGUE* league = find_league(league_id);
        if (team == nullptr || league == nullptr)
            return false;
        // A limit of 0 means the league sets none.
        if (league->rules_secondary_roster_limit != 0 &&
            team->count_40_man_roster() >= league->rules_secondary_roster_limit)
            return false;
        PLAYER* player = db->get_player(player_id);
        if (player == nullptr || !is_eligible(player_id) || player->organization_id == team->team_id ||
            !league->is_player_allowed(player_id, team->team_id, false))
            return false;
        draft_player(player);
        return true;
    }
    if (player_id != 0)
        return false;
    last_drafted_player_id = -1;
    advance_to_next_pick();
    return true;
}

// Makes one pick for the club on the clock. Its own draft list for this round comes first; failing
// that, a human club passes and a computer club chooses.
void RULE5_DRAFT::make_next_pick()
{
    TEAM* team = get_team_on_the_clock();
    if (team == nullptr)
        return;
    std::vector<DRAFT_LIST*> entries;
    for (int32_t i = 0; i < team->draft_lists.count; ++i)
        if (DRAFT_LIST* entry = static_cast<DRAFT_LIST*>(team->draft_lists.items[i]);
            entry != nullptr && entry->list_key == current_round)
            entries.push_back(entry);
    // Lowest rank first; entries of equal rank stay in the order the club's list holds them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DRAFT_LIST* a, const DRAFT_LIST* b) { return a->rank < b->rank; });
    // Players taken since the list was made, or now in the club's own organisation, are passed
    // over and the next entry is tried.
    for (DRAFT_LIST* entry : entries)
        if (is_eligible(entry->player_id))
            if (PLAYER* p = db->get_player(entry->player_id);
                p != nullptr && p->organization_id != team->team_id)
            {
                draft_player(p);
                return;
            }
    if (team->human_team)
    {
        last_drafted_player_id = -1;
        advance_to_next_pick();
        return;
    }
    // When nobody fits, choose_player answers null and draft_player turns that into a pass.
    draft_player(choose_player());
}

// The list of players is brought up to date first, since the end of the draft is decided on its
// length below.
void RULE5_DRAFT::advance_to_next_pick()
{
    using namespace rule5_draft_impl;
    // Only the two organisations of the last pick changed; a pass changed nothing.
    if (use_working_memory && eligible_current)
        refresh_changed_organizations();
    else
        build_eligible_list();
    started = 1;
    ++current_pick;
    bool empty_round = false;
    // No entry for the next number means the round is over: with 30 clubs, pick 31 of round 1 is
    // not found, so the draft moves to round 2, pick 1.
    if (find_pick(current_pick, current_round) == nullptr)
    {
        // Has to be read before the mark is cleared for the new round two lines below.
        empty_round = !pick_made_in_round;
        ++current_round;
        current_pick = 1;
        pick_made_in_round = 0;
    }
    // Any one of three things ends the draft: nobody left to take, a full round of passes, or the
    // last round done. With 10 rounds the third comes when current_round reaches 11.
    if (eligible.count == 0 || empty_round || current_round > rounds)
    {
        finished = 1;
        if (db != nullptr && db->world != nullptr)
            db->world->close_or_postpone_events(EVENT_RULE5_DRAFT, league_id, false, 0);
        if (const LEAGUE* league = find_league(league_id))
            for (TEAM* team : league_teams(*league))
                team->delete_draft_lists();
    }
}

void RULE5_DRAFT::run_until_human_pick()
{
    // 0 when there is no manager or he has no club; the loop then has no human pick to wait for
    // and runs on to the end.
    const int32_t human_team_id =
        db != nullptr && db->current_manager != nullptr ? db->current_manager->team_id : 0;
    // Built before running is set. During a run choose_player trusts the memory as long as the
    // list's length agrees, so the run must start from a fresh one.
    build_eligible_list();
    APP_HOOKS& bar = app_hooks();
    bar.show_progress_bar("Please wait...", "Drafting", 1, false);
    running = true;
    while (!finished)
    {
        const TEAM* team = get_team_on_the_clock();
        if (team == nullptr || (human_team_id != 0 && team->team_id == human_team_id))
            break;
        make_next_pick();
    }
    // Off again so that the next single choice remakes the memory, since the user may change clubs
    // in between.
    running = false;
    bar.close_progress_bar();
}

void RULE5_DRAFT::run_until_round_end()
{
    // Kept aside because make_next_pick moves current_round on when the round closes.
    const int32_t round = current_round;
    build_eligible_list();
    APP_HOOKS& bar = app_hooks();
    bar.show_progress_bar("Please wait...", "Drafting", 1, false);
    running = true;
    while (!finished && current_round == round && get_team_on_the_clock() != nullptr)
        make_next_pick();
    running = false;
    bar.close_progress_bar();
}

void RULE5_DRAFT::run_to_end()
{
    using namespace rule5_draft_impl;
    const LEAGUE* league = find_league(league_id);
    const std::string message = std::string(league != nullptr ? league->abbr.c_str() : "") + " Drafting";
    build_eligible_list();
    APP_HOOKS& bar = app_hooks();
    bar.show_progress_bar("Please wait...", message.c_str(), 1, false);
    running = true;
    // Does not stop for human clubs: they draft from their own lists or pass, as make_next_pick
    // decides.
    while (!finished && get_team_on_the_clock() != nullptr)
        make_next_pick();
    running = false;
    bar.close_progress_bar();
}
