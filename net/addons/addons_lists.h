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
    void open_folders();
    bool is_downloaded(const ADDON_FILE& file) const;
};

// Attribute-value escaping of addons.xml (& < > ").
std::string escape_addons_attribute(const std::string& text);
