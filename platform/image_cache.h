#pragma once
// IMAGE_CACHE: the one process-wide store of pictures by folder and name. Each picture
// is decoded once per size and shared by reference count; resized and recoloured
// variants are copies, so the other holders never see a change; pictures nobody holds
// stay for later requests until purge_idle (the next skin change). The whole cache can
// be stored inside the compiled skin file, so later starts need no picture files.
//
// A cached IMAGE always belongs to an IMAGE_CACHE_ENTRY and its next-image link points
// back at that entry; an IMAGE whose link is not one of this cache's entries is not
// cached here.
//
// Main thread only.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/data_device_client.h"
#include "platform/image.h"

class DATA_DEVICE;
class FOLDER;

// Flags of IMAGE_CACHE::get_image.
enum : int32_t
{
    IMAGE_CACHE_NO_PLACEHOLDER = 1, // a picture that does not load leaves no entry
    IMAGE_CACHE_RELOAD = 2,         // a matching entry is loaded again from its file
    IMAGE_CACHE_ANY_SIZE = 4,       // an unscaled entry serves any size; new entries stay natural
    IMAGE_CACHE_LOOKUP_ONLY = 8,    // never create an entry
};

// Version byte of the stored form.
constexpr uint8_t IMAGE_CACHE_STORED_VERSION = 2;
// Size of the stored folder field (a path expression, zero-terminated).
constexpr int32_t IMAGE_CACHE_FOLDER_SIZE = 2048;

struct IMAGE_CACHE_ENTRY
{
    char folder[IMAGE_CACHE_FOLDER_SIZE] = {}; // path expression of the folder
    std::string name;                          // base name as passed to the loader
    int16_t requested_width = -1;              // size this image was made for; -1 = natural
    int16_t requested_height = -1;
    int16_t natural_width = -1;                // the picture's size in its file
    int16_t natural_height = -1;
    IMAGE image;                               // its link points back at this entry
    uint16_t reference_count = 0;
    bool is_private = false;                   // changed after loading: no longer its file
    bool temporary = false;                    // freed when its count falls to 0; never stored

    // Requested size equal to the natural one, or both -1.
    bool is_unscaled() const;
};

class IMAGE_CACHE : public DATA_DEVICE_CLIENT
{
  public:
    // discard_when_released: an entry whose count falls to 0 is freed at once (the
    // program's cache keeps them).
    explicit IMAGE_CACHE(bool discard_when_released = false);
    virtual ~IMAGE_CACHE();
    IMAGE_CACHE(const IMAGE_CACHE&) = delete;
    IMAGE_CACHE& operator=(const IMAGE_CACHE&) = delete;

    // Stored form: version byte 2, int32 count, then per entry (oldest first) a
    // 2048-byte folder field, int32 name length and bytes, four int16 sizes and the
    // raw image record. Private and temporary entries are not stored. Reading purges
    // idle entries first and appends the stored ones with count 0; a failure keeps the
    // entries read before it.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // The shared image of name in folder (a path expression) at the size (-1 =
    // natural), counted as one more reference; null when the picture cannot be loaded
    // (a placeholder entry remembers that, unless IMAGE_CACHE_NO_PLACEHOLDER).
    IMAGE* get_image(const char* folder, const char* name, int16_t width = -1, int16_t height = -1,
                     int32_t flags = 0);
    IMAGE* get_image_in_folder(const FOLDER* folder, const char* name, int16_t width = -1, int16_t height = -1,
                               int32_t flags = 0);
    // One more reference to a cached image; null for an image that is not cached.
    IMAGE* add_reference(IMAGE* image);
    // One reference less; answers the remaining count. At 0 the entry is freed when the
    // cache discards when released or the entry is temporary. Null answers 0.
    int32_t release_image(IMAGE_CACHE_ENTRY* entry);
    // release_image (get_entry (image)), then the caller's pointer is cleared.
    void release(IMAGE*& image);
    // The image's entry; null when the image is not cached here.
    IMAGE_CACHE_ENTRY* get_entry(const IMAGE* image) const;
    // The entry's natural size; an uncached image's own size; 0 for null.
    int16_t get_natural_width(const IMAGE* image) const;
    int16_t get_natural_height(const IMAGE* image) const;

