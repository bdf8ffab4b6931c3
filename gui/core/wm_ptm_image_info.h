#pragma once
// A named picture of the skin, held as a shared reference into the image cache.
#include <cstdint>
#include <string>

#include "platform/data_device_client.h"
#include "platform/folder.h"

class DATA_DEVICE;
class IMAGE;

class WM_PTM_IMAGE_INFO final : public DATA_DEVICE_CLIENT
{
  public:
    WM_PTM_IMAGE_INFO();
    ~WM_PTM_IMAGE_INFO();
    WM_PTM_IMAGE_INFO(const WM_PTM_IMAGE_INFO&) = delete;
    WM_PTM_IMAGE_INFO& operator=(const WM_PTM_IMAGE_INFO&) = delete;

    // Stored form by the skin-file version being read: from 16 counted name, counted
    // file name and the 2048-byte folder; 10 to 15 a folder record instead; 8 and 9 no
    // folder. The picture itself travels in the file's image cache; a record read is
    // loaded at once.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    const char* get_name() const { return name.empty() ? nullptr : name.c_str(); }
    void set_name(const char* text) { name.assign(text ? text : ""); }
    const char* get_file_name() const { return file_name.empty() ? nullptr : file_name.c_str(); }
    void set_file_name(const char* text) { file_name.assign(text ? text : ""); }
    void set_folder(const char* expression);
    // Releases the picture, then the defaults.
    void clear();
    // Takes the picture from the image cache (loading it from the folder on a miss);
    // none when it cannot be loaded or the folder lies outside $APPDATA.
    bool load();
    IMAGE* get_image() const { return image; }

    char folder[FOLDER_PATH_SIZE] = {};

  private:
    void release_image();

    std::string name;
    std::string file_name;
    IMAGE* image = nullptr;
};
