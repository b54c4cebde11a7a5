#pragma once

#include "console/shared_stream.hpp"

#include <string_view>

namespace motor460 {

// The schedule's input: blocks of bytes, and why the last read failed.
class input_source : public block_source {
public:
    [[nodiscard]] virtual std::string_view reason() const = 0;
};

// Where the schedule's output and its messages go: every byte or a failure,
// with the reason.
class output_sink {
public:
    output_sink() = default;
    output_sink(const output_sink&) = delete;
    output_sink& operator=(const output_sink&) = delete;
    output_sink(output_sink&&) = delete;
    output_sink& operator=(output_sink&&) = delete;
    virtual ~output_sink() = default;

    virtual bool write(std::string_view bytes) = 0;
    [[nodiscard]] virtual std::string_view reason() const = 0;
};

} // namespace motor460
