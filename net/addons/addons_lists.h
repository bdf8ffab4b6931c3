#pragma once
// The Add-Ons Center's two lists, the servers it asks and the add-ons they describe,
// with the rules by which entries enter them (reading a list twice adds nothing), and
// their file addons.xml in the user's add-ons folder. The Add-Ons Center dialog owns
// one and adds its window.
#include <memory>
#include <string>
#include <vector>

#include "net/addons/addon_file.h"
#include "net/addons/addon_server.h"
#include "platform/folder.h"

class ADDONS_LISTS
{
  public:
    // The add-ons folder ($MYUSERDATA/addons unless given) and its downloads folder.
    ADDONS_LISTS();
    explicit ADDONS_LISTS(const FOLDER& addons_folder);
    virtual ~ADDONS_LISTS() = default;

    // True when the record was taken (the lists own it then).
    bool add_server(std::unique_ptr<ADDON_SERVER> record);
    // True when taken; false when refused, also when it only refreshed a listed add-on.
    bool add_file(std::unique_ptr<ADDON_FILE> record);
    // Empties the servers, keeps only downloaded add-ons and reads addons.xml.
    void load_addons_file();
    // Writes both lists to addons.xml (through a temporary file); true on success.
    bool save_addons_file();
    // Drops every add-on whose file is not in the downloads folder.
    void keep_downloaded_files();
    // Reads an add-on list in the same form (a server's); false after a parse error,
    // the entries before it kept.
    bool read_list(const FOLDER& folder, const char* file_name);
    bool read_list_text(const std::string& text);

    // Transfers and installs. Fetches a server's add-on list (host, path of the list)
    // and reads it in; true on success.
    bool load_addons_list_from_server(const std::string& host, const std::string& add_ons_info);
    // The same for a listed server, its outcome kept as its found mark.
    bool load_server_list(ADDON_SERVER& server);
    // Every server's list, servers that fetched lists add included, for at most 30 s.
    void reload_all_server_lists();
    // A typed address of a list ("http://host/path"); nothing without a path.
    void add_server_from_url(const std::string& address);
    // Fetches the add-on into the downloads folder under its plain file name; a
    // digest that does not match deletes it again. True when it is there.
    bool download_file(ADDON_FILE& file);
    // Unpacks a downloaded add-on into its target folder after the user saw the folder
    // and the entries and said yes. True when installed.
    bool install_file(const ADDON_FILE& file);
    // The folder an add-on's target names, with its text for the user; false with the
    // error text. League targets need league_folder (the open game's folder).
    bool find_target_folder(const std::string& target, FOLDER* folder, const char** folder_text, bool* league,
                            std::string* error) const;
    // The open game's folder, or null when no game is open; and what runs after a
    // league add-on was installed (the game takes the new team pictures).
    const FOLDER* league_folder = nullptr;
    // The open game's pictures folder (where its team logos are looked for).
    const FOLDER* league_images_folder = nullptr;
    void (*after_league_install)(void* user_data) = nullptr;
    void* after_league_install_user_data = nullptr;
    // Where the program's data, the user data and the customizable data lie when the
    // lists were made on a given folder (the first constructor uses the program's own).
    FOLDER base_data_folder;
    FOLDER user_data_folder;
    FOLDER custom_data_folder;
    // The address of an add-on's file: "http://" unless the host has "//", then host,
    // path and name joined by single slashes.
    static std::string make_file_address(const ADDON_FILE& file);
    // The name an add-on is stored under in the downloads folder: "" when the name is
    // not one plain file name.
    static std::string make_download_name(const std::string& name);

    const std::vector<std::unique_ptr<ADDON_SERVER>>& get_servers() const { return servers; }
    const std::vector<std::unique_ptr<ADDON_FILE>>& get_files() const { return files; }
    const FOLDER& get_addons_folder() const { return addons_folder; }
    const FOLDER& get_downloads_folder() const { return downloads_folder; }
    bool list_changed = false;

    static constexpr const char* file_name = "addons.xml";

  protected:
    std::vector<std::unique_ptr<ADDON_SERVER>> servers;
    std::vector<std::unique_ptr<ADDON_FILE>> files;
    FOLDER addons_folder;
    FOLDER downloads_folder;

  private:
    // The targets are the program's own folders, looked up when an install asks.
    bool program_folders = false;
    static void download_progress(void* user_data, int64_t received, int64_t expected);
    void open_folders();
    bool is_downloaded(const ADDON_FILE& file) const;
};

// Attribute-value escaping of addons.xml (& < > ").
std::string escape_addons_attribute(const std::string& text);
