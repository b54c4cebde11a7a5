#pragma once

// Text gathered in memory, where a report or a working is wanted as a value.

#include "console/byte_sink.hpp"

#include <string>
#include <string_view>

namespace motor460 {

class string_sink final : public byte_sink {
public:
    bool write(std::string_view bytes) override {
        text_ += bytes;
        return true;
    }
    [[nodiscard]] std::string_view reason() const override { return {}; }
    [[nodiscard]] const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace motor460
