#pragma once
// The boxes the league and team home pages open with: the breaking news (up to three
// full articles), six leader slots, the headlines box (the next five items) and the links
// box (two links a line). The side column's boxes go into BOX_1, BOX_2, ... in the order a
// page builds them. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/kwel_string.h"

class PTRARRAY;
class TEMPLATES_ENGINE;

// One link of a links box.
struct LINK_PAIR
{
    LINK_PAIR(const char* link_title, const char* link_target) : target(link_target), title(link_title) {}
    KWEL_STRING target;
    KWEL_STRING title;
};

// Articles of the breaking-news strip and lines of the headlines box.
constexpr int32_t HOME_PAGE_ARTICLES = 3;
constexpr int32_t HOME_PAGE_HEADLINES = 5;

// BREAKING_NEWS_START, BREAKING_NEWS and BREAKING_NEWS_END from the messages (borrowed
// MAIL_MESSAGEs, newest first); "No news yet!" without any. Answers the articles shown.
int32_t set_breaking_news(TEMPLATES_ENGINE* page, const PTRARRAY& messages);
// LEADER1 .. LEADER6: the league's (league_box) or the team's leaders of AVG, HR, RBI, W,
// ERA and K.
void set_leader_slots(TEMPLATES_ENGINE* page, bool league_box, int32_t id);
// The headlines box into BOX_<box> when more messages are left than the articles shown;
// its lines link to the article pages, each under the page's league when the message
// names it, else under the message's own league. Answers the next box number.
int32_t set_headlines_box(TEMPLATES_ENGINE* page, const PTRARRAY& messages, int32_t articles,
                          int32_t league_id, int32_t box);
// The links box into BOX_<box>; answers the next box number.
int32_t set_links_box(TEMPLATES_ENGINE* page, const std::vector<LINK_PAIR>& links, int32_t box);
