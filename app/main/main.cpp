// Program entry. The platform runs the process (start-up, main loop, shutdown); the
// application plugs into it through its callbacks. Until the application framework
// takes over, a small application object opens the window, loads the default skin,
// shows its start picture and runs one interface frame per pass until the close
// request.
#include "code/config_file.h"
#include "data_io/history/era_file_hooks.h"
#include "gui/skin/gui_skin.h"
#include "gui/core/wm_page_manager.h"
#include "model/database/database.h"
#include "reports/games/report_box_score_hooks.h"
#include "reports/league/league_report_hooks_impl.h"
#include "reports/league/report_ranking_hooks.h"
#include "season/engine/allstar_game.h"
#include "season/engine/draft_season_hooks.h"
#include "season/engine/league_player_values.h"
#include "season/news/game_news_composers.h"
#include "sim/engine/game_recording_answers.h"
#include "sim/engine/game_text_hooks.h"
#include "sim/engine/leader_rank_cache.h"
#include "text/template_cache.h"
#include "text/text_startup.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_cache.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#ifndef VORN_VERSION
#define VORN_VERSION "unknown"
#endif

namespace main_impl
{
volatile bool quit_requested = false;

// The skin every installation has; the settings will choose among skins later.
constexpr const char* DEFAULT_SKIN = "vorn modern";

// The small application has nothing to save, so it agrees to every close request.
bool on_close_request(int)
{
    quit_requested = true;
    return true;
}

// Opening a game drops what was cached for the one shown before: templates (a game
// folder may carry its own; the basic ones load again by number when asked) and the
// leader lists the commentary reads.
class STARTER_PERSISTENCE_HOOKS final : public DATABASE_PERSISTENCE_HOOKS
{
  public:
    void finish_open(DATABASE*) override
    {
        clear_templates();
        reset_leader_rank_cache();
    }
    void free_page_links(DATABASE*) override { reset_leader_rank_cache(); }
    // A game saved without nations2.dat takes its nations' ethnic shares from nations.txt.
    bool load_nations_txt(DATABASE* database) override { return database->load_nations_txt(); }
};
STARTER_PERSISTENCE_HOOKS persistence_hooks;

class STARTER_APPLICATION final : public APPLICATION_CALLBACKS
{
  public:
    void init_application(int16_t, char**) override
    {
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
        install_report_ranking_hooks();
        // The weekly run rewrites each league's power rankings.
        install_report_league_page_hooks(true);
        install_report_box_score_hooks();
        install_game_text_hooks();
        install_game_news_composers();
        install_game_recording_answers();
        // Without its data folders or texts the program still runs; the texts stay away.
        char problem[512];
        if (register_program_path_variables(PROGRAM_PATHS_SETUP{}, problem, sizeof problem))
            text_started_ = start_text_engines();
        else
            std::fprintf(stderr, "%s\n", problem);
        set_idle_wait(20);
        set_close_request_handler(on_close_request);
        WINDOW_DESCRIPTION description;
        description.title = "Vorn Baseball";
        description.width = 1024;
        description.height = 728;
        description.min_width = 0;
        description.min_height = 728;
        window_ok_ = open_window(description, 0);
        if (!window_ok_)
        {
            // Without its window the program cannot run at all: say why and end with a
            // failure status, so that a script or service manager sees it.
            const char* display = std::getenv("DISPLAY");
            if (display == nullptr || display[0] == '\0')
                std::fprintf(stderr, "Vorn Baseball: the window could not be opened: no X display is set (DISPLAY)\n");
            else
                std::fprintf(stderr, "Vorn Baseball: the window could not be opened on the X display \"%s\"\n",
                             display);
            set_exit_status(EXIT_FAILURE);
            return;
        }
        load_skin();
        // The interface runs in five screen areas; the start picture is the background
        // every repaint starts from.
        pages_ = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        draw_start_screen();
        if (IMAGE* screen = get_screen_image(0); screen != nullptr && screen->has_pixels())
            pages_->backgrounds[0].copy_from(*screen);
    }

    bool main_loop_step() override { return run_gui_frame(); }

