#include "model/mail_message.h"
