#include "model/database/record_buffer_device.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_event.h"
#include "platform/byte_buffer_device.h"

namespace record_buffer_device_test
{
PLAYER* make_player(int32_t seasons)
{
    PLAYER* player = new PLAYER();
    player->id = seasons + 1;
    player->hall_of_fame = 1;
    player->historical_id = "hist";
    for (int16_t s = 0; s < seasons; ++s)
    {
        BASIC_BATTING_STATS* batting = new BASIC_BATTING_STATS();
        batting->year = static_cast<int16_t>(1990 + s);
        batting->h = static_cast<int16_t>(100 + s);
        player->yearly_batting_records.add(batting);
        BASIC_PITCHING_STATS* pitching = new BASIC_PITCHING_STATS();
        pitching->year = static_cast<int16_t>(1990 + s);
        player->yearly_pitching_records.add(pitching);
    }
    player->events.add(new PLAYER_EVENT());
    player->records_loaded = 1;
    return player;
}

// A save encodes players into this buffer on its worker threads and writes the buffer
// to the file: it must hold exactly what writing them to a plain device gives, also past
// the growth of its memory and in a swapped byte order.
TEST(RecordBufferDevice, HoldsTheBytesAPlainDeviceIsGiven)
{
    for (int32_t swap : {0, 1})
    {
        SCOPED_TRACE(swap);
        RECORD_BUFFER_DEVICE buffer(swap);
        kwel_test::BYTE_BUFFER_DEVICE plain({}, swap);
        for (int32_t seasons = 0; seasons < 40; ++seasons)
        {
            PLAYER* player = make_player(seasons);
            ASSERT_TRUE(player->put_to_data_device(&buffer));
            ASSERT_TRUE(player->put_to_data_device(&plain));
            delete player;
        }
        ASSERT_GT(plain.bytes.size(), 100000u); // well past the first block of memory
        ASSERT_EQ(buffer.get_size(), static_cast<int32_t>(plain.bytes.size()));
        EXPECT_EQ(std::vector<uint8_t>(buffer.get_data(), buffer.get_data() + buffer.get_size()), plain.bytes);
        EXPECT_FALSE(buffer.has_failed());

        buffer.clear();
        EXPECT_EQ(buffer.get_size(), 0);
        ASSERT_TRUE(buffer.write_long(7));
        EXPECT_EQ(buffer.get_size(), 4);
    }
}

TEST(RecordBufferDevice, NeitherSeeksBackNorReads)
{
    RECORD_BUFFER_DEVICE buffer;
    ASSERT_TRUE(buffer.write_long(1));
    buffer.set_position(4, false); // where it stands: fine
    buffer.set_position(0, true);
    EXPECT_FALSE(buffer.has_failed());
    buffer.set_position(0, false);
    EXPECT_TRUE(buffer.has_failed());
    int32_t value = 0;
    EXPECT_FALSE(buffer.read_long(&value));
    buffer.clear();
    EXPECT_FALSE(buffer.has_failed());
}
} // namespace record_buffer_device_test
