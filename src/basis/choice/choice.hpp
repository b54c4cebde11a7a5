#pragma once

#include "basis/basis.hpp"
#include "basis/basis_entry.hpp"
#include "basis/feeder.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

// The bases, the default first.
std::span<const basis_entry> every_basis();

// The basis a command line (or the web page's choices, in the same words)
// asks for: --code and each basis' own settings, read one at a time.
class basis_request {
public:
    static constexpr std::size_t most_settings = 16;

    // The setting an option names ("--code", "--pf"), or none.
    [[nodiscard]] static std::optional<std::size_t> setting_named(std::string_view option);
    [[nodiscard]] static std::string_view setting_name(std::size_t setting);
    // What a form shows for a basis setting: its default and, for a setting
    // of a few values, each of them (the default first).
    [[nodiscard]] static std::string shown_default(std::size_t setting);
    [[nodiscard]] static std::vector<setting_choice> choices(std::size_t setting);
    // A basis setting's row, with the --code of the basis it belongs to; none
    // for --code itself and past the last setting, so that a form can list
    // every setting from 1 on.
    struct described {
        std::string_view code;
        const setting_row& row;
    };
    [[nodiscard]] static std::optional<described> describe(std::size_t setting);
    // --help's lines for every basis' settings, one a setting with its default.
    [[nodiscard]] static std::string help_lines();

    enum class taken : std::uint8_t { ok, twice, refused };
    // Takes a setting's value, at most once.
    taken take(std::size_t setting, std::string_view value);
    // "option '--pf' takes a number from 0.5 to 1, not 'x'" for a refused value.
    [[nodiscard]] static std::string refusal(std::size_t setting, std::string_view value);

    // The first setting given that the chosen basis does not have, as
    // "option '--pf' needs --code nec2023"; empty when there is none.
    [[nodiscard]] std::string stray() const;

    // For a column option given ("--nameplate-column") that the chosen basis
    // does not read and another does, "option '--nameplate-column' needs
    // --code nec2023"; empty otherwise.
    [[nodiscard]] std::string column_stray(std::string_view option) const;
    // "option '--nameplate' needs --code nec2023" when the chosen basis reads
    // no input column `column`, which `option` gives; empty when it does.
    [[nodiscard]] std::string unread(std::string_view option, std::string_view column) const;

    // The basis, with its settings; only when stray() is empty.
    [[nodiscard]] std::unique_ptr<sizing_basis> make() const;

    // "option '--feeder' needs --code nec2023" when the chosen basis sizes
    // no feeders; empty when it does.
    [[nodiscard]] std::string feeder_stray() const;
    // The feeder of a list on the chosen basis and its settings; null when
    // feeder_stray() is not empty.
    [[nodiscard]] std::unique_ptr<feeder_sizer> make_feeder() const;

private:
    [[nodiscard]] std::span<const std::string_view> chosen_values() const;

    std::size_t code_ = 0; // of the bases, the first by default
    std::array<std::string_view, most_settings> values_{};
    std::array<bool, most_settings> given_{};
    std::optional<std::size_t> first_basis_setting_;
};

} // namespace motor460
