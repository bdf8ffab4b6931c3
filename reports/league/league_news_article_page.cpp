/*
 * Decides which messages count as a league's news and writes one of them as a page.
 * is_league_news_article holds the rule; the page maker and keep_league_news_articles both ask it,
 * so a list filtered by the latter holds no message the former would refuse. drop_personal_mail is
 * the looser filter, which looks at the distribution alone.
 */
#include "reports/league/league_news_article_page.h"

#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_report_parts.h"
#include "text/templates_engine.h"
#include "util/date_texts.h"
#include "util/file_operations.h"
#include "util/number_texts.h"

namespace league_news_article_page_impl
{
constexpr int8_t DATE_FORM_WEEKDAY_LONG = 8;
} // namespace league_news_article_page_impl

// Null is tested first, so callers may pass the result of a failed lookup. League 0 is refused
// outright, because a message with 0 in one of its two league fields would otherwise match it.
bool is_league_news_article(const MAIL_MESSAGE* message, int32_t league_id)
{
    return message != nullptr && !message->deleted && message->distribution != MAIL_DISTRIBUTION_PERSONAL &&
           league_id != 0 && (message->league_ids[0] == league_id || message->league_ids[1] == league_id);
}

void drop_personal_mail(PTRARRAY& messages)
{
    // Runs from the end because remove_at moves the later entries down. Going forward, the second
    // of two personal messages in a row would slip into the place just checked and stay.
    for (int32_t i = messages.count - 1; i >= 0; --i)
        if (const auto* m = static_cast<const MAIL_MESSAGE*>(messages.items[i]);
            m == nullptr || m->distribution == MAIL_DISTRIBUTION_PERSONAL)
            messages.remove_at(i);
}

void keep_league_news_articles(PTRARRAY& messages, int32_t league_id)
{
    // Goes backwards for the same reason. Null entries are dropped too, since the rule answers
    // false for them.
    for (int32_t i = messages.count - 1; i >= 0; --i)
        if (!is_league_news_article(static_cast<const MAIL_MESSAGE*>(messages.items[i]), league_id))
            messages.remove_at(i);
}

KWEL_STRING make_league_news_article_page(int32_t league_id, int32_t message_id)
{
    using namespace league_news_article_page_impl;
    KWEL_STRING file_name = make_league_page_file_name(league_id, ("_news_" + std::to_string(message_id)).c_str());
    report_file_needs_update();
    const LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    // Without a league the message stays null, so the one test below covers a missing league, a
    // missing message and a message that does not qualify. Past it, both pointers can be used.
    const MAIL_MESSAGE* message = league && message_id > 0 ? db->get_message(message_id) : nullptr;
    if (!is_league_news_article(message, league_id))
    {
        finish_report_maker();
        return file_name;
    }
    LEAGUE_PAGE page = open_league_page(league, "league_news_article_page.tpl", file_name.c_str());
    if (page.is_open())
    {
        // The bar carries no date: the article's own date stands beside it.
        page.page->set_value("LEAGUE_TITLE_BAR", make_league_title_bar(league, "", "News Article").c_str());
        page.page->set_escaped_value("LEAGUE_NAME", league->name.c_str());
        page.page->set_value("LEAGUE_ID", long_to_string(league_id));
        page.page->set_value("IMAGE", get_report_image_url(message->get_picture_name().c_str()).c_str());
        page.page->set_escaped_value("DATE", get_date_string(message->date, DATE_FORM_WEEKDAY_LONG).c_str());
        // Subject and body keep the program's own link tags; everything else is escaped.
        page.page->set_value("TITLE", message->get_subject_html().c_str());
        page.page->set_value("ARTICLE", message->get_body_html().c_str());
        finish_league_page(page, league_id);
    }
    finish_report_maker();
    return file_name;
}
