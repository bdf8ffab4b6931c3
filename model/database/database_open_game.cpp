// What the lower layers see of the open game: the game `db` holds, through the hooks
// of util/open_game.h.
#include "model/database/database.h"
#include "util/open_game.h"

namespace database_open_game_impl
{
// Answers questions about the open game by reading the global `db` afresh on each call, so no
// state is kept here and a change of database shows at once. The folder lookup first goes through
// the open-game test and then picks one of the database's own folders, while the almanac call is
// passed straight on to the database. One instance at namespace level serves the whole program
// once the install function has registered it.
class DATABASE_OPEN_GAME_HOOKS final : public OPEN_GAME_HOOKS
{
  public:
    bool is_game_open() const override { return db != nullptr && db->game_loaded != 0; }

    // The pointer still belongs to the database: create_folder_tree deletes and remakes these
    // folders, so use it at once rather than keep it.
    const FOLDER* get_folder(OPEN_GAME_FOLDER which) const override
    {
        if (!is_game_open())
            return nullptr;
        switch (which)
        {
        case OPEN_GAME_FOLDER_GAME: return db->game_folder;
        case OPEN_GAME_FOLDER_TXT_LEAGUES: return db->txt_leagues_folder;
        case OPEN_GAME_FOLDER_TXT_TEAMS: return db->txt_teams_folder;
        case OPEN_GAME_FOLDER_TXT_PLAYERS: return db->txt_players_folder;
        case OPEN_GAME_FOLDER_HTML: return db->html_folder;
        case OPEN_GAME_FOLDER_HTML_LEAGUES: return db->html_leagues_folder;
        case OPEN_GAME_FOLDER_HTML_TEAMS: return db->html_teams_folder;
        case OPEN_GAME_FOLDER_HTML_PLAYERS: return db->html_players_folder;
        case OPEN_GAME_FOLDER_HTML_BOX_SCORES: return db->html_box_scores_folder;
        case OPEN_GAME_FOLDER_HTML_GAME_LOGS: return db->html_game_logs_folder;
        case OPEN_GAME_FOLDER_HTML_COACHES: return db->html_coaches_folder;
        case OPEN_GAME_FOLDER_HTML_HISTORY: return db->html_history_folder;
        case OPEN_GAME_FOLDER_HTML_IMAGES: return db->html_images_folder;
        case OPEN_GAME_FOLDER_IMPORT_EXPORT: return db->import_export_folder;
        case OPEN_GAME_FOLDER_BALLCAPS: return db->ballcaps_folder;
        case OPEN_GAME_FOLDER_JERSEYS: return db->jerseys_folder;
        // A value without a case gives null, just as a closed game does.
        default: return nullptr;
        }
    }

    // A new almanac written into the game's news folder joins the open game's list.
    void load_almanac_list() override
    {
        // Needs only a database, not a loaded game, unlike the folder lookup.
        if (db != nullptr)
            db->load_almanac_list();
    }
};

DATABASE_OPEN_GAME_HOOKS hooks;
} // namespace database_open_game_impl

void install_database_open_game_hooks()
{
    // `hooks` has static storage, so the registered pointer stays valid until the program ends.
    install_open_game_hooks(&database_open_game_impl::hooks);
}
