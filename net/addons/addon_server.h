#pragma once
// One web server the Add-Ons Center asks for add-ons: where its add-on list lies.
#include <string>

struct ADDON_SERVER
{
    std::string unique_name;  // shown in the server list; unique among the servers
    std::string host;         // a host name, optionally with a leading "http://"
    std::string add_ons_info; // path of the server's add-on list on that host
    bool found = true;        // the server's list could be loaded (false: shown with "*")
    bool loaded = false;      // fetched during the current reload
};
