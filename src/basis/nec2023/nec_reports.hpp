#pragma once

// The NEC basis' option reports, and a sized circuit's figures as text.

#include "basis/circuit_texts.hpp"
#include "basis/nec2023/nec_basis.hpp"

namespace motor460 {

// A sized circuit's figures, as the NEC reports and columns write them.
class nec_texts {
public:
    // In the options' raceway and metal, the drop below their limit.
    nec_texts(const nec2023::circuit_result& c, const nec2023::options& opts);
    nec_texts(const nec_texts&) = delete;
    nec_texts& operator=(const nec_texts&) = delete;
    nec_texts(nec_texts&&) = delete;
    nec_texts& operator=(nec_texts&&) = delete;
    ~nec_texts() = default;

    [[nodiscard]] const circuit_texts& view() const { return texts_; }

private:
    nec2023::short_text conductor_;
    nec2023::short_text conduit_;
    nec2023::short_text volts_;
    nec2023::short_text percent_;
    circuit_texts texts_;
};

// The calculations behind the menu's option keys on the NEC basis: the
// built-in reports' sentences with the NEC figures, and the protection and
// grounding beside them.
void write_nec_report(line_writer& out, const nec_sized& sized, report_form form, bool future);

} // namespace motor460
