#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace motor460 {

// One record's result cells, in the order of its basis' columns, with the
// room their texts need, so that a schedule allocates nothing per record.
class row_cells {
public:
    static constexpr std::size_t most_columns = 32;

    // `count` empty cells.
    void reset(std::size_t count) {
        cells_.fill({});
        count_ = count < most_columns ? count : most_columns;
        used_ = 0;
        error_ = false;
    }
    // A text that outlives the row, such as a table's.
    void set(std::size_t column, std::string_view text) {
        if (column < count_) {
            cells_[column] = text;
        }
    }
    // A text copied into the row.
    void keep(std::size_t column, std::string_view text);
    // The last cell, where every basis writes its result.
    void result(std::string_view text) { set(count_ - 1, text); }
    // The record cannot be used: its reason alone.
    void refuse(std::string_view why);

    [[nodiscard]] std::span<const std::string_view> written() const {
        return std::span(cells_).first(count_);
    }
    [[nodiscard]] std::size_t count() const { return count_; }
    [[nodiscard]] bool error() const { return error_; }

private:
    std::array<std::string_view, most_columns> cells_{};
    std::size_t count_ = 0;
    bool error_ = false;
    std::array<char, 1024> chars_{};
    std::size_t used_ = 0;
};

} // namespace motor460
