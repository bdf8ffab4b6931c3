#pragma once
// A named font file of the skin and the id the font system gave it.
#include <cstdint>
#include <string>

#include "platform/data_device_client.h"
#include "platform/folder.h"

class DATA_DEVICE;

class WM_PTM_FONT_INFO final : public DATA_DEVICE_CLIENT
{
  public:
    WM_PTM_FONT_INFO();
    ~WM_PTM_FONT_INFO();
    WM_PTM_FONT_INFO(const WM_PTM_FONT_INFO&) = delete;
    WM_PTM_FONT_INFO& operator=(const WM_PTM_FONT_INFO&) = delete;

    // Stored form by the skin-file version being read (skin_file_version): from 16
    // counted name, counted file name, the 2048-byte folder and the id byte; 14 and 15 a
    // folder record before the id; 10 to 13 no id; 8 and 9 no folder. A record read is
    // loaded at once with its stored id, so the style sets of the same file find it
    // under the same number. Written always in the newest form.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    const char* get_name() const { return name.empty() ? nullptr : name.c_str(); }
    void set_name(const char* text) { name.assign(text ? text : ""); }
    const char* get_file_name() const { return file_name.empty() ? nullptr : file_name.c_str(); }
    void set_file_name(const char* text) { file_name.assign(text ? text : ""); }
    // The path expression of the folder (always zero-terminated).
    void set_folder(const char* expression);
    // Unloads the font when one is loaded, then the defaults.
    void clear();
    // Registers the file with the font system under font_id (255: the next free id from
    // 19 up) and keeps the id it got, 255 when it failed. A folder outside $APPDATA
    // loads nothing.
    bool load();

    char folder[FOLDER_PATH_SIZE] = {};
    uint8_t font_id = 255;

  private:
    std::string name;
    std::string file_name;
};
