#pragma once
// The two name look-ups the system information needs of the network: the machine's
// host name and the first IPv4 address of a name. They sit in the platform so that
// the platform can report them without reaching up into the socket layer, which
// answers its own look-ups through these.
#include <cstddef>

// The host name (at most 100 bytes); the empty text when it cannot be read.
void look_up_local_host_name(char* out, size_t out_size);
// The first IPv4 address of the name as "%d.%d.%d.%d"; the empty text for a null name
// or one that does not resolve.
void look_up_host_address(const char* name, char* out, size_t out_size);
