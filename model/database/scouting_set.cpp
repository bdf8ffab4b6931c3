#include "model/database/scouting_set.h"

#include <memory>
#include <new>

#include "model/database/record_table.h"
#include "model/people/scouting_report.h"
#include "platform/data_device.h"

SCOUTING_SET::~SCOUTING_SET()
{
    for (int32_t i = 0; i < reports.count; i++)
        delete static_cast<SCOUTING_REPORT*>(reports.items[i]);
    reports.free_all();
}

SCOUTING_REPORT* SCOUTING_SET::get_report(int32_t index) const
{
    if (index < 0 || index >= reports.count)
        return nullptr;
    return static_cast<SCOUTING_REPORT*>(reports.items[index]);
}

bool SCOUTING_SET::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    int32_t count = 0;
    // The shortest stored report (old worlds) takes 116 bytes.
    if (!device->read_long(&owner_id) || !device->read_byte(&deleted) ||
        !read_record_count(device, &count, SCOUTING_SET_MAX_STORED_REPORTS, 116))
        return false;
    for (int32_t i = 0; i < count; i++)
    {
        std::unique_ptr<SCOUTING_REPORT> report(new (std::nothrow) SCOUTING_REPORT);
        if (!report || !report->get_from_data_device(device) || !reports.add(report.get()))
        {
            device->mark_failed();
            return false;
        }
        report.release();
    }
    return true;
}

bool SCOUTING_SET::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    if (!device->write_long(static_cast<uint32_t>(owner_id)) || !device->write_byte(deleted) ||
        !device->write_long(static_cast<uint32_t>(reports.count)))
        return false;
    for (int32_t i = 0; i < reports.count; i++)
    {
        SCOUTING_REPORT* report = get_report(i);
        if (!report || !report->put_to_data_device(device))
        {
            device->mark_failed();
            return false;
        }
    }
    return true;
}
