/*
 * Turns each SERVER and FILE tag into a fresh record, fills it from the tag's attributes and hands
 * it to the lists, which decide whether to keep it. All the data sits in the start tag, so nothing
 * is carried from one tag to the next. Parse errors go to the user in a message box.
 */
#include "net/addons/addons_parser.h"

#include <strings.h>

#include <cstdio>
#include <memory>
#include <string>

#include "net/addons/addons_lists.h"
#include "platform/app_hooks.h"

void ADDONS_PARSER::start_tag(const char* name, const char** attributes)
{
    if (name == nullptr || lists == nullptr)
        return;
    // Attributes come as one flat array of name, value, name, value, ended by a null; the step of
    // two keeps the pairs together, and a null array gives no calls.
    auto each = [&](auto&& take)
    {
        for (int i = 0; attributes != nullptr && attributes[i] != nullptr && attributes[i + 1] != nullptr; i += 2)
            take(attributes[i], attributes[i + 1]);
    };
    if (strcasecmp(name, "SERVER") == 0)
    {
        auto server = std::make_unique<ADDON_SERVER>();
        each(
            [&](const char* key, const char* value)
            {
                if (strcasecmp(key, "unique_name") == 0)
                    server->unique_name = value;
                else if (strcasecmp(key, "host") == 0)
                    server->host = value;
                else if (strcasecmp(key, "add_ons_info") == 0)
                    server->add_ons_info = value;
            });
        lists->add_server(std::move(server));
    }
    else if (strcasecmp(name, "FILE") == 0)
    {
        auto file = std::make_unique<ADDON_FILE>();
        struct FIELD
        {
            const char* key;
            std::string ADDON_FILE::*member;
        };
        // Names missing from this table are ignored, and an absent attribute leaves its member as
        // ADDON_FILE set it.
        static constexpr FIELD fields[] = {
            {"title", &ADDON_FILE::title},         {"description", &ADDON_FILE::description},
            {"host", &ADDON_FILE::host},           {"path", &ADDON_FILE::path},
            {"name", &ADDON_FILE::name},           {"target", &ADDON_FILE::target},
            {"forumlink", &ADDON_FILE::forumlink}, {"sha256", &ADDON_FILE::sha256},
        };
        each(
            [&](const char* key, const char* value)
            {
                for (const FIELD& f : fields)
                    if (strcasecmp(key, f.key) == 0)
                        (*file).*(f.member) = value;
            });
        lists->add_file(std::move(file));
    }
}

bool ADDONS_PARSER::report_error(const char* message, const char* context, int32_t line)
{
    char detail[1024];
    // A long context is cut to fit the buffer, and null texts print as empty.
    std::snprintf(detail, sizeof detail, "%s at line %ld \n\n%s", message != nullptr ? message : "",
                  static_cast<long>(line), context != nullptr ? context : "");
    error_msgbox("XML parsing error", detail);
    return false;
}
