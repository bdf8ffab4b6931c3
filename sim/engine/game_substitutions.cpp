// Players entering the batting order during a game: the one entry point with its
// bookkeeping (appearances, runners, the pitcher's spot), the bench player for a
// position or role, the computer's pinch hitter and its late defensive replacements.
#include <algorithm>
#include <vector>

#include "model/world/scheduled_game.h"
#include "platform/app_hooks.h"
#include "sim/engine/game.h"
#include "sim/engine/game_helpers.h"
#include "sim/engine/game_manager_helpers.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

namespace game_substitutions_impl
{
using game_helpers::find_player;
using game_helpers::is_available;
using game_helpers::is_pitcher;

// The man the emptied entry last held: the runner a manual side's replacement stands in for.
PLAYER* get_last_holder(const GAME* game, int32_t side, int32_t spot)
{
    const PTRARRAY& history = game->spot_history[side][spot];
    return history.count > 0 ? static_cast<PLAYER*>(history.items[history.count - 1]) : nullptr;
}

// When a man is being replaced, the new one takes over his base and the pitcher recorded against
// him; otherwise he looks for an injured runner to run for.
void put_runner_in(GAME* game, int32_t side, int32_t spot, PLAYER* old, PLAYER* player)
{
    if (old != nullptr)
    {
        for (PLAYER*& runner : game->runner_on)
            if (runner == old)
                runner = player;
        player->game.game_responsible_pitcher = old->game.game_responsible_pitcher;
        return;
    }
    // An entry emptied for an injured player: the new man runs for that player when he
    // is on base, else for the first injured runner. One base only, so nobody ever
    // stands on two bases.
    const PLAYER* injured = get_last_holder(game, side, spot);
    int32_t base = -1;
    for (int32_t b = 0; b < 3; ++b)
        if (game->runner_on[b] != nullptr && game->runner_on[b] == injured && injured->game.game_injured)
            base = b;
    // Stops at the lowest base with an injured runner, so with injured men on second and third the
    // one on second is replaced.
    for (int32_t b = 0; b < 3 && base < 0; ++b)
        if (game->runner_on[b] != nullptr && game->runner_on[b]->game.game_injured)
            base = b;
    if (base >= 0)
    {
        // Read before the slot is overwritten, since the injured runner is the source of the
        // value.
        player->game.game_responsible_pitcher = game->runner_on[base]->game.game_responsible_pitcher;
        game->runner_on[base] = player;
    }
    else
        player->game.game_responsible_pitcher = game->current_pitcher;
}

int32_t platoon_value(const PLAYER* player, bool against_left)
{
    return against_left ? player->values.overall_value_vsl : player->values.overall_value_vsr;
}
} // namespace game_substitutions_impl

