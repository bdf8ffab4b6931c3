#include "text/text_category.h"

#include <algorithm>
#include <limits>

#include "text/text_alternatives.h"
#include "text/text_object.h"

const char* const TEXT_NOT_FOUND = "#ERROR: TEXT_CATEGORY::get_text() didn't find a text object.";

namespace text_category_impl
{
void disable_all(const PTRARRAY& list)
{
    for (int32_t i = 0; i < list.count; ++i)
        static_cast<TEXT_OBJECT*>(list.items[i])->enabled = 0;
}

int32_t compare_indexed_texts(const void* a, const void* b, int32_t)
{
    const int32_t x = static_cast<const TEXT_OBJECT*>(a)->id;
    const int32_t y = static_cast<const TEXT_OBJECT*>(b)->id;
    if (x % 9 != y % 9)
        return y % 9 > x % 9 ? 1 : -1;
    if (x != y)
        return y > x ? 1 : -1;
    return 0;
}
}  // namespace text_category_impl

bool is_indexed_category_id(int32_t id)
{
    if (id < 440 || id > 649)
        return false;
    return id >= 620 || id % 10 <= 6;
}

TEXT_CATEGORY::~TEXT_CATEGORY()
{
    for (int32_t i = 0; i < texts.count; ++i)
        delete get_text_object(i);
    texts.free_all();
}

void TEXT_CATEGORY::set_id(int32_t new_id)
{
    id = new_id;
    indexed = is_indexed_category_id(new_id) ? 1 : 0;
}

void TEXT_CATEGORY::ensure_slots()
{
    if (slots_valid && static_cast<int32_t>(slots.size()) == texts.count)
        return;
    const int32_t n = texts.count;
    slots.assign(static_cast<size_t>(n), TEXT_SLOT{});
    conditional_positions.clear();
    excluded_by.clear();
    for (int32_t i = 0; i < n; ++i)
    {
        TEXT_OBJECT* t = get_text_object(i);
        TEXT_SLOT& slot = slots[static_cast<size_t>(i)];
        slot.conditional = t->has_conditions() ? 1 : 0;
        if (slot.conditional != 0)
            conditional_positions.push_back(i);
        slot.usage = t->usage_count;
        slot.id = t->id;
        for (const PTRARRAY* list : {&t->exclusions_x1, &t->exclusions_x2})
            for (int32_t e = 0; e < list->count; ++e)
            {
                const int32_t named = static_cast<const TEXT_OBJECT*>(list->items[e])->id;
                if (named == t->id)
                    continue;
                std::vector<TEXT_OBJECT*>& by = excluded_by[named];
                if (by.empty() || by.back() != t)
                    by.push_back(t);
            }
    }
    // A generation older than every request to come: no state is taken as checked.
    for (TEXT_SLOT& slot : slots)
        slot.generation = request_generation;
    slots_valid = true;
}

void TEXT_CATEGORY::skip_unchanged_rounds(int32_t* threshold, int32_t* round) const
{
    // A round passes over the texts used more often than the threshold, and in the first
    // three rounds over the last text chosen; every other text is checked once per
    // request. So a round can only differ from the one before when the threshold reaches
    // a text's usage or the fourth round frees the last text: the rounds before that
    // pass the same texts and find nothing, and are not walked.
    int32_t lowest_above = std::numeric_limits<int32_t>::max();
    bool last_is_here = false;
    for (const TEXT_SLOT& slot : slots)
    {
        if (slot.usage >= *threshold && slot.usage < lowest_above)
            lowest_above = slot.usage;
        last_is_here = last_is_here || slot.id == last_text_id;
    }
    int64_t skip = lowest_above == std::numeric_limits<int32_t>::max()
                       ? std::numeric_limits<int32_t>::max()
                       : static_cast<int64_t>(lowest_above) - *threshold;
    if (slots.size() > 1 && *round <= 4 && last_is_here)
        skip = std::min<int64_t>(skip, std::max(0, 4 - *round));
    if (skip > 0 && skip < std::numeric_limits<int32_t>::max())
    {
        *threshold += static_cast<int32_t>(skip);
        *round += static_cast<int32_t>(skip);
    }
}

