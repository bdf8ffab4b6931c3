/*
 * Orders two messages by calendar day, then by message id.
 */
#include "model/mail/mail_comparators.h"

#include "model/mail/mail_message.h"
#include "model/people/person_comparators.h"

int32_t compare_messages_by_date(const void* a, const void* b, int32_t ascending)
{
    const auto* x = static_cast<const MAIL_MESSAGE*>(a);
    const auto* y = static_cast<const MAIL_MESSAGE*>(b);
    // Year, month and day become one number in calendar order: 15 March 2024 gives 20240315. The
    // clock time plays no part.
    const auto day = [](const MAIL_MESSAGE* m)
    { return m->date.get_year() * 10000 + m->date.get_month() * 100 + m->date.get_day(); };
    const int32_t result = compare_keys(day(x), day(y), ascending);
    return result != 0 ? result : compare_keys(x->message_id, y->message_id, 0);
}