// Writes the lineup entry first and then, once the game is under way, does the bookkeeping of a
// substitution; before the start that block is skipped. A bad side or a null game, team or player
// is ignored silently, while a bad spot also shows a message.
void insert_player_lineup(GAME* game, int32_t side, PLAYER* player, int32_t spot, int32_t position)
{
    using namespace game_substitutions_impl;
    if (game == nullptr || side < 0 || side >= GAME_SIDES)
        return;
    if (spot < 0 || spot > 8)
    {
        error_msgbox("Invalid spot in insert_player_lineup!");
        return;
    }
    TEAM* team = game->teams[side];
    if (player == nullptr || team == nullptr)
        return;

    TEAM_LINEUP_SPOT& entry = team->game_lineup[spot];
    // Looked up before the entry is overwritten, because the runner and batter swaps below need
    // the man who leaves.
    PLAYER* old = find_player(entry.player_id);
    const bool dh = game->dh_in_use != 0;
    // Judged by the pitcher's spot as it stood before this call; an entering pitcher moves that
    // spot at the very end.
    if (!dh && position != POSITION_PITCHER && spot == game->pitcher_spot[side])
        game->pitcher_spot_hit_for[side] = 1;
    if (position >= 1 && position <= GAME_POSITION_DH)
    {
        // Keeps a position in one entry at a time. If a shortstop (6) enters in spot 2 while spot
        // 7 also holds 6, spot 7 drops to 0 and its player stays in the order without a position.
        for (TEAM_LINEUP_SPOT& other : team->game_lineup)
            if (&other != &entry && other.position == position)
                other.position = 0;
        team->game_position_player[position] = player;
    }
    entry.position = static_cast<uint8_t>(position);
    entry.player_id = player->id;

    if (!game->not_started)
    {
        SCHEDULED_GAME* scheduled = game->scheduled_game;
        if (position > 1)
            player->add_game_position(static_cast<uint8_t>(position));
        // Has to come before the lookup of the replaced player, which counts on the new man being
        // the last item.
        game->spot_history[side][spot].add(player);
        player->game.used_in_current_game = 1;
        player->game.in_starting_lineup = 0;
        if (position >= 2 && position <= GAME_POSITION_DH)
            player->enter_game_as_fielder(scheduled, false);
        player->enter_game_as_batter(scheduled, false);

        put_runner_in(game, side, spot, old, player);
        if (old != nullptr && game->current_batter == old)
            game->current_batter = player;
        game->set_batter_side();

        if (position == 0 || position > 1)
        {
            const PTRARRAY& history = game->spot_history[side][spot];
            player->game.substitution_order = ++game->substitution_count[side];
            player->game.game_entry_position = static_cast<int16_t>(position);
            player->game.game_entry_inning = static_cast<int16_t>(game->get_inning());
            // The new man is at count - 1, so his predecessor is at count - 2. With a history of A
            // then B, count is 2 and A at index 0 is recorded; a spot's first holder gets 0.
            const PLAYER* replaced =
                history.count >= 2 ? static_cast<PLAYER*>(history.items[history.count - 2]) : nullptr;
            player->game.game_replaced_player = replaced != nullptr ? replaced->id : 0;
        }
    }
    if (!dh && position == POSITION_PITCHER)
        game->pitcher_spot[side] = static_cast<int16_t>(spot);
}

