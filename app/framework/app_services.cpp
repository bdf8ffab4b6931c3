// The program's services that lower layers reach through their hooks, installed at
// start-up in one fixed order and removed at shutdown. The headless runners call the
// same function, so they run with exactly what the program runs with.
#include "app/framework/app_framework.h"

#include "app/framework/app_dialog_hooks.h"
#include "app/framework/app_dump_options.h"
#include "app/framework/app_globals.h"
#include "app/framework/current_draft_league.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/page_registry.h"
#include "app/framework/person_face_tools.h"
#include "app/framework/person_pictures.h"
#include "code/config_file.h"
#include "data_io/history/era_file_hooks.h"
#include "data_io/sql_dump/automatic_dumps.h"
#include "gui/widgets/wm_drag_handler.h"
#include "html/browser.h"
#include "html/browser_panel.h"
#include "html/html_image.h"
#include "html/html_parser.h"
#include "html/html_text.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "platform/kwel_string.h"
#include "platform/program_entry.h"
#include "reports/frame/error_pages.h"
#include "reports/games/report_box_score_hooks.h"
#include "reports/league/league_report_hooks_impl.h"
#include "reports/league/report_ranking_hooks.h"
#include "reports/report_sets/report_set_service.h"
#include "season/engine/allstar_game.h"
#include "season/engine/draft_season_hooks.h"
#include "season/engine/human_roster_check.h"
#include "season/engine/league_player_values.h"
#include "season/news/game_news_composers.h"
#include "season/news/letter_and_notice_composers.h"
#include "season/news/report_and_award_composers.h"
#include "sim/engine/game_recording_answers.h"
#include "sim/engine/game_text_hooks.h"
#include "sim/engine/leader_rank_cache.h"
#include "text/template_cache.h"
#include "util/app_config_hooks.h"

namespace app_services_impl
{
// A picture of a report page named after a person, from the picture store (no stand-in
// picture: the page's own file serves then).
bool load_html_person_picture(IMAGE* image, const char* file_name, int32_t kind, int32_t id)
{
    return APP_FRAMEWORK::load_picture_by_file_name(image, file_name, kind, id, false) != 0;
}

// Opening a game drops what was cached for the one shown before: templates (a game
// folder may carry its own; the basic ones load again by number when asked) and the
// leader lists the commentary reads.
class APP_PERSISTENCE_HOOKS final : public DATABASE_PERSISTENCE_HOOKS
{
  public:
    // The league the interface shows is the local user's.
    int32_t get_current_league_id(const DATABASE*) override { return local_user.current_league_id; }
    void set_current_league_id(DATABASE*, int32_t league_id) override { local_user.current_league_id = league_id; }
    void finish_open(DATABASE* database) override
    {
        clear_templates();
        reset_leader_rank_cache();
        // Style sheets are read from the open game's folders: another game reads its own.
        free_html_style_cache();
        // A draft league of the game shown before names nothing in this one.
        reset_current_draft_league();
        // Nothing of this game's rosters has been told yet (a new game comes here too,
        // reopened after its first save).
        reset_roster_check_memory();
        // New faces draw their beards with the frequencies this game saved.
        apply_world_beard_table(get_person_picture_generator(), database->world);
        // The game opened last, its own starting page and its remembered pages.
        local_user.last_game_name = database->game_name.c_str();
        page_link_lists.home_link.page_id = 0;
        APP_FRAMEWORK::load_recent_page_links();
        APP_FRAMEWORK::load_bookmark_page_links();
    }
    // A game without a human manager gets one from the profile the user keeps for new
    // managers.
    HUMAN_MANAGER* make_default_manager(DATABASE* database) override
    {
        auto* manager = new HUMAN_MANAGER();
        manager->set_first_name(local_user.new_manager_first_name.c_str(), database);
        manager->set_last_name(local_user.new_manager_last_name.c_str(), database);
        manager->date_of_birth = local_user.new_manager_birth_date;
        manager->nation_id = local_user.new_manager_nation_id;
        return manager;
    }
    // Within a save: the files join the save's own set.
    void save_page_links(DATABASE*) override
    {
        APP_FRAMEWORK::save_recent_page_links();
        APP_FRAMEWORK::save_bookmark_page_links();
    }
    void free_page_links(DATABASE*) override
    {
        reset_leader_rank_cache();
        reset_roster_check_memory();
        free_html_style_cache();
        APP_FRAMEWORK::free_recent_page_links();
        APP_FRAMEWORK::free_bookmark_page_links();
    }
    // A game saved without nations2.dat takes its nations' ethnic shares from nations.txt.
    bool load_nations_txt(DATABASE* database) override { return database->load_nations_txt(); }
};
APP_PERSISTENCE_HOOKS persistence_hooks;

// The lower layers' keys of "app" (patch_installed, the text settings) read and
// written in the real file.
class APP_CONFIG_FILE_HOOKS final : public APP_CONFIG_HOOKS
{
  public:
    bool read_app_config_string(const char* key, KWEL_STRING& value) override
    {
        const char* text = APP_FRAMEWORK::read_app_config_string(key);
        if (text == nullptr)
            return false;
        value = text;
        return true;
    }
    bool write_app_config_string(const char* key, const char* value) override
    {
        return APP_FRAMEWORK::write_app_config_string(key, value);
    }
};
APP_CONFIG_FILE_HOOKS config_hooks;
} // namespace app_services_impl

