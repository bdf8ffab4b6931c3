#include "model/message_recipient.h"
