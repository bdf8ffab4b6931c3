#pragma once
// One news message of a league as a page of its own, league_<league>_news_<message>.html:
// its picture, date, subject and body. The headlines of the home pages link to it.
#include <cstdint>

#include "platform/kwel_string.h"

class MAIL_MESSAGE;
class PTRARRAY;

// Writes the page and answers its file name in every case. A page is written only for a
// message that exists, is not deleted, is not personal mail and names the league in one
// of its two league fields: no private or foreign text reaches the league's site.
KWEL_STRING make_league_news_article_page(int32_t league_id, int32_t message_id);
// Whether the message has that page on the league's site (the rule above).
bool is_league_news_article(const MAIL_MESSAGE* message, int32_t league_id);
// Drops from the list (MAIL_MESSAGE pointers, order kept) every message without that
// page: the league's home page shows and links only the league's own articles, never a
// manager's personal mail.
void keep_league_news_articles(PTRARRAY& messages, int32_t league_id);
// Drops every personal message (a manager's mail) from the list, order kept: a club's
// home page shows the club's news, never its manager's mail.
void drop_personal_mail(PTRARRAY& messages);