void APP_FRAMEWORK::install_application_services(bool install)
{
    using namespace app_services_impl;
    if (install)
    {
        // The boxes first: everything installed after may report through them.
        install_app_dialog_hooks(true);
        install_page_link_factory(make_page_from_link);
        install_app_config_hooks(&config_hooks);
        // A game database closed while its game is loaded saves it first.
        install_database_saver();
        install_database_open_game_hooks();
        install_database_persistence_hooks(&persistence_hooks);
        // The database check makes a league's missing all-star pair.
        install_allstar_team_check(true);
        // Loading a game's players measures every league's value scale.
        install_league_player_values(true);
        // The end of a draft measures the value scales and starts a new league's books.
        install_draft_season_work(true);
        // The season's turns read the era files of leagues that follow real seasons.
        install_era_file_readers(true);
        // The day's monthly and yearly SQL dumps, with the dump options of the settings.
        install_automatic_dumps(get_app_dump_options);
        install_report_ranking_hooks();
        // The weekly run rewrites each league's power rankings.
        install_report_league_page_hooks(true);
        install_report_box_score_hooks();
        // Report runs (the season almanac) and the page makers they call.
        install_report_set_service(true);
        // The in-game browser shows a missing file as the report site's own page.
        install_html_not_found_page_maker(make_file_not_found_page);
        // Report pages show person pictures from the picture store, and browser panels
        // record their pages under the link of the page that shows them.
        install_html_person_picture_loader(app_services_impl::load_html_person_picture);
        BROWSER_PANEL::page_link_source = APP_FRAMEWORK::get_current_page_link;
        install_game_text_hooks();
        install_game_news_composers();
        // The routines' letters, notices, trade, contract, injury and suspension news.
        install_letter_and_notice_composers();
        // The league's and the staff's letters, reports and award news.
        install_report_and_award_composers(true);
        install_game_recording_answers();
        // Persons find and name their pictures through the framework.
        install_person_picture_service(true);
        set_close_request_handler(handle_quit_request);
        // Every draggable entry's drop reaches the page rules.
        install_drag_handler(handle_drag_and_drop);
        // Linked words of HTML text runs navigate as the program's other links do.
        install_html_text_navigator(APP_FRAMEWORK::global_handle_callback);
        return;
    }
    // In the reverse order.
    install_html_text_navigator(nullptr);
    install_drag_handler(nullptr);
    set_close_request_handler(nullptr);
    install_person_picture_service(false);
    install_report_and_award_composers(false);
    uninstall_letter_and_notice_composers();
    install_html_not_found_page_maker(nullptr);
    install_report_set_service(false);
    install_report_league_page_hooks(false);
    install_automatic_dumps(nullptr);
    install_era_file_readers(false);
    install_draft_season_work(false);
    install_league_player_values(false);
    install_allstar_team_check(false);
    install_database_persistence_hooks(nullptr);
    install_app_config_hooks(nullptr);
    install_page_link_factory(nullptr);
    install_app_dialog_hooks(false);
}
