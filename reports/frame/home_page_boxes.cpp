/*
 * Fills the placeholders of a home page with pieces rendered from smaller templates. Each function
 * clears a piece, sets its values, takes its work buffer and either places that in the page or
 * appends it to a growing text first. Breaking news and headlines share one message list: the
 * count answered by the first serves as the start index of the second. The headlines and links
 * functions take a box number and answer the next free one, or the same number when they placed
 * nothing, so calls can be chained without gaps.
 */
#include "reports/frame/home_page_boxes.h"

#include <string>

#include "model/mail/mail_message.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_boxes.h"
#include "reports/frame/report_page_frame.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/date_texts.h"
#include "util/number_texts.h"

namespace home_page_boxes_impl
{
constexpr int8_t DATE_FORM_NUMERIC = 2;
constexpr int8_t DATE_FORM_WEEKDAY_LONG = 8;
constexpr int32_t LEADER_SLOTS = 6;

TEMPLATES_ENGINE* fetch(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

// Only the upper end is checked, so index must not be negative. A null entry in the list comes
// back as null too, and callers skip both cases alike.
const MAIL_MESSAGE* message_at(const PTRARRAY& messages, int32_t index)
{
    return index < messages.count ? static_cast<const MAIL_MESSAGE*>(messages.items[index]) : nullptr;
}

std::string box_name(int32_t box)
{
    return "BOX_" + std::to_string(box);
}

// The league whose folder holds the message's article page: the page's own league when
// the message names it, else the league the message names. An article is written only
// under the leagues the message names, while a club's list holds every message naming
// the club: an award of a player's former league names his new club, not its league.
int32_t article_league(const MAIL_MESSAGE* message, int32_t page_league_id)
{
    // An id of 0 means the slot names no league. With ids 0 and 7, a page of league 3 links to
    // league 7; with 0 and 0 it falls back to its own league 3.
    const int32_t first = message->league_ids[0], second = message->league_ids[1];
    if (page_league_id == first || page_league_id == second)
        return page_league_id;
    if (first != 0)
        return first;
    return second != 0 ? second : page_league_id;
}
} // namespace home_page_boxes_impl

int32_t set_breaking_news(TEMPLATES_ENGINE* page, const PTRARRAY& messages)
{
    using namespace home_page_boxes_impl;
    if (!page)
        return 0;
    if (TEMPLATES_ENGINE* start = fetch("box_breaking_news_start.tpl"))
    {
        start->clear_values();
        page->set_value("BREAKING_NEWS_START", start->get_work_buffer());
    }
    int32_t shown = 0;
    if (messages.count == 0)
        // The articles are rows of the box's table: the text without any is one too.
        page->set_value("BREAKING_NEWS", "<tr><td colspan=\"2\">No news yet!</td></tr>");
    else
    {
        KWEL_STRING text("", 32768);
        TEMPLATES_ENGINE* article = fetch("box_breaking_news_article.tpl");
        // shown counts list positions, including those skipped for a null entry. That keeps it
        // usable as the index where the headlines go on: after A, null, C it is 3, and the next
        // item is the fourth.
        for (; shown < HOME_PAGE_ARTICLES && shown < messages.count; ++shown)
        {
            const MAIL_MESSAGE* message = message_at(messages, shown);
            if (!message || !article)
                continue;
            // The same engine serves each article, so the previous one's values are dropped first.
            article->clear_values();
            // Only a picture the site holds.
            article->set_value("IMAGE", get_report_image_url(message->get_picture_name().c_str()).c_str());
            article->set_value("DATE", get_date_string(message->date, DATE_FORM_WEEKDAY_LONG).c_str());
            article->set_value("TITLE", message->get_subject_html().c_str());
            article->set_value("ARTICLE", message->get_body_html().c_str());
            text.append(article->get_work_buffer());
        }
        page->set_value("BREAKING_NEWS", text.c_str());
    }
    if (TEMPLATES_ENGINE* end = fetch("box_breaking_news_end.tpl"))
    {
        end->clear_values();
        page->set_value("BREAKING_NEWS_END", end->get_work_buffer());
    }
    return shown;
}

// The slot number is also the category index of get_leader_box, so the order of SLOT_NAMES must
// follow its category table: n = 4 fills LEADER5 with ERA.
void set_leader_slots(TEMPLATES_ENGINE* page, bool league_box, int32_t id)
{
    using namespace home_page_boxes_impl;
    if (!page)
        return;
    static constexpr const char* SLOT_NAMES[LEADER_SLOTS] = {"LEADER1", "LEADER2", "LEADER3",
                                                             "LEADER4", "LEADER5", "LEADER6"};
    KWEL_STRING text;
    for (int32_t n = 0; n < LEADER_SLOTS; ++n)
    {
        // text can be reused because get_leader_box empties it before anything else. A category
        // without players therefore sets an empty slot, not the previous box.
        get_leader_box(league_box, id, n, text);
        page->set_value(SLOT_NAMES[n], text.c_str());
    }
}

int32_t set_headlines_box(TEMPLATES_ENGINE* page, const PTRARRAY& messages, int32_t articles,
                          int32_t league_id, int32_t box)
{
    using namespace home_page_boxes_impl;
    if (!page || messages.count <= articles)
        return box;
    TEMPLATES_ENGINE* line = fetch("box_headlines_line.tpl");
    KWEL_STRING text("", 8192);
    // With articles = 3 and ten messages this walks indexes 3 to 7; with five messages, 3 and 4.
    // Null entries use up one of the five places.
    for (int32_t i = articles; line && i < articles + HOME_PAGE_HEADLINES && i < messages.count; ++i)
    {
        const MAIL_MESSAGE* message = message_at(messages, i);
        if (!message)
            continue;
        line->clear_values();
        line->set_value("DATE", get_date_string(message->date, DATE_FORM_NUMERIC).c_str());
        line->set_value("LEAGUE_ID", long_to_string(article_league(message, league_id)));
        line->set_value("NEWS_ID", long_to_string(message->message_id));
        line->set_value("TITLE", message->get_subject_html().c_str());
        text.append(line->get_work_buffer());
    }
    TEMPLATES_ENGINE* headlines = fetch("box_headlines.tpl");
    // The box number is given back unchanged, so the next box takes this place.
    if (!headlines)
        return box;
    headlines->clear_values();
    headlines->set_value("TITLE", "News");
    headlines->set_value("NEWS", text.c_str());
    page->set_value(box_name(box).c_str(), headlines->get_work_buffer());
    return box + 1;
}

int32_t set_links_box(TEMPLATES_ENGINE* page, const std::vector<LINK_PAIR>& links, int32_t box)
{
    using namespace home_page_boxes_impl;
    TEMPLATES_ENGINE* links_box = fetch("box_links.tpl");
    TEMPLATES_ENGINE* line = fetch("box_links_line.tpl");
    if (!page || !links_box)
        return box;
    KWEL_STRING text("", 8192);
    bool first_line = true;
    // Takes the links in pairs: five links make three lines, from indexes 0, 2 and 4, and the last
    // has only its first column. An empty list still makes a box, with no lines.
    for (size_t i = 0; line && i < links.size(); i += 2)
    {
        // Needed for the last line of an odd list as well: it sets no LINK_TITLE2, and without
        // clearing it would repeat the title of the line above.
        line->clear_values();
        line->set_value("LINE", first_line ? "1" : "2");
        first_line = !first_line;
        line->set_value("LINK_HREF1", links[i].target.c_str());
        // Titles are escaped here but targets are not, so a target must already be fit for an
        // attribute.
        line->set_escaped_value("LINK_TITLE1", links[i].title.c_str());
        if (i + 1 < links.size())
        {
            line->set_value("LINK_HREF2", links[i + 1].target.c_str());
            line->set_escaped_value("LINK_TITLE2", links[i + 1].title.c_str());
        }
        else
            // A line of one link: the empty second column names the page's own top.
            line->set_value("LINK_HREF2", "#top");
        text.append(line->get_work_buffer());
    }
    links_box->clear_values();
    links_box->set_value("TITLE", "Links");
    links_box->set_value("LINES_LINKS", text.c_str());
    page->set_value(box_name(box).c_str(), links_box->get_work_buffer());
    return box + 1;
}
