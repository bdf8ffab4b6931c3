#include "season/news/name_links.h"

#include <string>
#include <vector>

#include "model/mail/mail_message.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"
#include "util/tagged_text.h"

namespace name_links_impl
{
struct LINK_KIND
{
    const char* page_start; // HTML form: the anchor up to the id
    const char* tag;        // tagged form: the marker before the id
};
constexpr LINK_KIND player_links = {"<a href=\"../players/player_", ":player#"};
constexpr LINK_KIND team_links = {"<a href=\"../teams/team_", ":team#"};

// The shown name of a tagged link. A tag runs from "<" to the next ">", and its kind is
// the first ":word#" marker in it: a name carrying any of these would break the tag or
// point it elsewhere, so they become entities.
std::string escape_tagged_name(const KWEL_STRING& name)
{
    std::string out;
    for (const char* c = name.c_str(); *c != '\0'; ++c)
    {
        switch (*c)
        {
        case '<': out += "&#060;"; break;
        case '>': out += "&#062;"; break;
        case ':': out += "&#058;"; break;
        default: out += *c;
        }
    }
    return out;
}

std::string make_replacement(const KWEL_STRING& name, int32_t id, bool html, const LINK_KIND& kind)
{
    std::string out;
    if (html)
    {
        out.append(kind.page_start).append(std::to_string(id)).append(".html\">");
        out.append(get_html_escaped_string(name).c_str()).append("</a>");
    }
    else
        out.append("<").append(escape_tagged_name(name)).append(kind.tag).append(std::to_string(id)).append(">");
    return out;
}

// An occurrence right after "<" or ">" or right before ":" is part of a link already
// (the shown text of an anchor, or of a tag); in HTML so is one right before "<".
bool is_inside_link(const std::string& text, size_t position, size_t length, bool html)
{
    if (position == 0)
        return false;
    const char before = text[position - 1];
    const char after = position + length < text.size() ? text[position + length] : '\0';
    return before == '<' || before == '>' || after == ':' || (html && after == '<');
}

// The first free slot of the message's ids takes the id, once.
void record_id(int32_t* ids, int32_t id)
{
    for (int32_t i = 0; i < MAIL_MESSAGE_LINKS; ++i)
    {
        if (ids[i] == id)
            return;
        if (ids[i] == 0)
        {
            ids[i] = id;
            return;
        }
    }
}

// Links every free occurrence of each name form of one object.
void link_forms(std::string& text, const std::vector<KWEL_STRING>& forms, int32_t id, bool html,
                const LINK_KIND& kind, int32_t* message_ids)
{
    bool recorded = false;
    for (const KWEL_STRING& form : forms)
    {
        const std::string name = form.c_str();
        if (name.empty())
            continue;
        const std::string replacement = make_replacement(form, id, html, kind);
        size_t position = text.find(name);
        while (position != std::string::npos)
        {
            if (!is_inside_link(text, position, name.size(), html))
            {
                text.replace(position, name.size(), replacement);
                if (message_ids != nullptr && !recorded)
                    record_id(message_ids, id);
                recorded = true;
            }
            // Past the link just made, or the stretch an existing link would take.
            position = text.find(name, position + replacement.size() - 1);
        }
    }
}

template <typename OBJECT, typename FORMS, typename ID>
void link_names(KWEL_STRING& text, const PTRARRAY& list, bool html, int32_t* message_ids, const LINK_KIND& kind,
                FORMS forms_of, ID id_of)
{
    if (text.length() == 0 || list.count == 0)
        return;
    std::string work = text.c_str();
    for (int32_t i = 0; i < list.count; ++i)
    {
        const auto* object = static_cast<const OBJECT*>(list.items[i]);
        if (object == nullptr)
            continue;
        const std::vector<KWEL_STRING> forms = forms_of(*object);
        link_forms(work, forms, id_of(*object), html, kind, message_ids);
    }
    text.assign(work.c_str());
}
} // namespace name_links_impl

void link_player_names(KWEL_STRING& text, const PTRARRAY& players, bool html, MAIL_MESSAGE* message)
{
    using namespace name_links_impl;
    link_names<PLAYER>(
        text, players, html, message != nullptr ? message->player_ids : nullptr, player_links,
        [](const PLAYER& player) {
            return std::vector<KWEL_STRING>{player.get_full_name(false), player.get_full_name(true),
                                            player.get_short_name(true), player.get_short_name(false),
                                            KWEL_STRING(player.get_last_name())};
        },
        [](const PLAYER& player) { return player.id; });
}

void link_team_names(KWEL_STRING& text, const PTRARRAY& teams, bool html, MAIL_MESSAGE* message)
{
    using namespace name_links_impl;
    link_names<TEAM>(
        text, teams, html, message != nullptr ? message->team_ids : nullptr, team_links,
        [](const TEAM& team) {
            // All-star and deleted teams have no page to link to.
            if (team.allstar_team || team.deleted)
                return std::vector<KWEL_STRING>{};
            return std::vector<KWEL_STRING>{team.get_name(true), KWEL_STRING(team.name.c_str()),
                                            KWEL_STRING(team.nickname.c_str())};
        },
        [](const TEAM& team) { return team.team_id; });
}
