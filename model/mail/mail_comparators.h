#pragma once
// Order of MAIL_MESSAGE items for PTRARRAY::sort.
#include <cstdint>

// By calendar day (`ascending` nonzero: the earliest first); within a day the larger
// message id first under both arguments.
int32_t compare_messages_by_date(const void* a, const void* b, int32_t ascending);
