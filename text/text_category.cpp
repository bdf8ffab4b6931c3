#include "text/text_category.h"

#include "text/text_alternatives.h"
#include "text/text_object.h"

const char* const TEXT_NOT_FOUND = "#ERROR: TEXT_CATEGORY::get_text() didn't find a text object.";

namespace text_category_impl
{
bool lists_text_id(const PTRARRAY& list, int32_t text_id)
{
    for (int32_t i = 0; i < list.count; ++i)
        if (static_cast<const TEXT_OBJECT*>(list.items[i])->id == text_id)
            return true;
    return false;
}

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
    ++request_generation;
    int32_t threshold = get_text_object(0)->usage_count;
    for (int32_t i = 1; i < n; ++i)
        if (get_text_object(i)->usage_count < threshold)
            threshold = get_text_object(i)->usage_count;

    int32_t first = indexed ? (start < 0 ? 0 : start % n) : position + 1;
    if (first < 0 || first >= n)
        first = 0;
    position = first;
    int32_t round = 1;
    bool left_to_try = false;
    TEXT_OBJECT* chosen = nullptr;
    while (!chosen)
    {
        TEXT_OBJECT* t = get_text_object(position);
        int16_t state = t->get_condition_state(request_generation);
        bool skipped = false;
        if (round == 1 && has_conditional_texts && !t->has_conditions())
            skipped = true;
        else if (!indexed && (t->usage_count > threshold || (round <= 3 && t->id == last_text_id && n > 1)))
            skipped = true;
        if (!skipped)
        {
            current_text = t;
            if (state == -1)
            {
                state = check_conditions(t) ? 1 : 0;
                t->set_condition_state(request_generation, state);
            }
            if (state == 1)
            {
                chosen = t;
                break;
            }
            current_text = nullptr;
        }
        position = (position + 1) % n;
        if (state != 0)
            left_to_try = true;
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
    disable_all(t->exclusions_x1);
    disable_all(t->exclusions_x2);
    for (int32_t i = 0; i < texts.count; ++i)
    {
        TEXT_OBJECT* u = get_text_object(i);
        if (u->id != t->id && (lists_text_id(u->exclusions_x1, t->id) || lists_text_id(u->exclusions_x2, t->id)))
            u->enabled = 0;
    }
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
}

void TEXT_CATEGORY::sort_texts()
{
    texts.sort(text_category_impl::compare_indexed_texts, 0);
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
