// A help page of 200 KB from the online manual, as the help engine fetches it whenever a
// page is built in online mode 1: the program's HTTP client against the test web server
// standing for the manual's host (tests/net/peers/http_peer.py) on loopback, the page
// sanitised to the help window's dialect and saved as its template, through
// HELP_ENGINE::fetch_online_manual_page with the source start-up installs. The page is
// manual text in paragraphs, links and tables, with script and event attributes for the
// sanitiser to take out. Repetitions give the spread (min, median and max).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "app/framework/app_manual_source.h"
#include "platform/folder.h"
#include "reports/help/help_engine.h"
#include "reports/help/help_manual_source.h"
#include "tests/net/peers/http_peer_process.h"

namespace
{
struct MANUAL_PEER
{
    std::string root, custom;
    http_peer::PROCESS peer;
    HELP_ENGINE* engine = nullptr;
    bool ok = false;

    MANUAL_PEER()
    {
        char root_pattern[] = "/tmp/kwel_manual_bench_root_XXXXXX";
        char custom_pattern[] = "/tmp/kwel_manual_bench_custom_XXXXXX";
        root = mkdtemp(root_pattern);
        custom = mkdtemp(custom_pattern);
        std::filesystem::create_directories(root + "/manual");
        std::filesystem::create_directories(custom + "/help/templates");
        std::filesystem::create_directories(custom + "/misc");
        std::string page = "<h2>Team Page: Roster</h2>\n";
        for (int i = 0; page.size() < 200 * 1024; ++i)
            page += "<p onclick=\"x()\">The roster lists the club's players by position; a click on a name opens "
                    "<a href=\"help_player_page.html\">his page</a> and <a href=\"javascript:void(0)\">this</a>. "
                    "Row " +
                    std::to_string(i) + ".</p>\n<table><tr><td>Column</td><td>What it shows</td></tr></table>\n" +
                    (i % 50 == 0 ? "<script>var x = " + std::to_string(i) + ";</script>\n" : "");
        std::ofstream(root + "/manual/help_team_page.roster", std::ios::binary) << page;
        FOLDER folder;
        folder.set_from_absolute_path(custom.c_str());
        set_path_variable("$MYCUSTDATA", folder);
        engine = new HELP_ENGINE();
        ok = peer.start(std::string(KWEL_SOURCE_DIR) + "/tests/net/peers/http_peer.py", {"--root", root});
        if (!ok)
            std::fprintf(stderr, "online_manual_bench: the peer did not start: %s\n", peer.error.c_str());
        install_online_manual_source(("127.0.0.1:" + std::to_string(peer.port)).c_str());
        app_settings.online_mode = 1;
    }
    ~MANUAL_PEER()
    {
        delete engine;
        peer.stop();
        std::filesystem::remove_all(root);
        std::filesystem::remove_all(custom);
    }
};

void BM_OnlineManualPageOf200KbFetchedSanitisedAndSaved(benchmark::State& state)
{
    static MANUAL_PEER p;
    if (!p.ok)
        return state.SkipWithError("no peer");
    for (auto _ : state)
    {
        std::string name = "help_team_page.roster.tpl";
        const std::string note =
            p.engine->fetch_online_manual_page(name, p.engine->get_templates_folder(), p.engine->get_images_folder());
        if (note.rfind("This help page retrieved dynamically", 0) != 0)
            return state.SkipWithError("the page was not fetched");
    }
}
BENCHMARK(BM_OnlineManualPageOf200KbFetchedSanitisedAndSaved)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
} // namespace
