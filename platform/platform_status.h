#pragma once
// The platform's last-status record and the texts of its status codes.
#include <cstdint>

enum PLATFORM_STATUS : int16_t
{
    STATUS_NO_ERROR = 0,
    STATUS_CONFIG_ENTRY_NOT_FOUND = 256,
    STATUS_CONFIG_UNEXPECTED_END = 257,
    STATUS_DARKEN_PERCENT_INVALID = 4096,
    STATUS_CONFIG_INVALID_ID = 4097,
    STATUS_CONFIG_OPEN_FAILED = 4098,
    STATUS_CONFIG_NO_CALLBACK = 4099,
    STATUS_CONFIG_NO_MEMORY = 4100,
    STATUS_PACKAGE_APPEND_FAILED = 4101,
    STATUS_PACKAGE_WRITE_FAILED = 4102,
    STATUS_FILE_READ_FAILED = 4103,
    STATUS_FILE_WRITE_FAILED = 4104,
    STATUS_NOT_A_PACKAGE = 4105,
    STATUS_PACKAGE_VERSION = 4106,
    STATUS_PACKAGE_NO_MEMORY = 4107,
    STATUS_FILE_NOT_FOUND = 4108,
    STATUS_PACKAGE_OPEN_FAILED = 4109,
    STATUS_PACK_OPEN_FAILED = 4110,
    STATUS_FILE_CREATE_FAILED = 4111,
    STATUS_NOT_IN_PACKAGE = 4112,
};

// Stores the code and up to 1023 characters of the text (empty for null).
void set_last_status(int16_t code, const char* text);
int16_t get_last_status_code();
// The message of the code with the argument in place of its %s (empty for null).
// Messages with an argument are built in one shared buffer.
const char* get_status_message(int32_t code, const char* argument);
// get_status_message of the stored code and text.
const char* get_last_status_message();
// Back to code 0 and an empty text (tests).
void reset_last_status();
