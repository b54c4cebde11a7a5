#pragma once

// The basis a command line or the page asks for, read against a list of
// bases: --code and each basis' own settings, each value read once into the
// options of the basis it belongs to.

#include "basis/basis.hpp"
#include "basis/basis_entry.hpp"
#include "basis/feeder.hpp"
#include "basis/setting.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace motor460 {

inline constexpr std::string_view code_option = "--code";

class basis_request {
public:
    // `bases` the default first; they live as long as the program.
    explicit basis_request(std::span<const basis_entry> bases);

    // The row of a basis' setting an option names; none for --code and for
    // an option that is no setting.
    [[nodiscard]] const setting_row* row_of(std::string_view option) const;
    // --code, or a setting of one of the bases.
    [[nodiscard]] bool names_setting(std::string_view option) const {
        return option == code_option || row_of(option) != nullptr;
    }
    // The code of the basis an option's setting belongs to; empty for --code.
    [[nodiscard]] std::string_view code_of(std::string_view option) const;

    // Takes --code's or a setting's value, at most once.
    expected<void> take(std::string_view option, std::string_view value);
    // Every setting given belongs to the chosen basis.
    [[nodiscard]] expected<void> settings_fit() const;

    // The chosen basis, with its settings; only when settings_fit().
    [[nodiscard]] std::unique_ptr<sizing_basis> make() const;
    // The chosen basis sizes feeders, or why not: "option '--feeder' needs
    // --code nec2023".
    [[nodiscard]] expected<void> sizes_feeders() const;
    // The feeder of a list on the chosen basis and its settings; only when
    // sizes_feeders().
    [[nodiscard]] std::unique_ptr<feeder_sizer> make_feeder() const;

    // A column option (input_column::option) or an explain option
    // (input_column::explain_option) that the chosen basis reads, or why
    // not: "option '--nameplate-column' needs --code nec2023".
    [[nodiscard]] expected<void> reads_column_option(std::string_view option) const;
    [[nodiscard]] expected<void> reads_explain_option(std::string_view option) const;

    // The condition columns the chosen basis would leave unread.
    [[nodiscard]] std::vector<refused_column> refused_columns() const;

private:
    struct located {
        std::size_t basis;
        std::size_t row;
    };
    [[nodiscard]] std::optional<located> locate(std::string_view option) const;

    std::span<const basis_entry> bases_;
    std::size_t code_ = 0;
    bool code_given_ = false;
    // Each basis' options, its settings applied as they are taken.
    std::vector<std::unique_ptr<basis_options>> options_;
    std::vector<std::vector<bool>> given_;
    std::vector<located> taken_; // in the order given
};

} // namespace motor460