void TEXT_CATEGORY::get_text(const TEXT_CONTEXT* request_context, KWEL_STRING& out, int32_t start)
{
    // A token of the text filled below may ask for another text of this category; the
    // outer request finds its own state again afterwards.
    const TEXT_CONTEXT* outer_context = context;
    TEXT_OBJECT* outer_text = current_text;
    context = request_context;
    const int32_t n = texts.count;
    out.assign("");
    if (n == 0)
    {
        out.assign(TEXT_NOT_FOUND);
        context = outer_context;
        current_text = outer_text;
        return;
    }
    ensure_slots();
    ++request_generation;
    int32_t threshold = slots[0].usage;
    for (int32_t i = 1; i < n; ++i)
        if (slots[static_cast<size_t>(i)].usage < threshold)
            threshold = slots[static_cast<size_t>(i)].usage;

    int32_t first = indexed ? (start < 0 ? 0 : start % n) : position + 1;
    if (first < 0 || first >= n)
        first = 0;
    position = first;
    int32_t round = 1;
    bool left_to_try = false;
    TEXT_OBJECT* chosen = nullptr;
    // Looks at the text at `position` as the round's rules say: chosen, or not.
    auto consider = [&](bool in_first_round_fast_path) -> bool {
        TEXT_SLOT& slot = slots[static_cast<size_t>(position)];
        int16_t state = slot.generation == request_generation ? slot.state : static_cast<int16_t>(-1);
        bool skipped = false;
        if (!in_first_round_fast_path && round == 1 && has_conditional_texts && slot.conditional == 0)
            skipped = true;
        else if (!indexed && (slot.usage > threshold || (round <= 3 && slot.id == last_text_id && n > 1)))
            skipped = true;
        if (!skipped)
        {
            TEXT_OBJECT* t = get_text_object(position);
            current_text = t;
            if (state == -1)
            {
                state = check_conditions(t) ? 1 : 0;
                // The check may have asked this category for a text and changed it.
                ensure_slots();
                TEXT_SLOT& checked = slots[static_cast<size_t>(position)];
                checked.generation = request_generation;
                checked.state = state;
            }
            if (state == 1)
            {
                chosen = t;
                return true;
            }
            current_text = nullptr;
        }
        if (state != 0)
            left_to_try = true;
        return false;
    };
    // The first round with conditional texts looks at those only, in the category's
    // order from `first` round to it again: the texts without conditions are passed
    // over unchecked, so each of them only leaves something to try in a later round.
    if (has_conditional_texts && static_cast<int32_t>(conditional_positions.size()) < n)
    {
        const auto from = std::lower_bound(conditional_positions.begin(), conditional_positions.end(), first);
        const size_t start_at = static_cast<size_t>(from - conditional_positions.begin());
        const size_t count = conditional_positions.size();
        for (size_t k = 0; k < count && chosen == nullptr; ++k)
        {
            position = conditional_positions[(start_at + k) % count];
            consider(true);
        }
        if (chosen == nullptr)
        {
            // The texts without conditions, passed over unchecked, are left to try: the
            // next round begins.
            position = first;
            ++threshold;
            ++round;
            left_to_try = false;
        }
    }
    while (!chosen)
    {
        if (consider(false))
            break;
        if (++position == n)
            position = 0;
        if (position == first)
        {
            ++threshold;
            if (!left_to_try)
            {
                out.assign(TEXT_NOT_FOUND);
                break;
            }
            ++round;
            left_to_try = false;
            if (!indexed && round >= 3)
                skip_unchanged_rounds(&threshold, &round);
        }
    }
    if (chosen)
        choose(chosen, out);
    context = outer_context;
    current_text = outer_text;
}

void TEXT_CATEGORY::choose(TEXT_OBJECT* t, KWEL_STRING& out)
{
    using namespace text_category_impl;
    last_text_id = t->id;
    t->produce_text(out, id);
    // The chosen text stands at the request's position.
    if (position >= 0 && position < static_cast<int32_t>(slots.size()) && get_text_object(position) == t)
        slots[static_cast<size_t>(position)].usage = t->usage_count;
    else
        slots_valid = false;
    disable_all(t->exclusions_x1);
    disable_all(t->exclusions_x2);
    if (const auto found = excluded_by.find(t->id); found != excluded_by.end())
        for (TEXT_OBJECT* u : found->second)
            u->enabled = 0;
    current_text = t;
    expand_tokens(out);
    current_text = nullptr;
}

void TEXT_CATEGORY::reset_usage()
{
    for (int32_t i = 0; i < texts.count; ++i)
    {
        TEXT_OBJECT* t = get_text_object(i);
        t->reset_usage();
        if (t->has_conditions())
            has_conditional_texts = 1;
    }
    last_text_id = -1;
    if (!indexed)
        shuffle_randomly(texts);
    else if (!sorted)
        sort_texts();
    sorted = 1;
    position = 0;
    slots_valid = false;
}

void TEXT_CATEGORY::sort_texts()
{
    texts.sort(text_category_impl::compare_indexed_texts, 0);
    slots_valid = false;
}

void TEXT_CATEGORY::clear_x1_usage()
{
    for (int32_t i = 0; i < texts.count; ++i)
        get_text_object(i)->clear_x1_usage();
}

const void* TEXT_CATEGORY::get_nth_context_object(TEXT_OBJECT_KIND kind, int32_t n) const
{
    return context ? context->get_nth_object(kind, n) : nullptr;
}

const PERSON* TEXT_CATEGORY::get_person_object() const
{
    return static_cast<const PERSON*>(get_nth_context_object(PERSON_OBJECT, 1));
}

const CONTRACT_OFFER* TEXT_CATEGORY::get_contract_offer_object() const
{
    return static_cast<const CONTRACT_OFFER*>(get_nth_context_object(CONTRACT_OFFER_OBJECT, 1));
}

const TEAM* TEXT_CATEGORY::get_team_object() const
{
    return static_cast<const TEAM*>(get_nth_context_object(TEAM_OBJECT, 1));
}

const TEAM* TEXT_CATEGORY::get_second_team_object() const
{
    return static_cast<const TEAM*>(get_nth_context_object(TEAM_OBJECT, 2));
}

const void* TEXT_CATEGORY::get_game_object() const
{
    return get_nth_context_object(GAME_OBJECT, 1);
}

const LEAGUE* TEXT_CATEGORY::get_league_object() const
{
    return static_cast<const LEAGUE*>(get_nth_context_object(LEAGUE_OBJECT, 1));
}