// Takes candidates from the depth chart, or from the active roster if the chart gives nobody, and
// ranks them by value against the opposing pitcher's hand. Positions above 9 are roles without a
// fielding rating. Returns null when nobody is found.
PLAYER* GAME::choose_substitute(int32_t side, int32_t position, bool allow_fallback)
{
    using namespace game_substitutions_impl;
    TEAM* team = teams[side];
    if (team == nullptr)
        return nullptr;
    // The list is kept from one call to the next instead of being made anew: the step asks
    // for a substitute at most once at a time.
    thread_local std::vector<PLAYER*> candidates;
    candidates.clear();
    if (position >= 0 && position < TEAM_DEPTH_CHART_ENTRIES)
    {
        const TEAM_DEPTH_CHART_ENTRY& chart = team->depth_charts[get_lineup_kind(side)][position];
        // One man may fill several places. Without the duplicate test he could be both first and
        // second choice, and holding back the best player would return him anyway.
        for (const TEAM_DEPTH_PLACE* place : {&chart.utility1, &chart.utility2, &chart.defensive_sub})
        {
            PLAYER* player = find_player(place->player_id);
            if (player != nullptr && is_available(player, true) &&
                std::find(candidates.begin(), candidates.end(), player) == candidates.end())
                candidates.push_back(player);
        }
    }

    // Ratings start with position 1 at index 0, so a shortstop (6) reads index 5. With -1 a tier
    // that asks for a rating accepts nobody.
    const int32_t at = position >= 1 && position <= 9 ? position - 1 : -1;
    // A tier: non-pitchers only, rested only, and which fielding rating must be above 0
    // (0 none, 1 scaled by experience, 2 unscaled).
    struct TIER
    {
        bool non_pitcher;
        bool rested;
        int32_t rating;
    };
    const auto collect = [&](const TIER& tier)
    {
        for (int32_t i = 0; i < team->player_list.count; ++i)
        {
            PLAYER* player = game_helpers::active_player(team, i);
            if (player == nullptr || (tier.non_pitcher && is_pitcher(player)) ||
                !is_available(player, tier.rested))
                continue;
            if (tier.rating == 1 && (at < 0 || player->game.game_fielding_rating[at] <= 0))
                continue;
            if (tier.rating == 2 && (at < 0 || player->game.game_fielding_rating_unscaled[at] <= 0))
                continue;
            candidates.push_back(player);
        }
    };
    const bool role = position > 9;
    if (candidates.empty())
        collect(role ? TIER{true, true, 0} : TIER{true, true, 1});
    if (candidates.empty() && allow_fallback)
    {
        static constexpr TIER role_tiers[] = {{true, true, 0}, {true, false, 0}, {false, false, 0}};
        // Standards fall step by step: the unscaled rating is accepted first, then tired players,
        // then players without a rating, and pitchers come last.
        static constexpr TIER position_tiers[] = {
            {true, true, 2}, {true, false, 1}, {true, false, 2}, {true, false, 0}, {false, false, 0}};
        const TIER* tiers = role ? role_tiers : position_tiers;
        // Must match the lengths of the two tables.
        const int32_t count = role ? 3 : 5;
        for (int32_t k = 0; k < count && candidates.empty(); ++k)
            collect(tiers[k]);
    }
    if (candidates.empty())
        return nullptr;

    const PLAYER* opponent =
        teams[1 - side] != nullptr ? teams[1 - side]->game_position_player[POSITION_PITCHER] : nullptr;
    const bool against_left = opponent != nullptr && opponent->throws == 2;
    const auto better = [against_left](const PLAYER* a, const PLAYER* b)
    {
        const int32_t va = platoon_value(a, against_left);
        const int32_t vb = platoon_value(b, against_left);
        // Equal values are decided by the higher id, so the order in which candidates were
        // gathered does not matter.
        return va != vb ? va > vb : a->id > b->id;
    };
    game_manager_helpers::sort_best_first(candidates, better);
    if (candidates.size() >= 2 && get_inning() <= 8)
    {
        // Through the eighth inning the best man is held back unless the game is within three runs
        // with somebody on base. A lead of 5 in the seventh sends the second man; a lead of 2 with
        // a runner on sends the best.
        const int32_t margin = std::abs(get_lead(side));
        if (margin > 3 || count_runners_on_base() == 0)
            return candidates[1];
    }
    return candidates[0];
}

