#pragma once
// TABLE_VIEW: what a table shows: a named set of columns from the table's column
// catalogue, which of them are visible and in what order, the columns the rows are
// sorted by, and how often the visible columns repeat across the table. A stored view
// keeps only the user's choices (visibility, position, sort); merge_with_template
// brings back captions, widths and categories from the table's template view.
//
// Small stored records with their own version byte; a reader stops at the first failed
// read and answers false.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data_device_client.h"
#include "platform/image.h"

class TABLE_FILTER;

// Column flags.
enum : uint8_t
{
    TABLE_COLUMN_NOT_SORTABLE = 0x1,
    TABLE_COLUMN_FIXED_VISIBILITY = 0x2,
    TABLE_COLUMN_NO_CAPTION = 0x4,
    TABLE_COLUMN_CENTRED_CAPTION = 0x8,
};

// The repeat count a table applies: 1 to 8 whatever a record says.
int16_t clamp_table_repeat_count(int32_t count);

class TABLE_VIEW_COLUMN : public DATA_DEVICE_CLIENT
{
  public:
    TABLE_VIEW_COLUMN() = default;
    TABLE_VIEW_COLUMN(const char* name, const char* abbreviation, const char* description, int16_t id,
                      int16_t category, int16_t width, uint8_t flags, uint8_t visible, int16_t position,
                      int16_t sort_priority, uint8_t sort_reversed);
    TABLE_VIEW_COLUMN(const TABLE_VIEW_COLUMN& other) { copy_from(other); }
    TABLE_VIEW_COLUMN& operator=(const TABLE_VIEW_COLUMN& other)
    {
        copy_from(other);
        return *this;
    }
    ~TABLE_VIEW_COLUMN() = default;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    void copy_from(const TABLE_VIEW_COLUMN& other);
    bool is_equal(const TABLE_VIEW_COLUMN& other) const;

    std::string name;
    std::string abbreviation;
    std::string description;
    int16_t id = -1;
    int16_t category = -1;
    int16_t width = 0;
    uint8_t flags = 0;
    uint8_t visible = 0;
    int16_t position = -1;
    int16_t sort_priority = -1;
    uint8_t sort_reversed = 0;
};

class TABLE_VIEW_CATEGORY : public DATA_DEVICE_CLIENT
{
  public:
    TABLE_VIEW_CATEGORY() = default;
    TABLE_VIEW_CATEGORY(const char* name_in, int16_t id_in) : name(name_in != nullptr ? name_in : ""), id(id_in) {}
    TABLE_VIEW_CATEGORY(const TABLE_VIEW_CATEGORY& other) { copy_from(other); }
    TABLE_VIEW_CATEGORY& operator=(const TABLE_VIEW_CATEGORY& other)
    {
        copy_from(other);
        return *this;
    }
    ~TABLE_VIEW_CATEGORY() = default;
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    void copy_from(const TABLE_VIEW_CATEGORY& other)
    {
        name = other.name;
        id = other.id;
    }
    bool is_equal(const TABLE_VIEW_CATEGORY& other) const { return id == other.id; }

    std::string name;
    int16_t id = -1;
};

class TABLE_VIEW : public DATA_DEVICE_CLIENT
{
  public:
    TABLE_VIEW() = default;
    TABLE_VIEW(const char* name, const TABLE_VIEW_COLUMN* columns, int32_t column_count, int16_t repeat_count,
               const TABLE_VIEW_CATEGORY* categories, int32_t category_count);
    // Arrays ended by an entry with an empty name.
    TABLE_VIEW(const char* name, const TABLE_VIEW_COLUMN* columns, int16_t repeat_count,
               const TABLE_VIEW_CATEGORY* categories);
    TABLE_VIEW(const TABLE_VIEW&) = delete;
    TABLE_VIEW& operator=(const TABLE_VIEW&) = delete;
    virtual ~TABLE_VIEW() = default;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    void copy_from(const TABLE_VIEW& other);
    TABLE_VIEW_COLUMN* get_column(int32_t display_position);
    TABLE_VIEW_COLUMN* get_sort_column(int32_t sort_position);
    const TABLE_VIEW_COLUMN* find_column(int16_t id) const;
    int32_t count_category_columns(int16_t category) const;
    void clear_sort();
    void toggle_sort(int32_t display_position, bool add);
    void set_sort_priority(int16_t column_id, int16_t priority);
    void set_column_visible(int16_t column_id, bool visible);
    void show_filter_columns(const TABLE_FILTER& filter);
    void merge_with_template(const TABLE_VIEW& template_view);
    bool is_equal(const TABLE_VIEW& other) const;
    void update_display_order();
    void update_sort_order();
    int32_t get_visible_count() const { return static_cast<int32_t>(display_order.size()); }

    std::string name;
    IMAGE icon;
    std::vector<TABLE_VIEW_COLUMN> columns;
    int16_t repeat_count = 0;
    std::vector<TABLE_VIEW_CATEGORY> categories;
    std::vector<int32_t> display_order;
    std::vector<int32_t> sort_order;
    int32_t reserved[4] = {0, 0, 0, 0};
};
