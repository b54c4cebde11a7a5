#pragma once

// What a basis offers the program: its --code, its words for --help and the
// page, its settings and columns, and the basis or the feeder sizer made on
// the options its settings set. The list of bases is a list of these, and
// every front end reads the bases through it.

#include "basis/basis.hpp"
#include "basis/feeder.hpp"
#include "basis/setting.hpp"

#include <memory>
#include <span>
#include <string_view>

namespace motor460 {

// A basis' words in the program's help and on the page.
struct basis_words {
    std::string_view name;       // --help's --code line: "the NEC 2023 tables"
    std::string_view page_label; // the page's choice
    std::string_view page_short; // the page's summary of the choice; empty for page_label
    // --help's paragraph after the basis' settings, each line ended; the
    // option lines of its named columns follow it, then its closing lines.
    std::string_view schedule_help;
    std::string_view help_closing;
    // Its sentence in the --explain paragraph, and what besides HP and FEET
    // --explain may find unusable ("the nameplate"); empty for none.
    std::string_view explain_help;
    std::string_view explain_unusable;
    // The --feeder paragraph, each line ended, for a basis that sizes feeders.
    std::string_view feeder_help;
};

struct basis_entry {
    std::string_view code; // --code's word: "nec2023"
    basis_words words;
    std::span<const setting_row> settings;
    // The schedule columns it reads, as its bases' input_columns().
    std::span<const input_column> columns;
    // The options no setting has changed; its settings apply to these alone.
    std::unique_ptr<basis_options> (*defaults)();
    std::unique_ptr<sizing_basis> (*make)(const basis_options& opts);
    // The feeder of a list sized on the options; null for a basis that
    // sizes no feeders.
    std::unique_ptr<feeder_sizer> (*make_feeder)(const basis_options& opts);
};

} // namespace motor460
