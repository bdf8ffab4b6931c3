// The computer general manager's pursuit of free agents. The players the organisation
// already has are made to look more valuable than they are judged (a newcomer must be
// clearly better to displace one), the free agents it could sign join them, the best
// active roster that pool allows is simulated, and the free agents who made it are signed
// or made offers.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/players/player_contract.h"
#include "model/teams/payroll_scope.h"
#include "model/teams/team.h"
#include "model/teams/team_gm_lists.h"
#include "model/teams/team_judged_values.h"
#include "model/teams/team_judging_walk.h"
#include "model/teams/team_keep_shares.h"
#include "model/teams/team_moves_text.h"
#include "model/teams/team_roster_selection.h"
#include "model/teams/team_roster_shape.h"
#include "model/teams/team_roster_slots.h"
#include "model/teams/team_signing_need.h"
#include "model/world/league.h"
#include "model/world/playoff_fixture.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace team_free_agent_pursuit_impl
{
using namespace team_rosters_impl;
using namespace team_keep_shares;

constexpr uint8_t STATE_PRESEASON = 0;
constexpr uint8_t STATE_SEASON = 2;
constexpr uint8_t STATE_PLAYOFFS = 3;
constexpr uint8_t STATE_OFFSEASON = 4;
constexpr int32_t WORK_POSITIONS = 15;
constexpr int32_t PLACE_COUNTS = 16;
constexpr int32_t MONEY_WITHOUT_FINANCES = 10000000;

using WORST = PLAYER* [WORK_POSITIONS];

int32_t judged_key(const PLAYER* player, int32_t work)
{
    return work == 1 ? player->team_values.pitching_value : player->team_values.overall_value;
}

// The weakest active player per work position.
void enter_worst(WORST& worst, PLAYER* player)
{
    const int32_t work = player->best_position_work;
    if (work < 0 || work >= WORK_POSITIONS)
        return;
    if (worst[work] == nullptr || judged_key(player, work) < judged_key(worst[work], work))
        worst[work] = player;
}

// The pool with an index of its members, one bit per player id of the open game
// (every free agent is checked against it); a player outside that range is looked
// for in a short list.
struct POOL
{
    std::vector<PLAYER*> players;
    std::vector<uint64_t> bits;
    std::vector<const PLAYER*> others;

    POOL() : bits(static_cast<size_t>(db != nullptr ? db->players.count : 0) / 64 + 1, 0) {}

    bool in_range(const PLAYER* player) const
    {
        return player->id > 0 && static_cast<size_t>(player->id) < bits.size() * 64;
    }
    void add(PLAYER* player)
    {
        players.push_back(player);
        if (in_range(player))
            bits[static_cast<size_t>(player->id) / 64] |= uint64_t{1} << (player->id % 64);
        else
            others.push_back(player);
    }
    // Held without being one of the players: a free agent left out of the selection.
    void note(const PLAYER* player)
    {
        if (in_range(player))
            bits[static_cast<size_t>(player->id) / 64] |= uint64_t{1} << (player->id % 64);
        else
            others.push_back(player);
    }
    void clear()
    {
        players.clear();
        std::fill(bits.begin(), bits.end(), 0);
        others.clear();
    }
    bool holds(const PLAYER* player) const
    {
        if (in_range(player))
            return (bits[static_cast<size_t>(player->id) / 64] >> (player->id % 64) & 1) != 0;
        return std::find(others.begin(), others.end(), player) != others.end();
    }
};

std::vector<PLAYER*> listed_players(const PTRARRAY& array)
{
    std::vector<PLAYER*> list;
    for (int32_t i = 0; i < array.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(array.items[i]))
            list.push_back(player);
    return list;
}

// A league's free agents, the players a few places ahead asked from memory as the walk
// goes: the list may hold every free agent of the game, each club walks it several times
// a day, and the walks wait on fetching the players rather than on their tests.
class LISTED_FREE_AGENTS
{
  public:
    static constexpr int32_t AHEAD = 8;
    struct END
    {
    };
    class ITERATOR
    {
      public:
        ITERATOR(const PTRARRAY& list, int32_t at) : list_(list), at_(at)
        {
            for (int32_t i = at; i < at + AHEAD && i < list_.count; ++i)
                fetch(i);
            skip();
        }
        PLAYER* operator*() const { return static_cast<PLAYER*>(list_.items[at_]); }
        ITERATOR& operator++()
        {
            ++at_;
            skip();
            return *this;
        }
        bool operator==(END) const { return at_ >= list_.count; }

      private:
        void fetch(int32_t i) const
        {
            if (const PLAYER* player = static_cast<const PLAYER*>(list_.items[i]))
            {
                // The first tests read whether he is free and his id (the pool's table).
                __builtin_prefetch(&player->free_agent);
                __builtin_prefetch(&player->id);
                __builtin_prefetch(&player->injury_left);
                __builtin_prefetch(&player->best_position_work);
            }
        }
        void skip()
        {
            for (; at_ < list_.count; ++at_)
            {
                if (at_ + AHEAD < list_.count)
                    fetch(at_ + AHEAD);
                if (list_.items[at_] != nullptr)
                    return;
            }
        }
        const PTRARRAY& list_;
        int32_t at_;
    };

    explicit LISTED_FREE_AGENTS(const PTRARRAY& list) : list_(list) {}
    ITERATOR begin() const { return ITERATOR(list_, 0); }
    END end() const { return END{}; }

  private:
    const PTRARRAY& list_;
};

// The keep weight reads each player's contract and extension, whose lines his judgement
// just before leaves cold: in a world of many seasons every one of them was a wait. They
// are asked a few players ahead.
void ask_keep_weight_ahead(const std::vector<PLAYER*>& players, size_t i)
{
    constexpr size_t AHEAD = 3;
    if (i + AHEAD < players.size())
        if (const PLAYER* ahead = players[i + AHEAD])
        {
            __builtin_prefetch(&ahead->contract.current_year);
            __builtin_prefetch(&ahead->contract_extension.salary0);
        }
}

bool is_courting(const PLAYER* player, int32_t team_id)
{
    return player->has_pending_offer_from(team_id, CONTRACT_OFFER_NEW_CONTRACT) || player->has_best_offer_from(team_id);
}

// A pitcher who can go a hundred pitches counts toward the rotation.
int32_t work_position(PLAYER* player)
{
    const int32_t best = player->get_best_position();
    return best == 1 && player->pitching_ratings_misc.endurance >= 100 ? 11 : best;
}

// The lowest affiliate judges by potential: the recently drafted and signed stay.
void apply_potential_judgement(PLAYER* player, int32_t world_year)
{
    PLAYER_VALUES& judged = player->team_values;
    judged.overall_value = judged.talent_value;
    judged.offensive_value = judged.offensive_value_talent;
    judged.pitching_value = judged.pitching_value_talent;
    const int32_t since_draft = world_year - player->draft_year;
    double factor = since_draft <= 4 ? -0.05 * (5 - since_draft) : 0.0;
    if (since_draft == 0 || player->signing_hold_days > 60)
        factor += 0.2;
    apply_keep_factor(player, factor);
}

bool in_playoff_pairing(const LEAGUE* league, int32_t team_id)
{
    for (int32_t i = 0; i < league->playoff_fixtures.count; ++i)
        if (const PLAYOFF_FIXTURE* fixture = static_cast<const PLAYOFF_FIXTURE*>(league->playoff_fixtures.items[i]))
            if (fixture->team_id0 == static_cast<uint32_t>(team_id) || fixture->team_id1 == static_cast<uint32_t>(team_id))
                return true;
    return false;
}

int32_t world_year()
{
    return db != nullptr && db->world != nullptr ? db->world->date.get_year() : 0;
}

// An outright signing: one-year minor league terms, fan reaction and the lines.
// minor_texts picks the minor league contract's texts over the plain signing's; major
// makes the contract a major league one.
bool sign_outright(TEAM* team, PLAYER* player, bool minor_texts, bool major, bool team_line_major,
                   bool line_to_organization)
{
    if (!team->sign_free_agent(player, nullptr, 0, false, false, false))
        return false;
    team->apply_fan_reaction_to_player_move(player, false, 0);
    player->contract.years = 1;
    player->contract.is_major = major ? 1 : 0;
    TEAM* organization = team->parent_team_id > 0 ? resolve_team(team->parent_team_id) : team;
    if (organization == nullptr)
        organization = team;
    const std::string line = minor_texts
                                 ? roster_move_line("Signed free agent ", player, " to a minor league contract.")
                                 : roster_move_line("Signed ", player, ".");
    team->add_transaction(line.c_str(), team_line_major, true);
    if (line_to_organization && organization != team)
        organization->add_transaction(line.c_str(), false, true);
    const std::string history =
        minor_texts ? std::string("Signed a 1-year minor league contract with the ") + organization->make_html_link(true) +
                          " organization."
                    : std::string("Signed with the ") + organization->make_html_link(true) + " organization.";
    player->add_history_line(history.c_str());
    return true;
}

struct MONEY_FACTORS
{
    double raise;
    double raise_expensive;
    double fresh_cheap;
    double fresh_expensive;
};

MONEY_FACTORS factors_for(int64_t money)
{
    if (money > 70000000)
        return {1.25, 1.125, 1.2, 1.1};
    if (money > 55000000)
        return {1.15, 1.075, 1.15, 1.075};
    if (money > 45000000)
        return {1.1, 1.05, 1.1, 1.05};
    if (money > 35000000)
        return {1.05, 1.025, 1.07, 1.035};
    if (money > 25000000)
        return {1.02, 1.01, 1.05, 1.025};
    return {1.02, 1.01, 1.0, 1.0};
}

// The working position the count of places reads (the rotation's mark included).
void set_work_position(PLAYER* player)
{
    const int32_t work = work_position(player);
    if (work == 11)
        team_signing_need::give_rotation_mark(player);
    else
        player->best_position_work = work;
}

int32_t affiliate_roster_size(const LEAGUE* own, const LEAGUE* governing)
{
    if (own->parent_league_id > 0 && own->rules_active_roster_limit != 0)
        return std::min<int32_t>(own->rules_active_roster_limit, 25);
    return planned_roster_size(governing);
}

// Whether the organisation's own pass, once its affiliates are done, reaches its
// judgements: it judges every player of the organisation before it reads any of their
// judged values (those off its active roster only once it goes on to sign). The tests
// that come before it in sign_needed_free_agents, asked before the affiliates run. None
// of what they read changes while the affiliates sign.
bool judges_whole_organization_in_pass(const TEAM* team)
{
    if (team->parent_team_id > 0 || !team->is_computer_controlled(3))
        return false;
    const LEAGUE* own = resolve_league(team->league_id);
    if (own == nullptr)
        return false;
    const uint8_t state = own->league_state;
    return state != STATE_OFFSEASON && (state != STATE_PLAYOFFS || in_playoff_pairing(own, team->team_id));
}

// The selection rules both pursuits share.
ROSTER_SELECTION_RULES selection_rules(const TEAM* team, const LEAGUE* own, const LEAGUE* governing, int32_t size)
{
    ROSTER_SELECTION_RULES selection;
    selection.size = size;
    selection.shape = make_roster_shape(own, size, team->uses_designated_hitter(), 0, 1);
    selection.league_id = team->league_id;
    selection.team_id = team->team_id;
    selection.rules = governing;
    selection.foreigner_rule_in_fill = false;
    return selection;
}
// The full pass's tests of a free agent that read beyond his own record: whether the
// league lets him join the club, the minor league terms where only those are offered, and
// a grudge (which in the season walks his records), in that order.
struct CANDIDATE_TERMS
{
    const LEAGUE* league;
    int32_t team_id;
    int32_t organization_id;
    bool minor_deal_only;
};

bool meets_candidate_terms(PLAYER* player, const CANDIDATE_TERMS& terms)
{
    return terms.league->is_player_allowed(player->id, terms.team_id, true) &&
           (!terms.minor_deal_only || player->would_accept_minor_league_contract(terms.organization_id, true)) &&
           !player->refuses_offers_from(terms.team_id);
}

// Whether copying his own values over his judged ones would leave every byte as it is.
bool judged_as_own(const PLAYER& player)
{
    // The values up to extra_value lie side by side, the season's performance after them.
    static_assert(offsetof(PLAYER_VALUES, extra_value) == 31 * sizeof(int16_t));
    constexpr size_t WHOLE_VALUES = offsetof(PLAYER_VALUES, extra_value) + sizeof(int16_t);
    return std::memcmp(&player.team_values, &player.values, WHOLE_VALUES) == 0 &&
           std::memcmp(&player.team_values.season_performance, &player.values.season_performance,
                       sizeof(double)) == 0;
}

// The club's open offer that it chose not to make leaves his list: kept there beside the
// offer he already answered, it would make two offers of one club, and a save read back
// keeps only the later of those, so the reopened game would differ from the one saved.
void drop_unmade_offer(PLAYER* player, CONTRACT_OFFER* offer)
{
    if (offer->submitted)
        return;
    for (int32_t i = player->contract_offers.count - 1; i >= 0; --i)
        if (player->contract_offers.items[i] == offer)
            player->contract_offers.remove_at(i);
    offer->withdrawn = 1;
}
} // namespace team_free_agent_pursuit_impl

