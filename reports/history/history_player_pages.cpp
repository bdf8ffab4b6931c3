#include "reports/history/history_player_pages.h"

#include <string>

#include "model/world/league.h"
#include "platform/app_hooks.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"

namespace history_player_pages_impl
{
struct LETTER_PAGE
{
    const char* caption;
    const char* report;
};

constexpr LETTER_PAGE LETTER_PAGES[] = {
    {"Player Index", "players_by_letter"},
    {"Career Batting Register", "players_batting_reg_by_letter"},
    {"Career Pitching Register", "players_pitching_reg_by_letter"},
};

TEMPLATES_ENGINE* take(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}
} // namespace history_player_pages_impl

const char* get_players_by_letter_report(int32_t kind)
{
    return kind >= 1 && kind <= 3 ? history_player_pages_impl::LETTER_PAGES[kind - 1].report : "";
}

void add_player_menu(DATA_FILE* file, const LEAGUE* league, KWEL_STRING& letter, int16_t kind)
{
    using namespace history_player_pages_impl;
    TEMPLATES_ENGINE* menu = take("history_player_sub_menu.tpl");
    TEMPLATES_ENGINE* link = take("history_player_sub_menu_link.tpl");
    TEMPLATES_ENGINE* text = take("history_player_sub_menu_text.tpl");
    TEMPLATES_ENGINE* delim = take("history_player_sub_menu_delim.tpl");
    if (!menu || !link || !text || !delim)
    {
        error_msgbox("add_player_menu - could not load template");
        return;
    }
    if (league == nullptr)
        return;
    std::string upper = letter.c_str();
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    letter = KWEL_STRING(upper.c_str());
    const char* report = get_players_by_letter_report(kind);
    std::string entries;
    entries.reserve(2048);
    const std::string league_id = std::to_string(league->league_id);
    for (char c = 'A'; c <= 'Z'; ++c)
    {
        if (c != 'A')
            entries += delim->get_work_buffer();
        const char capital[2] = {c, '\0'};
        const char small[2] = {static_cast<char>(c - 'A' + 'a'), '\0'};
        TEMPLATES_ENGINE* entry = upper == capital ? text : link;
        entry->clear_values();
        entry->set_value("Letter", capital);
        if (entry == link)
        {
            entry->set_value("League_ID", league_id.c_str());
            entry->set_value("Letter_Lower", small);
            entry->set_value("Report", report);
        }
        entries += entry->get_work_buffer();
    }
    menu->set_value("Menu", entries.c_str());
    menu->append_buffer_to_file(file);
}

void add_players_by_letter_sub_menu(DATA_FILE* file, const LEAGUE* league, const KWEL_STRING& letter,
                                    int16_t kind)
{
    using namespace history_player_pages_impl;
    TEMPLATES_ENGINE* menu = take("history_players_by_letter_sub_menu2.tpl");
    TEMPLATES_ENGINE* link = take("history_players_by_letter_sub_menu2_link.tpl");
    TEMPLATES_ENGINE* text = take("history_players_by_letter_sub_menu2_text.tpl");
    if (!menu || !link || !text || league == nullptr)
        return;
    // Only a letter a to z goes into a link.
    const char* given = letter.c_str();
    const char small[2] = {given[0] >= 'a' && given[0] <= 'z' && given[1] == '\0' ? given[0] : 'a', '\0'};
    for (int32_t i = 1; i <= 3; ++i)
    {
        TEMPLATES_ENGINE* entry = i == kind ? text : link;
        entry->clear_values();
        entry->set_escaped_value("Text", LETTER_PAGES[i - 1].caption);
        if (entry == link)
        {
            entry->set_value("League_ID", std::to_string(league->league_id).c_str());
            entry->set_value("Letter", small);
            entry->set_value("Report", LETTER_PAGES[i - 1].report);
        }
        menu->set_value(("Link" + std::to_string(i)).c_str(), entry->get_work_buffer());
    }
    menu->append_buffer_to_file(file);
}