    // Prepares a held image for changing: a shared or unscaled entry is copied and the
    // reference now holds the copy (marked private). Nothing for an uncached image.
    void make_private(IMAGE*& image);
    // Replaces the held image by a variant of the size (shared with other holders of
    // that size when one exists). Negative sizes do nothing.
    void resize_image(IMAGE*& image, int16_t width, int16_t height);
    // make_private, then the IMAGE operation on the result.
    void replace_colour(IMAGE*& image, const COLOUR& from, const COLOUR& to);
    void recolour(IMAGE*& image, const COLOUR& colour1, const COLOUR& colour2, const COLOUR& colour3);
    void tint(IMAGE*& image, const COLOUR& colour);
    void make_grey(IMAGE*& image);

    // Loads the entry's picture again from its folder and name at its requested size;
    // false when that fails (the image is then empty) or the image is not cached.
    bool reload_image(IMAGE* image);
    // reload_image of every entry that is not temporary.
    void reload_all();
    // Frees every entry nobody holds and makes the ones still held temporary, so they
    // go as soon as their last holder lets go. Called before a skin is loaded.
    void purge_idle();
    // Frees every entry (program end).
    void free_all();

    bool get_discard_when_released() const { return discard_when_released; }
    void set_discard_when_released(bool discard) { discard_when_released = discard; }
    // Entries, oldest first (tests and the skin compiler's statistics).
    int32_t get_entry_count() const { return static_cast<int32_t>(entries.size()); }
    const IMAGE_CACHE_ENTRY* get_entry_at(int32_t index) const;
    // Pictures decoded from files since the cache was made (tests check that shared
    // pictures are read once).
    uint32_t get_file_load_count() const { return file_load_count; }

    // Listed loading (the skin compiler, which asks for hundreds of state pictures that
    // do not exist): while on, a picture is loaded only when a listing of its folder,
    // made once per folder, holds its name or its name with a picture extension, and
    // the file found is opened once, by the loader of its extension. Turning it off
    // drops the listings, so files added later are seen.
    void set_listed_loading(bool on);
    bool is_listed_loading() const { return listed_loading; }

  private:
    IMAGE_CACHE_ENTRY* find_candidate_match(const char* folder, const char* name, int16_t width, int16_t height,
                                            int32_t flags, IMAGE_CACHE_ENTRY** unscaled) const;
    bool load_picture(IMAGE_CACHE_ENTRY* entry, int16_t width, int16_t height);
    // Listed loading: the file in the folder's listing (made on first use) that holds
    // the picture of name, tried with the extensions the loader tries; false for none.
    bool find_listed_file(const char* folder_expression, const std::string& name, std::string* file_name);
    IMAGE_CACHE_ENTRY* make_copy_entry(IMAGE_CACHE_ENTRY* source);
    void append_entry(IMAGE_CACHE_ENTRY* entry);
    void free_entry(IMAGE_CACHE_ENTRY* entry);
    bool read_entry(DATA_DEVICE* device, uint8_t version);

    std::vector<IMAGE_CACHE_ENTRY*> entries; // owned, oldest first
    std::unordered_set<const IMAGE_CACHE_ENTRY*> known_entries;
    // The entries of each name, oldest first: a look-up walks only these, not the
    // whole cache (a skin asks for tens of thousands of state picture names).
    std::unordered_map<std::string, std::vector<IMAGE_CACHE_ENTRY*>> entries_by_name;
    bool discard_when_released = false;
    uint32_t file_load_count = 0;
    bool listed_loading = false;
    // Folder path expression -> the file names in it, while listed loading is on.
    std::map<std::string, std::set<std::string>> listings;
};

// RAII: listed loading on the program's cache for one scope, restored after.
class IMAGE_CACHE_LISTED_LOADING
{
  public:
    IMAGE_CACHE_LISTED_LOADING();
    ~IMAGE_CACHE_LISTED_LOADING();
    IMAGE_CACHE_LISTED_LOADING(const IMAGE_CACHE_LISTED_LOADING&) = delete;
    IMAGE_CACHE_LISTED_LOADING& operator=(const IMAGE_CACHE_LISTED_LOADING&) = delete;

  private:
    bool saved;
};

// The program's one cache, shared by every frame set and widget picture. Made on first
// use and alive until the process ends (the program empties it with free_all at
// shutdown); it keeps pictures nobody holds until the next skin change.
IMAGE_CACHE& get_image_cache();
