#pragma once

// The system's words for an error, as every failure message gives them.

#include <array>

namespace motor460 {

// Room for a system's reason for a failed open, read or write.
using reason_buffer = std::array<char, 256>;

// The system's own text for an error: an errno value, or on Windows a
// GetLastError() code. Always ends in a null; never allocates.
void describe_error(reason_buffer& reason, unsigned long error);

} // namespace motor460
