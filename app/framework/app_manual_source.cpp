// The help engine's online manual over the program's HTTP client: one connection a
// page (its images come over the same one), redirects only on the manual's own host,
// bodies capped by the engine, errors quiet (the engine says what the user must know).
#include "app/framework/app_manual_source.h"

#include <string>

#include "app/framework/app_globals.h"
#include "net/http/http_connection.h"
#include "reports/help/help_manual_source.h"

namespace app_manual_source_impl
{
void* open_session(const std::string& host, bool* timed_out)
{
    auto* http = new HTTP_CONNECTION();
    http->same_host_redirects_only = true;
    if (!http->open_url(host.c_str()))
    {
        if (timed_out != nullptr)
            *timed_out = http->has_timed_out();
        delete http;
        return nullptr;
    }
    return http;
}

bool get_path(void* session, const std::string& path, int64_t limit, std::string* body, bool* timed_out)
{
    auto* http = static_cast<HTTP_CONNECTION*>(session);
    http->set_body_limit(limit);
    const bool loaded = http->load_file(path.c_str(), true, nullptr, nullptr);
    if (timed_out != nullptr)
        *timed_out = http->has_timed_out();
    if (!loaded)
        return false;
    body->assign(http->get_page(), static_cast<size_t>(http->get_page_length()));
    return true;
}

void close_session(void* session)
{
    delete static_cast<HTTP_CONNECTION*>(session);
}

int32_t online_mode()
{
    return app_settings.online_mode;
}
} // namespace app_manual_source_impl

void install_online_manual_source(const char* host)
{
    namespace ams = app_manual_source_impl;
    HELP_MANUAL_SOURCE& source = help_manual_source();
    source.host = host != nullptr ? host : "";
    source.get_online_mode = ams::online_mode;
    source.open = ams::open_session;
    source.get = ams::get_path;
    source.close = ams::close_session;
}
