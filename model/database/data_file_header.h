#pragma once
// The fixed header every data file of a saved game carries between its byte-order
// marker and its first record (world.dat has none). It names the file it belongs to, so
// a file copied under another kind's name is refused, and tells the reader the data
// version the records were written with and how many of them follow.
//
// Layout (offsets within the header; the marker byte sits before it, so the first
// record starts at raw file offset 1 + DAT_FILE_HEADER_SIZE):
//   0  4 bytes  magic "VORN"
//   4  5 int32  format constants 9, 2, 13, 50, 3
//  24 50 bytes  file name, NUL-padded
//  74  3 int32  world date: day, month, year (0, 0, 0 without a dated world)
//  86  6 int32  save time: day, month, year, hour, minute, second
// 110  int32    data version of the records
// 114  int32    record count
// 118  1 byte   byte-order code (written as 1)
// 119 49 bytes  reserved, zero
// 168  int32    end marker 1234
//
// The writer and reader are DATABASE::write_dat_header and DATABASE::read_dat_header
// (model/database.h): the writer stamps the world date of its database.
#include <cstdint>

constexpr int32_t DAT_FILE_HEADER_SIZE = 172;
constexpr int32_t DAT_FILE_HEADER_NAME_SIZE = 50;
// The name field always keeps at least one terminating NUL.
constexpr int32_t DAT_FILE_HEADER_MAX_NAME_LENGTH = DAT_FILE_HEADER_NAME_SIZE - 1;
constexpr int32_t DAT_FILE_HEADER_RESERVED_SIZE = 49;
constexpr int32_t DAT_FILE_HEADER_END_MARKER = 1234;
constexpr uint8_t DAT_FILE_HEADER_BYTE_ORDER_CODE = 1;
constexpr char DAT_FILE_HEADER_MAGIC[4] = {'V', 'O', 'R', 'N'};
constexpr int32_t DAT_FILE_HEADER_FORMAT_CONSTANTS[5] = {9, 2, 13, 50, 3};

// The byte-order code of the header as handed back by the reader: 1 gives 0, 2 gives 1,
// any other byte -1.
int16_t map_dat_header_byte_order_code(uint8_t code);
