#pragma once
// WM_PTM_OBJECT_INFO: one object of a page template in the skin database: the kind of
// widget it builds (2 button, 8 image, 16 label; anything else builds nothing), its
// rectangle, style and texts, and two symbolic ids ("AID_..." for the action, "CID_..."
// for the control) by which application code knows the live object. Objects nest: a
// record owns its children, its texts and its own style; a shared style belongs to the
// skin's style-set table. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data_device_client.h"

class WM_PTM_PAGE_INFO;
class WM_SCREEN_OBJECT;
class WM_STYLE_SET;

// Object kinds.
enum : int32_t
{
    WM_PTM_OBJECT_BUTTON = 2,
    WM_PTM_OBJECT_IMAGE = 8,
    WM_PTM_OBJECT_LABEL = 16,
};

// Objects nest at most this deep in a stored page; a deeper file is damaged.
constexpr int32_t WM_PTM_OBJECT_DEPTH_LIMIT = 32;
// Composed id names are cut to this many bytes.
constexpr size_t WM_PTM_NAME_LIMIT = 255;

class WM_PTM_OBJECT_INFO final : public DATA_DEVICE_CLIENT
{
  public:
    WM_PTM_OBJECT_INFO();
    ~WM_PTM_OBJECT_INFO();
    WM_PTM_OBJECT_INFO(const WM_PTM_OBJECT_INFO&) = delete;
    WM_PTM_OBJECT_INFO& operator=(const WM_PTM_OBJECT_INFO&) = delete;

    // Every field to its default, the children and the own style freed.
    void clear();
    void set_text(const char* value) { text.assign(value != nullptr ? value : ""); }
    void set_hint(const char* value) { hint.assign(value != nullptr ? value : ""); }
    // An own style (a fresh default one) when there is none.
    bool create_style();
    void drop_style();
    bool add_child(int32_t kind);
    bool remove_child(int32_t index);
    bool reset_children(int32_t n);
    int32_t get_child_count() const { return static_cast<int32_t>(children.size()); }
    WM_PTM_OBJECT_INFO* get_child(int32_t index) const
    {
        return index >= 0 && index < get_child_count() ? children[static_cast<size_t>(index)].get() : nullptr;
    }

    // Moves every field of other here (other is left cleared).
    void take_from(WM_PTM_OBJECT_INFO& other);
    // Copies the kind, ids, user value, rectangle, shared style, the four small fields,
    // text and hint, and an own style as a copy; names and children are not copied.
    void copy_from(const WM_PTM_OBJECT_INFO& other);
    // Names the object's action and control ("AID_", "CID_" forms; an empty name stays
    // none) and gives them ids: an equal name elsewhere on the page lends its id, else
    // the lowest number no other object of the page uses.
    void set_ids(const char* action, const char* control, const WM_PTM_PAGE_INFO* page);
    // Depth first from this object (excluded skipped, its children searched): the id
    // of the first action or control of that name; 0 when none.
    int32_t find_id_of_name(const std::string& name, const WM_PTM_OBJECT_INFO* excluded) const;
    // The name of the first action or control holding that id; null when none.
    const std::string* find_name_of_id(int32_t id, const WM_PTM_OBJECT_INFO* excluded) const;
    // prefix + the text in upper case with every other character "_" (the prefix is not
    // repeated when the text begins with it in any case); at most WM_PTM_NAME_LIMIT bytes.
    static void make_name(std::string* out, const char* text, const char* prefix);

    // The live widget the record describes (own style, else shared, else a default
    // one); null for a kind that builds nothing. A negative width or height fits the
    // widget to its content.
    WM_SCREEN_OBJECT* create_screen_object() const;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int32_t kind = 0;
    std::string action_name;
    int32_t action_id = 0;
    int32_t user_value = 0;
    std::string control_name;
    int32_t control_id = 0;
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = -1;
    int16_t height = -1;
    std::unique_ptr<WM_STYLE_SET> own_style;
    std::string text;
    WM_STYLE_SET* shared_style = nullptr;
    std::string hint;
    uint8_t enabled = 1;
    uint8_t click_mode = 2;
    uint8_t image_option = 2;
    uint8_t visible = 1;
    std::vector<std::unique_ptr<WM_PTM_OBJECT_INFO>> children;
};

// The fewest bytes one stored object record takes (every text empty, no own style, no
// children): a count of records is checked against the bytes left with it.
constexpr int32_t WM_PTM_LEAST_OBJECT_SIZE = 57;

// Reads the count of a list of stored records and checks it: not negative and no more
// records than the bytes left hold at least_size each (false, device failed, otherwise).
bool read_ptm_record_count(DATA_DEVICE* device, int32_t least_size, int32_t* count);