// Finds a rested bench player clearly better than the man due up, or returns null to let him bat.
PLAYER* GAME::choose_pinch_hitter(int32_t side)
{
    using namespace game_substitutions_impl;
    TEAM* team = teams[side];
    const SITUATION_STRATEGY* strategy = team != nullptr ? get_situation_strategy(side) : nullptr;
    if (strategy == nullptr)
        return nullptr;
    const int32_t t = strategy->pinchhit_pos;
    const int32_t inning = get_inning();
    // The percentage by which a replacement must be better: a setting of 0 gives 5 and 3 gives 2,
    // while -2, -3 and -4 are given 8, 10 and 12 below.
    int32_t edge = 5 - t;
    if (t <= -5)
        return nullptr;
    if (t == -4)
    {
        if (inning < 9)
            return nullptr;
        edge = 12;
    }
    else if (t == -3)
    {
        if (inning < 8)
            return nullptr;
        edge = 10;
    }
    else if (t == -2)
        edge = 8;

    // Asked before most plate appearances late in a game: the list is kept from one call
    // to the next instead of being made anew.
    thread_local std::vector<PLAYER*> candidates;
    candidates.clear();
    for (int32_t i = 0; i < team->player_list.count; ++i)
    {
        PLAYER* player = game_helpers::active_player(team, i);
        // The players already in the game (most of the non-pitchers) are passed over
        // before the call that would find them unavailable.
        if (player != nullptr && !is_pitcher(player) && !player->game.used_in_current_game &&
            is_available(player, true))
            candidates.push_back(player);
    }
    if (candidates.empty())
        return nullptr;

    const int32_t h = current_pitcher != nullptr ? current_pitcher->throws : 1;
    const auto value_against = [h](const PLAYER* p)
    {
        const int32_t value = h == 2 ? p->values.offensive_value_vsl : p->values.offensive_value_vsr;
        // Batting from the side other than the pitcher's throwing hand adds 15, so 50 counts as
        // 65. The current batter is measured the same way.
        return p->bats != h ? value + 15 : value;
    };
    const PLAYER* batter = get_lineup_player(side, lineup_spot[side]);
    const int32_t batter_value = batter != nullptr ? value_against(batter) : 0;
    // A batter worth 60 with an edge of 5 gives 63; the later factor of 1.05 sets the mark near
    // 66, which a substitute must beat.
    const int32_t threshold = round_play_value(batter_value * (edge + 100) / 100.0);
    // Best first, equals in roster order: an insertion sort of the bench's handful of
    // players, which (unlike the library's stable sort) asks for no buffer.
    const auto value_of = [h](const PLAYER* p)
    { return h == 2 ? p->values.offensive_value_vsl : p->values.offensive_value_vsr; };
    for (size_t i = 1; i < candidates.size(); ++i)
    {
        PLAYER* moving = candidates[i];
        size_t at = i;
        // The strict comparison is what keeps equals in roster order. The ranking leaves out the
        // 15 extra, so a man further down the list may pass the test below when a higher one
        // fails.
        for (; at > 0 && value_of(moving) > value_of(candidates[at - 1]); --at)
            candidates[at] = candidates[at - 1];
        candidates[at] = moving;
    }
    const bool best_allowed = inning >= 9 || (std::abs(get_lead(side)) <= 3 && count_runners_on_base() > 0);
    const size_t first = candidates.size() > 1 && !best_allowed ? 1 : 0;
    const int32_t needed = round_play_value(threshold * 1.05);
    for (size_t i = first; i < candidates.size(); ++i)
        if (value_against(candidates[i]) > needed)
            return candidates[i];
    return nullptr;
}

// Acts from the ninth inning on, when the side is tied or ahead by up to three, and replaces
// fielders who have already batted.
void GAME::make_defensive_replacements(int32_t side)
{
    using namespace game_substitutions_impl;
    TEAM* team = teams[side];
    if (team == nullptr || get_inning() < 9)
        return;
    const int32_t lead = get_lead(side);
    if (lead < 0 || lead > 3)
        return;
    const int32_t kind = get_lineup_kind(side);
    for (int32_t j = 0; j < GAME_LINEUP_SPOTS; ++j)
    {
        const TEAM_LINEUP_SPOT entry = team->game_lineup[j];
        if (entry.position < 2 || entry.position > 9)
            continue;
        const PLAYER* fielder_now = find_player(entry.player_id);
        if (fielder_now == nullptr || fielder_now->game.game_plate_appearances < 1)
            continue;
        PLAYER* sub = find_player(team->depth_charts[kind][entry.position].defensive_sub.player_id);
        // Asked anew for each spot: a substitute brought in by this loop is marked as used, so a
        // man listed for two positions enters once.
        if (sub == nullptr || !is_available(sub, true))
            continue;
        const int32_t at = entry.position - 1;
        // The substitute must be better by more than a tenth: against a rating of 50 he needs over
        // 55.
        if (sub->game.game_fielding_rating[at] >
            round_play_value(1.1 * fielder_now->game.game_fielding_rating[at]))
            insert_player_lineup(this, side, sub, j, entry.position);
    }
}
