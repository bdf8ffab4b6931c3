// The picture cache: pictures by folder and name, shared by reference count.
#include "platform/image_cache.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"

namespace image_cache_impl
{
// A stored name longer than this is damage, not a picture name.
constexpr int32_t max_stored_name_length = 4096;
// The smallest stored entry: folder field, name length, four sizes and an empty raw
// image record (magic, version, two sizes).
constexpr int32_t min_stored_entry_size = IMAGE_CACHE_FOLDER_SIZE + 4 + 8 + 15;

// The folder is compared as text, letter by letter, so two spellings of one folder count as two
// places and get separate entries.
bool same_place(const IMAGE_CACHE_ENTRY* e, const char* folder, const char* name)
{
    return e->name == name && std::strcmp(e->folder, folder) == 0;
}

// Bytes from the device's position to its end.
int64_t bytes_left(DATA_DEVICE* device)
{
    // The size is found by moving to the end and reading the position there; the old position is
    // put back, so a caller can check a length in the middle of reading a record.
    const int32_t here = device->get_position();
    device->set_position(0, true);
    const int32_t end = device->get_position();
    device->set_position(here, false);
    return static_cast<int64_t>(end) - here;
}
} // namespace image_cache_impl

// Both sides must agree: for a 64x48 picture a request of 64x48 or of -1 by -1 is unscaled, while
// 32x48 is not. get_image uses such entries as the source for other sizes, and make_private and
// resize_image copy them rather than change them.
bool IMAGE_CACHE_ENTRY::is_unscaled() const
{
    return (requested_width == natural_width && requested_height == natural_height) ||
           (requested_width == -1 && requested_height == -1);
}

IMAGE_CACHE::IMAGE_CACHE(bool discard) : discard_when_released(discard) {}

IMAGE_CACHE::~IMAGE_CACHE() { free_all(); }

const IMAGE_CACHE_ENTRY* IMAGE_CACHE::get_entry_at(int32_t index) const
{
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int32_t>(entries.size()))
        return nullptr;
    return entries[static_cast<size_t>(index)];
}

IMAGE_CACHE_ENTRY* IMAGE_CACHE::get_entry(const IMAGE* image) const
{
    // With no entries left the answer comes before the image is read, so a pointer still held
    // after free_all can be given back without touching the deleted entry.
    if (!image || entries.empty())
        return nullptr;
    // The link is only trusted when it is one of ours and points back at this image:
    // other owners use the same link for their own chains.
    const IMAGE_CACHE_ENTRY* e = static_cast<const IMAGE_CACHE_ENTRY*>(image->get_next_image());
    // The order matters: membership is looked up by address alone, and only a known entry is then
    // dereferenced. A link set by another owner may point at something that is not an
    // IMAGE_CACHE_ENTRY at all.
    if (!e || known_entries.count(e) == 0 || &e->image != image)
        return nullptr;
    return const_cast<IMAGE_CACHE_ENTRY*>(e);
}

// Takes ownership and enters the entry in all three containers. The name must be final by now,
// because it is the key under which free_entry looks for the entry again.
void IMAGE_CACHE::append_entry(IMAGE_CACHE_ENTRY* entry)
{
    entry->image.set_next_image(entry);
    entries.push_back(entry);
    known_entries.insert(entry);
    entries_by_name[entry->name].push_back(entry);
}

