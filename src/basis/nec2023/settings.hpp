#pragma once

// The settings of the NEC basis, one row each: its option, its schedule
// column, the values it takes and how a value sets the options. The command
// line and the page read them through the list of bases, and a schedule's
// condition cells are read with them.

#include "basis/nec2023/nec.hpp"
#include "basis/setting.hpp"

#include <array>
#include <memory>

namespace motor460::nec2023 {

// The NEC basis' options, as its settings set them.
struct nec_options final : basis_options {
    explicit nec_options(const options& opts = {}) : value(opts) {}
    [[nodiscard]] std::unique_ptr<basis_options> copy() const override {
        return std::make_unique<nec_options>(*this);
    }
    options value;
};

// --terminals, --conduit, --pf, --max-drop, --ambient, --metal, --wire,
// --breaker, --fuse and --design.
extern const std::array<setting_row, 10> settings;

} // namespace motor460::nec2023