bool TEAM::sign_needed_free_agents(bool organisation_judges_after, const PTRARRAY** unmarked_list)
{
    using namespace team_free_agent_pursuit_impl;
    if (db == nullptr)
        return false;
    bool result = false;
    // The list known to hold no rotation marks, handed back on every way out.
    const PTRARRAY* unmarked = unmarked_list != nullptr ? *unmarked_list : nullptr;
    struct HAND_BACK
    {
        const PTRARRAY** to;
        const PTRARRAY*& unmarked;
        ~HAND_BACK()
        {
            if (to != nullptr)
                *to = unmarked;
        }
    } hand_back{unmarked_list, unmarked};

    // The affiliates first, the lowest classification first.
    std::vector<TEAM*> farm;
    for (int32_t affiliate_id : affiliates)
        if (TEAM* affiliate = affiliate_id > 0 ? resolve_team(affiliate_id) : nullptr)
            farm.push_back(affiliate);
    if (!farm.empty() && is_computer_controlled(2))
    {
        std::stable_sort(farm.begin(), farm.end(), [](const TEAM* a, const TEAM* b) { return a->level > b->level; });
        const bool judges_after = judges_whole_organization_in_pass(this);
        // An affiliate that ends its pass right after taking the marks off leaves the
        // list without any for the next one.
        const PTRARRAY* unmarked_by_farm = nullptr;
        for (TEAM* affiliate : farm)
            if (affiliate->sign_needed_free_agents(judges_after, &unmarked_by_farm))
            {
                reorganize_minor_leagues(true);
                unmarked_by_farm = nullptr;
                result = true;
            }
        unmarked = nullptr;
    }
    const bool affiliate = parent_team_id > 0;
    if (!affiliate && !is_computer_controlled(3))
        return result;
    LEAGUE* own = resolve_league(league_id);
    if (own == nullptr)
        return result;
    LEAGUE* governing = own->parent_league_id > 0 ? resolve_league(own->parent_league_id) : own;
    if (governing == nullptr)
        governing = own;
    TEAM* parent = affiliate ? resolve_team(parent_team_id) : nullptr;
    const int32_t organization_id = affiliate ? parent_team_id : team_id;
    const int32_t coach = human_team ? manager : general_manager;
    const COACH* judge = coach > 0 ? db->get_coach(coach) : nullptr;
    const bool lowest = affiliate && is_lowest_affiliate();

    POOL pooled;
    std::vector<PLAYER*>& pool = pooled.players;
    ROSTER_SELECTION_RULES selection;
    // The free agents pooled with their terms not yet tested, and the terms they need.
    std::optional<POOL> untested;
    CANDIDATE_TERMS terms{};
    // The organisation's own pool, its selection kept, and the free agents it would take
    // none of, left out (whether still untested beside each).
    std::vector<PLAYER*> own_pool;
    std::optional<SIMULATED_ROSTER_TRIAL> by_own;
    std::vector<std::pair<PLAYER*, bool>> left_out;
    // The list's places from tail_from on, not yet walked: none of their free agents can
    // make the selection over the club's own players, and their keys are at most
    // tail_bound. Walked (consider_later each) only once the players left out are needed
    // one by one.
    int32_t tail_from = -1;
    team_signing_need::KEY_BOUND tail_bound{};
    std::function<void(PLAYER*)> consider_later;
    for (int32_t evaluation = 0;; ++evaluation)
    {
        // The season window.
        const uint8_t state = own->league_state;
        if (state == STATE_OFFSEASON || (affiliate && state == STATE_PRESEASON))
            return result;
        if (state == STATE_PLAYOFFS && !in_playoff_pairing(own, team_id))
            return result;

        // The organisation's players, judged and made to look better than judged.
        if (affiliate || !farm.empty())
            build_organization_player_list();
        else
            build_roster_player_list();
        std::vector<PLAYER*> players = listed_players(player_list);
        // An affiliate whose roster is surely in no need is done without judging anyone:
        // its organisation's pass judges every one of its players again before it reads
        // them (nothing else reads them before they are judged again), and nothing below
        // but the walk resetting the rotation's mark would touch the game.
        if (affiliate && organisation_judges_after && evaluation == 0 &&
            team_signing_need::surely_in_no_need(*this, players, affiliate_roster_size(own, governing)))
        {
            // Nothing since the last walk over the list set a mark: it has none to take.
            if (unmarked != &governing->free_agents)
                team_signing_need::take_off_rotation_marks(governing->free_agents);
            unmarked = &governing->free_agents;
            return result;
        }
        unmarked = nullptr; // the judgements below mark the rotation
        WORST worst = {};
        pooled.clear();
        int32_t pitchers = 0;
        int32_t hitters = 0;
        const double base = affiliate || !farm.empty() ? 0.15 : 0.03;
        const GROUP_INDEX active(active_roster);
        auto judge_with_keep_factor = [&](PLAYER* player)
        {
            player->judged_overall_before_adjustment = player->team_values.overall_value;
            if (lowest)
                apply_potential_judgement(player, world_year());
            else
                apply_keep_factor(player, base + (is_out_of_options(player, governing) ? 0.02 : 0.0) +
                                              focus_share(team_focus, player) + player->get_keep_weight(governing));
        };
        // An organisation whose active roster alone surely fills the count's places needs
        // no count, and only its active players' judgements decide whether a free agent
        // is an upgrade: the others are looked at only once the club goes on to sign
        // (their working positions and judged values are read by nobody else before
        // being worked out again). One still on the list of free agents (signed today)
        // has his working position at once: the walk for an upgrade reads it.
        std::vector<PLAYER*> later;
        std::vector<bool> later_placed;
        bool surely_no_need = false;
        const std::vector<const PLAYER*>* listed = nullptr;
        if (!affiliate)
        {
            std::vector<PLAYER*> on_active;
            for (PLAYER* player : players)
                if (active.contains(player->id))
                    on_active.push_back(player);
            surely_no_need = team_signing_need::organisation_surely_in_no_need(
                *this, on_active, planned_roster_size(governing));
            if (surely_no_need)
            {
                later.reserve(players.size() - on_active.size());
                later_placed.reserve(players.size() - on_active.size());
                listed = team_signing_need::listed_players(*governing);
            }
        }
        for (size_t i = 0; i < players.size(); ++i)
        {
            PLAYER* player = players[i];
            const bool on_active = active.contains(player->id);
            if (surely_no_need && !on_active)
            {
                const bool on_list =
                    listed == nullptr || std::binary_search(listed->begin(), listed->end(), player);
                if (on_list)
                    set_work_position(player);
                later.push_back(player);
                later_placed.push_back(on_list);
                pooled.add(player);
                continue;
            }
            team_judging_walk::ask_ahead(judge, coach, players, i);
            ask_keep_weight_ahead(players, i);
            judge_player_values(judge, coach, player, &player->team_values);
            set_work_position(player);
            (player->position == 1 ? pitchers : hitters) += 1;
            judge_with_keep_factor(player);
            if (on_active)
                enter_worst(worst, player);
            pooled.add(player);
        }
        // An affiliate with a full roster is done; the count of places only reads.
        if (affiliate && own->rules_active_roster_limit != 0 &&
            static_cast<int32_t>(pool.size()) >= static_cast<int32_t>(own->rules_active_roster_limit))
            return result;
        int32_t places[PLACE_COUNTS] = {};
        if (!surely_no_need)
            count_roster_places_by_position(places);

        if (!affiliate)
        {
            // Free agents already being courted count as the club's own.
            auto count_if_courted = [&](PLAYER* player)
            {
                // Every test only reads: the cheap ones and the courting first.
                if (!player->free_agent || player->last_organization_id == organization_id ||
                    player->injury_left > 0 || pooled.holds(player) || !is_courting(player, team_id) ||
                    !governing->is_player_allowed(player->id, team_id, true))
                    return;
                set_work_position(player);
                // His judged values start from his own, as a candidate's do: what his
                // record held was another pass's scratch work, or nothing in a game just
                // opened, which made the reopened game judge him worthless.
                player->team_values = player->values;
                player->judged_overall_before_adjustment = player->team_values.overall_value;
                apply_keep_factor(player, 0.10 + focus_share(team_focus, player));
                enter_worst(worst, player);
                if (player->best_position_work >= 0 && player->best_position_work < PLACE_COUNTS)
                    ++places[player->best_position_work];
                pooled.add(player);
            };
            // Only a player holding an offer can be courted: in a signing pass the walk
            // looks at those alone, in list order.
            const PTRARRAY& listed = governing->free_agents;
            if (const std::vector<int32_t>* holders = team_signing_need::offer_holder_places(*governing))
            {
                for (const int32_t place : *holders)
                    if (PLAYER* player = static_cast<PLAYER*>(listed.items[place]))
                        count_if_courted(player);
            }
            else
                for (PLAYER* player : LISTED_FREE_AGENTS(listed))
                    count_if_courted(player);
        }

        const int32_t size =
            affiliate ? affiliate_roster_size(own, governing) : planned_roster_size(governing);

        const bool need = !surely_no_need && team_signing_need::needs_players(
                                                 {pitchers, hitters, static_cast<int32_t>(pool.size()), size,
                                                  pitching_staff.rotation_size},
                                                 places);

        bool upgrade = false;
        if (!affiliate && !need)
        {
            const bool designated_hitter = uses_designated_hitter();
            for (PLAYER* player : LISTED_FREE_AGENTS(governing->free_agents))
            {
                const int32_t work = player->best_position_work;
                if (work < 0 || work >= WORK_POSITIONS || worst[work] == nullptr)
                {
                    upgrade = true;
                    continue;
                }
                if (!player->free_agent || !governing->is_player_allowed(player->id, team_id, true) ||
                    player->refuses_offers_from(team_id) || is_courting(player, team_id))
                    continue;
                if (work == 1)
                    upgrade = worst[1]->team_values.pitching_value < round_to_long(0.9 * player->values.pitching_value);
                else if (work == 10)
                {
                    if (!designated_hitter)
                        continue;
                    upgrade =
                        worst[10]->team_values.offensive_value < round_to_long(0.9 * player->values.offensive_value);
                }
                else if (worst[work]->team_values.overall_value < round_to_long(0.9 * player->values.overall_value))
                {
                    calculate_player_value(coach, player, false);
                    upgrade = worst[work]->team_values.overall_value < player->team_values.overall_value;
                }
                // The list runs from the best down: the first real comparison decides.
                break;
            }
        }
        team_signing_need::take_off_rotation_marks(governing->free_agents);
        unmarked = &governing->free_agents;
        if (!need && !upgrade)
            return result;
        unmarked = nullptr;
        if (!later.empty())
        {
            for (size_t i = 0; i < later.size(); ++i)
            {
                PLAYER* player = later[i];
                team_judging_walk::ask_ahead(judge, coach, later, i);
                ask_keep_weight_ahead(later, i);
                judge_player_values(judge, coach, player, &player->team_values);
                if (!later_placed[i])
                    set_work_position(player);
                judge_with_keep_factor(player);
            }
        }

        // An affiliate in need lets its organisation reshuffle first, once.
        if (affiliate && need && evaluation == 0 && parent != nullptr && parent->is_computer_controlled(6) &&
            (!lowest || own->rules_active_roster_limit != 0))
        {
            parent->reorganize_minor_leagues(true);
            continue;
        }

        // The free agents the club could sign.
        const int64_t money = governing->rules_financials ? get_money_available(false) : MONEY_WITHOUT_FINANCES;
        // An affiliate signs only on minor league terms; its organisation too while its
        // money runs short.
        const bool minor_deal_only = affiliate || !(money > finances.budget / 20);
        terms = CANDIDATE_TERMS{own, team_id, organization_id, minor_deal_only};
        // Most of the list never makes the roster the selection below simulates, and the
        // terms cost more than the rest: an organisation's free agent whose judged values
        // are already his own (as the pool wants them) joins the pool untested, and only
        // those of them the selection takes are tested. One who fails is left out and the
        // selection made again: a player the selection does not take changes nothing it
        // does, so the pool of those who passed gives the same roster as the pool of all
        // who would have. Every test only reads, so asked later it answers the same.
        // The list runs from the most valuable down, and the selection takes from the
        // top: the first places of a roster's size are tested at once all the same, or
        // the men the terms turn away (the best, short of money) would be taken and the
        // selection made again nearly every time.
        if (!affiliate)
            untested.emplace();
        selection = selection_rules(this, own, governing, size);
        selection.role_makes_starter = false;
        if (affiliate)
        {
            selection.shape.starters = std::max(0, selection.shape.starters - 1);
            selection.shape.relievers = std::max(0, selection.shape.relievers - 2);
        }
        const bool no_limit = own->rules_active_roster_limit == 0;
        selection.is_keeper = [](const PLAYER* p) { return p->injury_is_injured && !p->free_agent; };
        selection.keeps_place_free = [no_limit](const PLAYER* p) { return no_limit && p->injury_left > 6; };
        // The selection's orders are its own (by value, then id): the pool's order is
        // left as it is. In the season the long injured are out of it.
        const bool in_season = own->league_state == STATE_SEASON;
        if (in_season)
            pool.erase(std::remove_if(pool.begin(), pool.end(), [](const PLAYER* p) { return p->injury_left > 29; }),
                       pool.end());
        // Most days the selection takes none of the free agents: it is made over the
        // club's own players first, and a free agent it would not take with them is left
        // out. A player the selection does not take changes nothing it does, so however
        // many such are left out, the selection of the pool without them is the one with
        // them. Only when one would be taken is the selection made over them all.
        own_pool = pool;
        by_own.emplace(own_pool, selection);
        auto enter = [&, in_season](PLAYER* player, bool untested_one)
        {
            if (in_season && player->injury_left > 29)
            {
                pooled.note(player);
                return;
            }
            const std::optional<bool> taken = by_own->would_take(player);
            if (taken.has_value() && !*taken)
            {
                pooled.note(player);
                left_out.emplace_back(player, untested_one);
                return;
            }
            if (untested_one)
                untested->add(player);
            pooled.add(player);
        };
        auto consider = [&, enter](PLAYER* player, bool near_top)
        {
            if (!player->free_agent || player->injury_left > 30 || pooled.holds(player))
                return;
            if (untested && !near_top && judged_as_own(*player))
            {
                enter(player, true);
                return;
            }
            if (!meets_candidate_terms(player, terms))
                return;
            player->team_values = player->values;
            if (affiliate &&
                player->values.talent_value < round_to_long(1.2 * position_level(governing, player)))
            {
                // Below the organisation's standard: only the final fill takes him.
                player->team_values.overall_value = -1;
                player->team_values.offensive_value = -1;
                player->team_values.pitching_value = -1;
            }
            enter(player, false);
        };
        // Below the first places every free agent an organisation pools is judged by his
        // own values (untested or given them), and the selection over its own players is
        // ordered by them: once the highest keys of the list's rest are below every
        // pass's last take, none of the rest can be taken, and all the walk would do with
        // them is leave them out. Most days nobody is taken and the rest is never needed.
        const std::vector<team_signing_need::KEY_BOUND>* bounds =
            untested && !selection.by_talent ? team_signing_need::own_value_key_bounds(*governing) : nullptr;
        const PTRARRAY& candidates = governing->free_agents;
        constexpr int32_t AHEAD = LISTED_FREE_AGENTS::AHEAD;
        int32_t listed_before = 0;
        for (int32_t at = 0; at < candidates.count; ++at)
        {
            if (at + AHEAD < candidates.count)
                if (const PLAYER* ahead = static_cast<const PLAYER*>(candidates.items[at + AHEAD]))
                {
                    __builtin_prefetch(&ahead->free_agent);
                    __builtin_prefetch(&ahead->id);
                    __builtin_prefetch(&ahead->injury_left);
                    __builtin_prefetch(&ahead->best_position_work);
                }
            PLAYER* player = static_cast<PLAYER*>(candidates.items[at]);
            if (player == nullptr)
                continue;
            if (bounds != nullptr && listed_before >= size)
            {
                const team_signing_need::KEY_BOUND& rest = (*bounds)[static_cast<size_t>(at)];
                const int64_t highest[3] = {rest[0], rest[1], rest[2]};
                if (by_own->takes_none_at_or_below(highest))
                {
                    tail_from = at;
                    tail_bound = rest;
                    consider_later = [consider](PLAYER* later) { consider(later, false); };
                    break;
                }
            }
            consider(player, listed_before++ < size);
        }
        break;
    }

    // With a free agent it would take the selection is made again, the others still left
    // out while every pass is full before any of their keys; once that fails, over all.
    SIMULATED_ROSTER_LEFT_OUT beside;
    bool beside_made = false;
    bool all_in = false;
    auto select = [&]()
    {
        if (!all_in)
        {
            if (!beside_made)
            {
                for (const auto& entry : left_out)
                    beside.add(entry.first, selection);
                // The rest of the list not walked: its bound stands for its players.
                if (tail_from >= 0)
                {
                    beside.any = true;
                    for (size_t order = 0; order < 3; ++order)
                        beside.highest[order] = std::max(beside.highest[order], tail_bound[order]);
                }
            }
            beside_made = true;
            if (std::optional<std::vector<PLAYER*>> within = select_simulated_roster_beside(pool, selection, beside))
                return std::move(*within);
            all_in = true;
            // Now the players left out are needed one by one: the rest of the list is
            // walked as it would have been (nothing it reads changed since).
            if (tail_from >= 0)
            {
                const PTRARRAY& candidates = governing->free_agents;
                for (int32_t at = tail_from; at < candidates.count; ++at)
                    if (PLAYER* player = static_cast<PLAYER*>(candidates.items[at]))
                        consider_later(player);
                tail_from = -1;
            }
            for (const auto& [player, untested_one] : left_out)
            {
                pool.push_back(player);
                if (untested_one)
                    untested->add(player);
            }
        }
        return select_simulated_roster(pool, selection);
    };
    std::vector<PLAYER*> chosen;
    if (pool.size() == own_pool.size())
        chosen = by_own->chosen();
    else
        chosen = select();
    if (untested)
    {
        std::vector<const PLAYER*> tested;
        for (;;)
        {
            std::vector<const PLAYER*> failed;
            for (PLAYER* player : chosen)
                if (untested->holds(player) &&
                    std::find(tested.begin(), tested.end(), player) == tested.end())
                {
                    tested.push_back(player);
                    if (!meets_candidate_terms(player, terms))
                        failed.push_back(player);
                }
            if (failed.empty())
                break;
            pool.erase(std::remove_if(pool.begin(), pool.end(),
                                      [&failed](const PLAYER* p)
                                      { return std::find(failed.begin(), failed.end(), p) != failed.end(); }),
                       pool.end());
            chosen = select();
        }
    }
    if (affiliate && own->rules_active_roster_limit != 0)
    {
        // The club's own players stay; free agents only within the league's limit.
        int32_t kept = static_cast<int32_t>(
            std::count_if(chosen.begin(), chosen.end(), [](const PLAYER* p) { return p->team_id != 0; }));
        std::vector<PLAYER*> within;
        for (PLAYER* player : chosen)
            if (player->team_id != 0)
                within.push_back(player);
            else if (kept < static_cast<int32_t>(own->rules_active_roster_limit))
            {
                within.push_back(player);
                ++kept;
            }
        chosen.swap(within);
    }

    // Between two signings the walk below only weighs and makes offers, and tells the
    // scope of each one it makes: the club's payrolls are worked out once a stretch.
    std::optional<PAYROLL_SCOPE> payrolls;
    if (governing->rules_financials)
        payrolls.emplace(*this, PAYROLL_SCOPE::OFFERS::TOLD_OF_EACH);
    for (PLAYER* player : chosen)
    {
        if (!player->free_agent || player->has_best_offer_from(team_id))
            continue;
        if (!governing->rules_financials || player->would_accept_minor_league_contract(organization_id, true))
        {
            // A signing changes the payrolls: it is made, and anything it asks worked
            // out, with the scope closed, and the next stretch opens a fresh one.
            payrolls.reset();
            if (sign_outright(this, player, governing->rules_financials != 0, false, affiliate, true))
                result = true;
            if (governing->rules_financials)
                payrolls.emplace(*this, PAYROLL_SCOPE::OFFERS::TOLD_OF_EACH);
            continue;
        }
        if (player->has_pending_offer_from(team_id, CONTRACT_OFFER_NEW_CONTRACT))
            continue;
        CONTRACT_OFFER* offer = player->get_or_create_offer(team_id, CONTRACT_OFFER_NEW_CONTRACT);
        if (offer == nullptr)
            continue;
        if (const CONTRACT_OFFER* answered = player->find_accepted_offer_from(team_id, CONTRACT_OFFER_NEW_CONTRACT))
        {
            offer->take_terms(*answered);
            offer->scale_salaries(1.02, governing->salary_unit);
        }
        else
            offer->take_terms(player->get_contract_demand(team_id));
        if (offer->get_salary(0) <= round_to_long(1.5 * governing->rules_minimum_salary) || can_afford_contract(*offer))
        {
            player->register_contract_offer(offer);
            if (payrolls)
                payrolls->offers_changed();
        }
        drop_unmade_offer(player, offer);
    }
    return result;
}

