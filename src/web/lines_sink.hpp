#pragma once

// Written text gathered as lines, for the page, which shows a line an
// element.

#include "console/byte_sink.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace motor460 {

// Each '\n' ends a line; text after the last one is a line of its own.
class lines_sink final : public byte_sink {
public:
    bool write(std::string_view bytes) override {
        for (std::size_t end = bytes.find('\n'); end != std::string_view::npos;
             end = bytes.find('\n')) {
            open_ += bytes.substr(0, end);
            lines_.push_back(std::move(open_));
            open_.clear();
            bytes.remove_prefix(end + 1);
        }
        open_ += bytes;
        return true;
    }
    [[nodiscard]] std::string_view reason() const override { return {}; }

    std::vector<std::string> take() {
        if (!open_.empty()) {
            lines_.push_back(std::move(open_));
            open_.clear();
        }
        return std::move(lines_);
    }

private:
    std::vector<std::string> lines_;
    std::string open_;
};

} // namespace motor460
