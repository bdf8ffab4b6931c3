#pragma once
// TABLE_FILTER: a named list of conditions, each testing one column of a table's
// column catalogue against a value or a text; TABLE_FILTER_CONDITION is one of them.
// Both are small stored records with their own version byte (a filter writes version
// 1, a condition version 2, and reads its version 1 too). A reader stops at the first
// failed read and answers false.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data_device_client.h"
#include "platform/image.h"

class TABLE_VIEW;

// Comparison codes of a condition.
enum TABLE_FILTER_CONDITION_TYPE : uint8_t
{
    TABLE_FILTER_IS = 1,
    TABLE_FILTER_IS_NOT = 2,
    TABLE_FILTER_IS_BETWEEN = 3,
    TABLE_FILTER_CONTAINS = 5,
    TABLE_FILTER_BEGINS_WITH = 7,
    TABLE_FILTER_ENDS_WITH = 9,
    TABLE_FILTER_IS_AT_LEAST = 11,
    TABLE_FILTER_IS_BELOW = 12,
};

class TABLE_FILTER_CONDITION : public DATA_DEVICE_CLIENT
{
  public:
    TABLE_FILTER_CONDITION() = default;
    TABLE_FILTER_CONDITION(const TABLE_FILTER_CONDITION& other) { copy_from(other); }
    TABLE_FILTER_CONDITION& operator=(const TABLE_FILTER_CONDITION& other)
    {
        copy_from(other);
        return *this;
    }
    ~TABLE_FILTER_CONDITION() = default;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    void copy_from(const TABLE_FILTER_CONDITION& other);
    bool is_equal(const TABLE_FILTER_CONDITION& other) const;
    int16_t get_id() const { return id; }
    uint8_t get_type() const { return type; }
    void set_text(const char* text);

    int16_t id = -1;
    uint8_t type = 0;
    std::string string;
    double value = -1.0;
    double secondary_value = -1.0;
    uint8_t enabled = 0;
    uint8_t logical_or = 0;
};

class TABLE_FILTER : public DATA_DEVICE_CLIENT
{
  public:
    TABLE_FILTER() = default;
    TABLE_FILTER(const TABLE_FILTER&) = delete;
    TABLE_FILTER& operator=(const TABLE_FILTER&) = delete;
    virtual ~TABLE_FILTER() = default;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    void clear();
    void copy_from(const TABLE_FILTER& other);
    void add_condition(const TABLE_FILTER_CONDITION& condition);
    void set_condition(int32_t position, const TABLE_FILTER_CONDITION& condition);
    // Sets the given condition's logical_or from its neighbours, then inserts a copy.
    void insert_condition(int32_t position, TABLE_FILTER_CONDITION& condition);
    void remove_condition(int32_t position);
    int16_t count_enabled_conditions() const;
    int32_t find_condition(int16_t id) const;
    int32_t get_condition(int16_t id, TABLE_FILTER_CONDITION* condition) const;
    bool is_equal(const TABLE_FILTER& other) const;
    // Drops every condition on a column the view does not have.
    void remove_unknown_conditions(const TABLE_VIEW& view);
    int32_t get_condition_count() const { return static_cast<int32_t>(conditions.size()); }

    std::string name;
    IMAGE icon;
    std::vector<TABLE_FILTER_CONDITION> conditions;
};
