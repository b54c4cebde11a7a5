#pragma once

// The schedule's input: blocks of bytes, and why the last read failed. Its
// output and messages go to byte sinks.

#include "console/byte_sink.hpp"
#include "console/shared_stream.hpp"

#include <string_view>

namespace motor460 {

class input_source : public block_source {
public:
    [[nodiscard]] virtual std::string_view reason() const = 0;
};

} // namespace motor460
