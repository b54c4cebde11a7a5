#pragma once

#include "text/render.hpp"

#include <algorithm>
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
        count_ = count < most_columns ? count : most_columns;
        std::fill_n(cells_.begin(), count_, std::string_view{});
        used_ = 0;
        numbers_used_ = 0;
        error_ = false;
    }
    // A text that lives as long as the row is read: a table's, one the
    // row holds, or one of the sized value the row was filled from.
    void set(std::size_t column, std::string_view text) {
        if (column < count_) {
            cells_[column] = text;
        }
    }
    // A text copied into the row.
    void keep(std::size_t column, std::string_view text) { set(column, hold(text)); }
    // The row's own copy of a text, for a cell to be set to.
    std::string_view hold(std::string_view text);
    // Room in the row for a number to be rendered into.
    render_buffer& number_room() {
        render_buffer& room = numbers_[numbers_used_];
        numbers_used_ += numbers_used_ + 1 < numbers_.size() ? 1 : 0;
        return room;
    }
    // The last cell, where every basis writes its result.
    void result(std::string_view text) { set(count_ - 1, text); }
    // The one before it, which names what the record was sized by.
    static constexpr std::size_t basis_from_end = 2;
    void basis(std::string_view text) {
        if (count_ >= basis_from_end) {
            set(count_ - basis_from_end, text);
        }
    }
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
    std::array<render_buffer, 12> numbers_{};
    std::size_t numbers_used_ = 0;
};

} // namespace motor460