// Undoes append_entry and deletes the entry whatever its reference count, so the callers check the
// count first. Pointers to the entry or its image are dead afterwards.
void IMAGE_CACHE::free_entry(IMAGE_CACHE_ENTRY* entry)
{
    for (size_t i = 0; i < entries.size(); ++i)
    {
        if (entries[i] == entry)
        {
            // Erasing in place, rather than swapping with the last element, keeps the list oldest
            // first.
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    known_entries.erase(entry);
    auto named = entries_by_name.find(entry->name);
    if (named != entries_by_name.end())
    {
        std::vector<IMAGE_CACHE_ENTRY*>& same = named->second;
        same.erase(std::remove(same.begin(), same.end(), entry), same.end());
        if (same.empty())
            entries_by_name.erase(named);
    }
    entry->image.set_next_image(nullptr);
    delete entry;
}

// Fills the entry's image from its folder and name; -1 for both sides loads the natural size. The
// entry's size fields are left to the caller.
bool IMAGE_CACHE::load_picture(IMAGE_CACHE_ENTRY* entry, int16_t width, int16_t height)
{
    // With listed loading on, a name missing from the listing fails here, before the folder is
    // parsed or a load is counted.
    std::string file_name;
    if (listed_loading && !find_listed_file(entry->folder, entry->name, &file_name))
        return false;
    FOLDER folder;
    if (!folder.set_from_path(entry->folder))
        return false;
    // Counted before the attempt, so a load that then fails is included.
    ++file_load_count;
    if (!listed_loading)
        return entry->image.load_file(&folder, entry->name.c_str(), width, height);
    return entry->image.load_named_file(&folder, file_name.c_str(), width, height);
}

bool IMAGE_CACHE::find_listed_file(const char* folder_expression, const std::string& name, std::string* file_name)
{
    auto listing = listings.find(folder_expression);
    // A folder that cannot be opened or scanned gets an empty listing, which is kept too; later
    // names in it fail without another scan.
    if (listing == listings.end())
    {
        std::set<std::string> names;
        FOLDER folder;
        FOLDER_SCAN* scan = folder.set_from_path(folder_expression) ? folder.begin_scan(nullptr, true, FOLDER_MATCH_END, false)
                                                                   : nullptr;
        if (scan)
        {
            FOLDER_SCAN_ENTRY found;
            while (scan->get_next_entry(&found))
                if (!found.info.is_folder)
                    names.insert(found.name);
            scan->destroy();
        }
        listing = listings.emplace(folder_expression, std::move(names)).first;
    }
    // The candidates in the order the unlisted loader tries them.
    for (const char* extension : {"", ".png", ".jpg", ".pcx", ".raw"})
    {
        // The bare name is tried first. For "button" in a folder holding button.jpg and
        // button.raw, the candidates "button" and "button.png" miss and "button.jpg" is taken.
        std::string candidate = name + extension;
        if (listing->second.count(candidate) != 0)
        {
            *file_name = std::move(candidate);
            return true;
        }
    }
    return false;
}

// The listings are dropped when turning it on as well as off, so each switch starts with fresh
// scans.
void IMAGE_CACHE::set_listed_loading(bool on)
{
    listed_loading = on;
    listings.clear();
}

// The earlier state is saved, so a nested scope leaves listed loading on for the outer one when it
// ends; the outer one then scans its folders anew.
IMAGE_CACHE_LISTED_LOADING::IMAGE_CACHE_LISTED_LOADING() : saved(get_image_cache().is_listed_loading())
{
    get_image_cache().set_listed_loading(true);
}

IMAGE_CACHE_LISTED_LOADING::~IMAGE_CACHE_LISTED_LOADING() { get_image_cache().set_listed_loading(saved); }

// Moves one holder from the source to a new entry with the same key, sizes and flags. With a
// source count of 3, the source ends at 2 and the copy at 1. The source may be freed on the way,
// so callers must go on with the returned entry and point their image at it.
IMAGE_CACHE_ENTRY* IMAGE_CACHE::make_copy_entry(IMAGE_CACHE_ENTRY* source)
{
    IMAGE_CACHE_ENTRY* copy = new IMAGE_CACHE_ENTRY();
    std::memcpy(copy->folder, source->folder, sizeof(copy->folder));
    copy->name = source->name;
    copy->requested_width = source->requested_width;
    copy->requested_height = source->requested_height;
    copy->natural_width = source->natural_width;
    copy->natural_height = source->natural_height;
    copy->is_private = source->is_private;
    copy->temporary = source->temporary;
    copy->reference_count = 1;
    if (source->image.has_pixels())
        copy->image.copy_from(source->image);
    append_entry(copy);
    // The source loses this holder.
    if (source->reference_count > 0)
        --source->reference_count;
    // This comes last because the pixels and fields above are read from the source.
    if (source->reference_count == 0 && (discard_when_released || source->temporary))
        free_entry(source);
    return copy;
}

IMAGE* IMAGE_CACHE::get_image(const char* folder, const char* name, int16_t width, int16_t height, int32_t flags)
{
    using namespace image_cache_impl;
    // A folder that does not fit the entry's field with its zero byte is refused; cut short, it
    // would be stored under a different key.
    if (!folder || !name || std::strlen(folder) >= sizeof(IMAGE_CACHE_ENTRY::folder))
        return nullptr;

    IMAGE_CACHE_ENTRY* unscaled = nullptr; // the oldest unscaled candidate seen
    // Lets the reference below bind to an empty list for an unknown name without copying the
    // vector of a known one.
    static const std::vector<IMAGE_CACHE_ENTRY*> none;
    const auto named = entries_by_name.find(name);
    const std::vector<IMAGE_CACHE_ENTRY*>& candidates = named == entries_by_name.end() ? none : named->second;
    // Walks from newest to oldest, so the newest matching entry wins. The test runs before the
    // decrement: with three candidates i takes 2, 1 and 0.
    for (size_t i = candidates.size(); i-- > 0;)
    {
        IMAGE_CACHE_ENTRY* e = candidates[i];
        // Private entries no longer show their file, and temporary ones belong to the time before
        // the last purge_idle, so neither answers a new request nor serves as a source for
        // scaling.
        if (e->temporary || e->is_private || !same_place(e, folder, name))
            continue;
        if ((flags & IMAGE_CACHE_ANY_SIZE) && e->is_unscaled())
        {
            ++e->reference_count;
            return e->image.has_pixels() ? &e->image : nullptr;
        }
        // -1 asks for the natural side: a scaled variant does not answer it.
        const bool width_matches = width == -1 ? (e->requested_width == -1 || e->requested_width == e->natural_width)
                                               : width == e->requested_width;
        const bool height_matches = height == -1
                                        ? (e->requested_height == -1 || e->requested_height == e->natural_height)
                                        : height == e->requested_height;
        if (width_matches && height_matches)
        {
            // The reload works on the shared entry, so its other holders get the new pixels as
            // well.
            if (flags & IMAGE_CACHE_RELOAD)
            {
                if (!load_picture(e, width, height))
                    e->image.set_size(0, 0);
            }
            ++e->reference_count;
            return e->image.has_pixels() ? &e->image : nullptr;
        }
        if (e->is_unscaled())
            unscaled = e;
    }
    if (flags & IMAGE_CACHE_LOOKUP_ONLY)
        return nullptr;
    // A name its folder's listing lacks is answered without building an entry.
    std::string listed_name;
    // An unscaled entry makes the listing irrelevant, as the new size is made from memory. Where
    // placeholders are wanted the request goes on, fails in load_picture and leaves one, so the
    // name is remembered.
    if (listed_loading && !unscaled && !find_listed_file(folder, name, &listed_name) &&
        (discard_when_released || (flags & IMAGE_CACHE_NO_PLACEHOLDER)))
        return nullptr;

    // The entry stays outside the containers until append_entry below, which is why a failure can
    // simply delete it.
    IMAGE_CACHE_ENTRY* entry = new IMAGE_CACHE_ENTRY();
    std::snprintf(entry->folder, sizeof(entry->folder), "%s", folder);
    entry->name = name;
    entry->reference_count = 1;
    entry->requested_width = width;
    entry->requested_height = height;
    // The requested size stands in until the real one is known. If the load fails, the placeholder
    // therefore counts as unscaled, and a request for another size finds it as its source instead
    // of going to the disk.
    entry->natural_width = width;
    entry->natural_height = height;

    bool loaded = false;
    if (unscaled)
    {
        // A new size of a picture already decoded: scale the decoded one.
        if (unscaled->image.has_pixels())
            entry->image.copy_from(unscaled->image);
        entry->natural_width = unscaled->natural_width;
        entry->natural_height = unscaled->natural_height;
        // For a decoded 64x64 picture asked for at 32x32, the copy is resampled to 32x32 and the
        // natural size stays 64x64, so the new entry is not taken for an unscaled one. The source
        // keeps its own pixels.
        if ((width != -1 || height != -1) && entry->image.has_pixels() &&
            (entry->image.get_width() != width || entry->image.get_height() != height))
            entry->image.resample(width, height, !fast_image_scaling);
        // False when the unscaled entry is itself a placeholder; the request then fails without
        // trying the file.
        loaded = entry->image.has_pixels();
        if (loaded)
        {
            // A side given as -1 is replaced by the side the image really has, so later look-ups
            // compare against an actual size.
            if (width == -1)
                entry->requested_width = entry->image.get_width();
            if (height == -1)
                entry->requested_height = entry->image.get_height();
        }
    }
    else if (load_picture(entry, -1, -1))
    {
        loaded = true;
        // The first load is at the file's own size, which is the only way the natural size becomes
        // known here.
        const int16_t w = entry->image.get_width();
        const int16_t h = entry->image.get_height();
        entry->natural_width = w;
        entry->natural_height = h;
        // A side not asked for is the picture's own; with ANY_SIZE both are.
        if ((flags & IMAGE_CACHE_ANY_SIZE) || width == -1)
            entry->requested_width = w;
        if ((flags & IMAGE_CACHE_ANY_SIZE) || height == -1)
            entry->requested_height = h;
        // A 64x64 file first asked for at 32x32 is loaded twice, once to learn its size and once
        // at 32x32, and get_file_load_count rises by 2. Asked for at 64x64 or at -1 by -1, it is
        // loaded once.
        if (entry->requested_width != w || entry->requested_height != h)
            loaded = load_picture(entry, entry->requested_width, entry->requested_height);
    }
    if (!loaded)
    {
        // A cache that discards on release keeps no placeholders, whatever the flags say.
        if (discard_when_released || (flags & IMAGE_CACHE_NO_PLACEHOLDER))
        {
            delete entry;
            return nullptr;
        }
        // A placeholder: later requests find it and do not touch the disk again.
        entry->image.set_size(0, 0);
    }
    append_entry(entry);
    return entry->image.has_pixels() ? &entry->image : nullptr;
}

// Turns the folder into its path expression, the same text key get_image uses, so both ways of
// asking share entries.
IMAGE* IMAGE_CACHE::get_image_in_folder(const FOLDER* folder, const char* name, int16_t width, int16_t height,
                                        int32_t flags)
{
    if (!folder)
        return nullptr;
    char expression[FOLDER_PATH_SIZE];
    folder->make_path_expression(expression, nullptr);
    return get_image(expression, name, width, height, flags);
}

IMAGE* IMAGE_CACHE::add_reference(IMAGE* image)
{
    IMAGE_CACHE_ENTRY* e = get_entry(image);
    if (!e)
        return nullptr;
    ++e->reference_count;
    return image;
}

int32_t IMAGE_CACHE::release_image(IMAGE_CACHE_ENTRY* entry)
{
    // Membership is checked before the entry is read, so an entry already freed answers 0.
    if (!entry || known_entries.count(entry) == 0)
        return 0;
    // The count is unsigned: lowering it from 0 would wrap to 65535 and keep the entry from ever
    // reaching 0 again in practice.
    if (entry->reference_count > 0)
        --entry->reference_count;
    // Copied out first, because free_entry may delete the entry before the answer is returned.
    const int32_t left = entry->reference_count;
    if (left == 0 && (discard_when_released || entry->temporary))
        free_entry(entry);
    return left;
}

// An image that is not cached here has no entry, so only the pointer is cleared and the image
// itself is left alone.
void IMAGE_CACHE::release(IMAGE*& image)
{
    release_image(get_entry(image));
    image = nullptr;
}

// For a 64-pixel-wide file held at 32, the answer is 64.
int16_t IMAGE_CACHE::get_natural_width(const IMAGE* image) const
{
    if (!image)
        return 0;
    const IMAGE_CACHE_ENTRY* e = get_entry(image);
    return e ? e->natural_width : image->get_width();
}

int16_t IMAGE_CACHE::get_natural_height(const IMAGE* image) const
{
    if (!image)
        return 0;
    const IMAGE_CACHE_ENTRY* e = get_entry(image);
    return e ? e->natural_height : image->get_height();
}

// The caller's pointer may change, so copies of it taken earlier must not be used in its place. A
// scaled entry with a single holder is marked as it stands, without copying.
void IMAGE_CACHE::make_private(IMAGE*& image)
{
    IMAGE_CACHE_ENTRY* e = get_entry(image);
    if (!e)
        return;
    // An unscaled entry is never changed in place: it is the source of the scaled ones.
    if (e->reference_count > 1 || e->is_unscaled())
    {
        e = make_copy_entry(e);
        image = &e->image;
    }
    // Set after any copying, so the source stays open to other requests. From here on get_image,
    // resize_image's search for a variant and put_to_data_device all pass the entry over.
    e->is_private = true;
}

void IMAGE_CACHE::resize_image(IMAGE*& image, int16_t width, int16_t height)
{
    if (width < 0 || height < 0)
        return;
    IMAGE_CACHE_ENTRY* e = get_entry(image);
    if (!e || (e->requested_width == width && e->requested_height == height))
        return;
    // A private image carries changes its file does not have, so a variant of the same name and
    // size could not replace it.
    if (!e->is_private)
    {
        for (IMAGE_CACHE_ENTRY* other : entries)
        {
            if (other != e && !other->is_private && !other->temporary && other->requested_width == width &&
                other->requested_height == height && other->name == e->name &&
                std::strcmp(other->folder, e->folder) == 0)
            {
                // The new variant is counted and handed to the caller before the old entry is
                // released, since that release may free it.
                ++other->reference_count;
                image = &other->image;
                release_image(e);
                return;
            }
        }
    }
    // The entry is resized in place only when this caller is its sole holder and it is already a
    // scaled variant; otherwise the others would see the change or the unscaled source would be
    // lost.
    IMAGE_CACHE_ENTRY* target = e;
    if (e->reference_count > 1 || e->is_unscaled())
    {
        target = make_copy_entry(e);
        image = &target->image;
    }
    target->image.resample(width, height, !fast_image_scaling);
    // The requested size is part of what look-ups compare, so it must follow the pixels; the
    // natural size still describes the file.
    target->requested_width = width;
    target->requested_height = height;
}

void IMAGE_CACHE::replace_colour(IMAGE*& image, const COLOUR& from, const COLOUR& to)
{
    // An uncached image passes through make_private unchanged and is then altered in place; the
    // null test covers a caller that holds nothing. The three operations below work the same way.
    make_private(image);
    if (image)
        image->replace_colour(from, to, false);
}

void IMAGE_CACHE::recolour(IMAGE*& image, const COLOUR& colour1, const COLOUR& colour2, const COLOUR& colour3)
{
    make_private(image);
    if (image)
        image->recolour(colour1, colour2, colour3, false);
}

void IMAGE_CACHE::tint(IMAGE*& image, const COLOUR& colour)
{
    make_private(image);
    if (image)
        image->tint(colour);
}

void IMAGE_CACHE::make_grey(IMAGE*& image)
{
    make_private(image);
    if (image)
        image->make_grey();
}

// The image keeps its address and its entry, so holders need no new pointer. After a failure the
// entry remains, empty, and can be loaded again later.
bool IMAGE_CACHE::reload_image(IMAGE* image)
{
    IMAGE_CACHE_ENTRY* e = get_entry(image);
    if (!e)
        return false;
    if (load_picture(e, e->requested_width, e->requested_height))
        return true;
    e->image.set_size(0, 0);
    return false;
}

void IMAGE_CACHE::reload_all()
{
    // Reloading never adds or removes entries, so a copy of the list is stable.
    const std::vector<IMAGE_CACHE_ENTRY*> all = entries;
    // Placeholders are tried again too, so a file that has appeared since can fill its entry.
    for (IMAGE_CACHE_ENTRY* e : all)
        if (!e->temporary)
            reload_image(&e->image);
}

// Entries with counts 0, 2 and 0 leave one behind, marked temporary. Look-ups skip it, so a new
// request for that name builds a fresh entry beside it.
void IMAGE_CACHE::purge_idle()
{
    // Walks a copy, because free_entry erases from the entries list during the loop.
    const std::vector<IMAGE_CACHE_ENTRY*> all = entries;
    for (IMAGE_CACHE_ENTRY* e : all)
    {
        if (e->reference_count == 0)
            free_entry(e);
        else
            e->temporary = true;
    }
}

// Reference counts are ignored: images still held are deleted as well. All three containers are
// emptied together, since known_entries decides which pointers are accepted as entries.
void IMAGE_CACHE::free_all()
{
    for (IMAGE_CACHE_ENTRY* e : entries)
    {
        e->image.set_next_image(nullptr);
        delete e;
    }
    entries.clear();
    known_entries.clear();
    entries_by_name.clear();
}

bool IMAGE_CACHE::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    int32_t count = 0;
    // The same test as in the writing loop below; the two must stay alike, or the stored count
    // would not match the records that follow. Placeholders pass it, so missing pictures are
    // remembered in the stored form too.
    for (const IMAGE_CACHE_ENTRY* e : entries)
        if (!e->is_private && !e->temporary)
            ++count;
    if (!device->write_byte(IMAGE_CACHE_STORED_VERSION) || !device->write_long(static_cast<uint32_t>(count)))
        return false;
    for (IMAGE_CACHE_ENTRY* e : entries)
    {
        if (e->is_private || e->temporary)
            continue;
        // Zeroed in full, so the bytes after the folder's text are written as zeros and not as
        // leftovers from the stack.
        char field[IMAGE_CACHE_FOLDER_SIZE] = {};
        std::snprintf(field, sizeof(field), "%s", e->folder);
        const int32_t name_length = static_cast<int32_t>(e->name.size());
        if (!device->check_transfer(device->write(field, IMAGE_CACHE_FOLDER_SIZE), IMAGE_CACHE_FOLDER_SIZE) ||
            !device->write_long(static_cast<uint32_t>(name_length)))
            return false;
        if (name_length > 0 && !device->check_transfer(device->write(e->name.data(), name_length), name_length))
            return false;
        // The cast keeps the bits: -1 is written as 65535 and comes back as -1 when read into an
        // int16.
        if (!device->write_short(static_cast<uint16_t>(e->requested_width)) ||
            !device->write_short(static_cast<uint16_t>(e->requested_height)) ||
            !device->write_short(static_cast<uint16_t>(e->natural_width)) ||
            !device->write_short(static_cast<uint16_t>(e->natural_height)))
            return false;
        if (!e->image.put_to_data_device(device))
            return false;
    }
    return true;
}

// Reads one record in the order put_to_data_device writes it. The entry joins the cache only when
// complete, so a broken record leaves nothing behind.
bool IMAGE_CACHE::read_entry(DATA_DEVICE* device, uint8_t version)
{
    using namespace image_cache_impl;
    IMAGE_CACHE_ENTRY* entry = new IMAGE_CACHE_ENTRY();
    bool ok = true;
    if (version >= 2)
    {
        ok = device->check_transfer(device->read(entry->folder, IMAGE_CACHE_FOLDER_SIZE), IMAGE_CACHE_FOLDER_SIZE);
        // A field without its zero byte is cut to 2047 characters.
        entry->folder[IMAGE_CACHE_FOLDER_SIZE - 1] = 0;
    }
    else
    {
        // Before version 2 the folder was stored as a FOLDER record; it is turned into the path
        // expression that look-ups compare.
        FOLDER folder;
        ok = folder.get_from_data_device(device);
        if (ok)
            folder.make_path_expression(entry->folder, nullptr);
    }
    int32_t name_length = 0;
    // The checks run left to right, so the length is proved to lie within 0 to 4096 and within the
    // remaining bytes before any memory is sized by it. A stored length of 5000 fails here.
    ok = ok && device->read_long(&name_length) && name_length >= 0 && name_length <= max_stored_name_length &&
         name_length <= bytes_left(device);
    if (ok && name_length > 0)
    {
        entry->name.resize(static_cast<size_t>(name_length));
        ok = device->check_transfer(device->read(entry->name.data(), name_length), name_length);
    }
    ok = ok && device->read_short(&entry->requested_width) && device->read_short(&entry->requested_height) &&
         device->read_short(&entry->natural_width) && device->read_short(&entry->natural_height) &&
         entry->image.get_from_data_device(device);
    if (!ok)
    {
        delete entry;
        return false;
    }
    // Nobody holds the entry yet; the first matching get_image raises the count to 1. If none
    // comes, the next purge_idle frees it.
    entry->reference_count = 0;
    append_entry(entry);
    return true;
}

bool IMAGE_CACHE::get_from_data_device(DATA_DEVICE* device)
{
    using namespace image_cache_impl;
    if (!device)
        return false;
    // Runs before the header is read, so the cache is purged even if the data turns out unusable.
    // Older entries still held become temporary and cannot hide the stored ones from look-ups.
    purge_idle();
    uint8_t version = 0;
    // Widened to 64 bits before the multiplication below: the smallest entry takes 2048 + 4 + 8 +
    // 15 = 2075 bytes, and two million of them would overflow an int32.
    int32_t count = 0;
    if (!device->read_byte(&version) || version > IMAGE_CACHE_STORED_VERSION || !device->read_long(&count) ||
        count < 0)
        return false;
    // Every stored entry takes some bytes, so the count is bounded by what is left.
    if (version >= 2 && static_cast<int64_t>(count) * min_stored_entry_size > bytes_left(device))
        return false;
    // For versions below 2 the count has no size check up front; a count that is too large ends at
    // the first record that cannot be read.
    for (int32_t i = 0; i < count; ++i)
        if (!read_entry(device, version))
            return false;
    return true;
}

// Created with discarding off, so released pictures stay for later requests and names that fail to
// load can leave placeholders.
IMAGE_CACHE& get_image_cache()
{
    // Never destroyed: style sets and widgets held by other globals give their pictures
    // back during exit, after a static cache would already be gone. free_all empties it.
    static IMAGE_CACHE* cache = new IMAGE_CACHE(false);
    return *cache;
}