bool TEAM::pursue_offseason_free_agents()
{
    using namespace team_free_agent_pursuit_impl;
    if (db == nullptr || parent_team_id != 0 || !is_computer_controlled(3))
        return false;
    LEAGUE* league = resolve_league(league_id);
    if (league == nullptr)
        return false;
    const int32_t coach = human_team ? manager : general_manager;

    // The active roster, judged and made to look better than judged.
    POOL pooled;
    std::vector<PLAYER*>& pool = pooled.players;
    for (int32_t id : active_roster)
        if (PLAYER* player = id > 0 ? db->get_player(id) : nullptr)
            pooled.add(player);
    WORST worst = {};
    int32_t counts[PLACE_COUNTS] = {};
    int32_t pitchers = 0;
    int32_t hitters = 0;
    int32_t starters = 0;
    auto count = [&](const PLAYER* player) {
        const int32_t work = player->best_position_work;
        if (work >= 0 && work < PLACE_COUNTS)
            ++counts[work];
        if (work == 1 && player->is_starter_capable(league_id))
            ++starters;
    };
    const COACH* judge = coach > 0 ? db->get_coach(coach) : nullptr;
    for (size_t i = 0; i < pool.size(); ++i)
    {
        PLAYER* player = pool[i];
        team_judging_walk::ask_ahead(judge, coach, pool, i);
        judge_player_values(judge, coach, player, &player->team_values);
        player->best_position_work = player->get_best_position();
        (player->position == 1 ? pitchers : hitters) += 1;
        count(player);
        player->judged_overall_before_adjustment = player->team_values.overall_value;
        apply_keep_factor(player, 0.12 + (is_out_of_options(player, league) ? 0.02 : 0.0) +
                                      focus_share(team_focus, player) + player->get_keep_weight(league));
        enter_worst(worst, player);
    }

    // Courted free agents count as the club's own; injured ones only when they will be
    // back soon after the season opens, veterans not while rebuilding.
    // The same walk notes every other free agent the club could sign, for a club in need
    // or with an upgrade in sight: the walk for an upgrade between here and the offers
    // only reads, so the tests give the same answers here (the list is walked once).
    const int32_t days_to_opening = std::max(0, league->start_date.get_days_since(db->world->date));
    const bool designated_hitter = uses_designated_hitter();
    const bool minor_league = league->parent_league_id > 0;
    std::vector<PLAYER*> could_sign;
    could_sign.reserve(static_cast<size_t>(league->free_agents.count));
    pool.reserve(pool.size() + static_cast<size_t>(league->free_agents.count));
    for (PLAYER* player : LISTED_FREE_AGENTS(league->free_agents))
    {
        if (!player->free_agent || pooled.holds(player))
            continue;
        if (is_courting(player, team_id) && league->is_player_allowed(player->id, team_id, true))
        {
            const int32_t best = player->get_best_position();
            if (!((best == 10 && !designated_hitter) || player->injury_left > days_to_opening + 9 ||
                  (team_focus == 2 && player->age >= 34)))
            {
                player->best_position_work = best;
                player->team_values = player->values;
                player->judged_overall_before_adjustment = player->team_values.overall_value;
                apply_keep_factor(player, 0.12 + focus_share(team_focus, player));
                enter_worst(worst, player);
                count(player);
                pooled.add(player);
                continue;
            }
        }
        if (player->injury_left > 29 || !league->is_player_allowed(player->id, team_id, true) ||
            player->refuses_offers_from(team_id))
            continue;
        if (minor_league && !player->would_accept_minor_league_contract(team_id, false))
            continue;
        could_sign.push_back(player);
    }

    const int32_t size = planned_roster_size(league);
    const int32_t half = size / 2;
    bool need = pitchers < half - 4 || hitters < half - 3 || static_cast<int32_t>(pool.size()) < size - 2 ||
                counts[2] < 2 || starters < 3;
    for (int32_t position = 3; position <= 9; ++position)
        need = need || counts[position] == 0;

    bool upgrade = false;
    if (!need)
        for (PLAYER* player : LISTED_FREE_AGENTS(league->free_agents))
        {
            const int32_t work = player->best_position_work;
            if (work < 0 || work >= WORK_POSITIONS || worst[work] == nullptr)
            {
                upgrade = true;
                continue;
            }
            if (!player->free_agent || !league->is_player_allowed(player->id, team_id, true) ||
                player->refuses_offers_from(team_id) || is_courting(player, team_id))
                continue;
            if (work == 1)
                upgrade = worst[1]->team_values.pitching_value < player->values.pitching_value;
            else if (work == 10)
            {
                if (!designated_hitter)
                    continue;
                upgrade = worst[10]->team_values.offensive_value < player->values.offensive_value;
            }
            else
                upgrade = worst[work]->team_values.overall_value < player->values.overall_value;
            if (upgrade)
                break;
        }
    if (!need && !upgrade)
        return false;

    // A player listed twice is taken once. The walk since left his record: it is asked
    // for again some players ahead.
    constexpr size_t AHEAD = 8;
    for (size_t i = 0; i < could_sign.size(); ++i)
    {
        if (i + AHEAD < could_sign.size())
        {
            const PLAYER* ahead = could_sign[i + AHEAD];
            __builtin_prefetch(&ahead->id);
            __builtin_prefetch(&ahead->values);
            __builtin_prefetch(&ahead->team_values, 1);
        }
        PLAYER* player = could_sign[i];
        if (!pooled.holds(player))
        {
            player->team_values = player->values;
            pooled.add(player);
        }
    }

    ROSTER_SELECTION_RULES selection = selection_rules(this, league, league, size);
    selection.role_makes_starter = true;
    // The injured who keep their places are those on the club's active roster now. The
    // roster flag left by the last roster move is no guide: a free agent carries his old
    // club's, and a save does not keep it, so a reopened game would keep other players.
    const GROUP_INDEX on_active(active_roster);
    selection.is_keeper = [&on_active](const PLAYER* p) { return p->injury_is_injured && on_active.contains(p->id); };
    bool signed_any = false;
    // This season's payroll with the offers that stand, worked out again only once an
    // offer was made: nothing else in the walk below changes it.
    int64_t payroll = 0;
    bool payroll_known = false;
    // With finances the walk below only makes offers, and tells the scope of each: the
    // players' shares of this and next season's payrolls stay what they are through it.
    std::optional<PAYROLL_SCOPE> payrolls;
    if (league->rules_financials)
        payrolls.emplace(*this, PAYROLL_SCOPE::OFFERS::TOLD_OF_EACH);
    auto make_offer = [&](PLAYER* player, CONTRACT_OFFER* offer)
    {
        player->register_contract_offer(offer);
        payroll_known = false;
        if (payrolls)
            payrolls->offers_changed();
    };
    for (PLAYER* player : select_simulated_roster(pool, selection))
    {
        if (!player->free_agent || player->has_best_offer_from(team_id))
            continue;
        if (!league->rules_financials)
        {
            if (sign_outright(this, player, false, league->parent_league_id <= 0, false, false))
                signed_any = true;
            continue;
        }
        if (get_random_number(3) != 1 || player->has_pending_offer_from(team_id, CONTRACT_OFFER_NEW_CONTRACT))
            continue;
        if (!payroll_known)
        {
            payroll = compute_payroll(true);
            payroll_known = true;
        }
        const int64_t money = get_money_available_for_payroll(payroll);
        const MONEY_FACTORS factors = factors_for(money);
        CONTRACT_OFFER* offer = player->get_or_create_offer(team_id, CONTRACT_OFFER_NEW_CONTRACT);
        if (offer == nullptr)
            continue;
        const CONTRACT_OFFER* best = player->best_contract_offer_id > 0 ? db->get_contract_offer(player->best_contract_offer_id)
                                                                        : nullptr;
        const CONTRACT_OFFER* answered = player->find_accepted_offer_from(team_id, CONTRACT_OFFER_NEW_CONTRACT);
        PLAYER_CONTRACT terms;
        if (best != nullptr && best->is_major && (get_random_number(20) < finances.market || money > 40000000))
            terms = *best; // outbid the leading offer
        else if (answered != nullptr)
            terms = *answered; // reopen the earlier offer
        else
        {
            // A fresh offer from his demand, raised by what the club can spend.
            offer->init(player->id, team_id, CONTRACT_OFFER_NEW_CONTRACT, false);
            offer->take_terms(player->get_contract_demand(team_id));
            const bool cheap = offer->get_salary(0) <= static_cast<int64_t>(league->rules_player_salary6);
            offer->scale_salaries(cheap ? factors.fresh_cheap : factors.fresh_expensive, league->salary_unit);
            for (int32_t year = 0; year < offer->get_years(); ++year)
                if (offer->get_salary(year) < static_cast<int64_t>(league->rules_minimum_salary))
                    offer->set_salary(year, static_cast<int32_t>(league->rules_minimum_salary));
            if (can_afford_contract_for_payroll(*offer, payroll))
                make_offer(player, offer);
            drop_unmade_offer(player, offer);
            continue;
        }
        offer->init(player->id, team_id, CONTRACT_OFFER_NEW_CONTRACT, false);
        offer->take_terms(terms);
        if (!offer->is_major)
        {
            make_offer(player, offer);
            continue;
        }
        const bool expensive = offer->get_salary(0) > static_cast<int64_t>(league->rules_player_salary6);
        offer->scale_salaries(expensive ? factors.raise_expensive : factors.raise, league->salary_unit);
        const int64_t market = calculate_market_contract(player->id, league_id, false).get_salary(0);
        if ((offer->get_salary(0) <= static_cast<int64_t>(league->rules_player_salary4) ||
             offer->get_salary(0) <= round_to_long(2.5 * static_cast<double>(market))) &&
            can_afford_contract_for_payroll(*offer, payroll))
            make_offer(player, offer);
        drop_unmade_offer(player, offer);
    }
    return signed_any;
}