    void shutdown_application() override
    {
        pages_.reset();
        // The skin's style sets hold pictures of the cache and ids of the font system.
        reset_gui_skin();
        app_config_.reset();
        if (text_started_)
            stop_text_engines();
        // The pages held the last pictures; the ones the cache kept for later go now.
        get_image_cache().free_all();
        install_allstar_team_check(false);
        install_league_player_values(false);
        install_draft_season_work(false);
        install_era_file_readers(false);
        install_report_league_page_hooks(false);
        install_database_persistence_hooks(nullptr);
    }

  private:
    // One interface frame per main-loop pass; a frame answering -1 ends the loop.
    bool run_gui_frame()
    {
        // Escape, like the window's close button, ends the program: there is nothing to save.
        if (!window_ok_ || quit_requested || pages_ == nullptr || get_last_key() == PC_KEY_ESCAPE)
            return false;
        return pages_->run_frame(true) != WM_RESULT_QUIT;
    }

    // The application settings "app" in $USERDATA/config keep, under the skin's name,
    // the version its skin.bin was written for; without them the skin is compiled at
    // every start.
    void load_skin()
    {
        FOLDER config;
        if (config.set("$USERDATA", true) && config.enter("config", true))
        {
            app_config_ = std::make_unique<CONFIG_FILE>();
            static_cast<FOLDER&>(*app_config_) = config;
            app_config_->init("app", true);
        }
        if (!get_gui_skin().load(DEFAULT_SKIN, app_config_.get(), false, nullptr, nullptr))
            std::fprintf(stderr, "Vorn Baseball: the skin \"%s\" could not be loaded\n", DEFAULT_SKIN);
    }

    void draw_start_screen()
    {
        IMAGE* screen = get_screen_image(0);
        if (screen == nullptr || !screen->has_pixels())
            return;
        const int16_t w = screen->get_width();
        const int16_t h = screen->get_height();
        // The skin's start picture, scaled to the window.
        const IMAGE* start = get_gui_skin().is_loaded() ? get_gui_skin().get_image("BG_STARTSCREEN") : nullptr;
        if (start != nullptr && start->has_pixels())
        {
            IMAGE scaled;
            scaled.copy_from(*start);
            scaled.resample(w, h, true);
            scaled.draw_to(0, 0, screen, BLIT_MODE_COPY);
            return;
        }
        const COLOUR top = make_colour(255, 16, 60, 32);
        const COLOUR bottom = make_colour(255, 4, 20, 10);
        screen->fill_vertical_gradient(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1), top, bottom,
                                       false);
        const COLOUR infield = make_colour(255, 150, 105, 60);
        const int16_t side = static_cast<int16_t>(h / 3);
        screen->fill_rect(static_cast<int16_t>(w / 2 - side / 2), static_cast<int16_t>(h / 2 - side / 2),
                          static_cast<int16_t>(w / 2 + side / 2), static_cast<int16_t>(h / 2 + side / 2), infield,
                          false);
    }

    bool window_ok_ = false;
    bool text_started_ = false;
    std::unique_ptr<CONFIG_FILE> app_config_;
    std::unique_ptr<WM_PAGE_MANAGER> pages_;
};

constexpr const char* usage_text =
    "Usage: vorn [--help] [--version]\n"
    "Vorn Baseball, a baseball league simulation. It runs in a window on the X display\n"
    "named by DISPLAY.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the program's version and exit\n";

// --help and --version answer on standard output without starting anything (no window,
// no folders, no settings). Answers the exit status, or -1 when neither was asked.
int answer_information_switches(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        if (argv[i] == nullptr)
            continue;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
        {
            std::fputs(usage_text, stdout);
            return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        if (std::strcmp(argv[i], "--version") == 0)
        {
            std::printf("Vorn Baseball %s\n", VORN_VERSION);
            return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }
    }
    return -1;
}
} // namespace main_impl

int main(int argc, char** argv, char** envp)
{
    if (int status = main_impl::answer_information_switches(argc, argv); status >= 0)
        return status;
    main_impl::STARTER_APPLICATION application;
    install_application_callbacks(&application);
    int rc = platform_main(argc, argv, envp);
    install_application_callbacks(nullptr);
    return rc;
}
