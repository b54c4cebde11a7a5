#include "cli/dispatch.hpp"
#include "console/platform_console.hpp"
#include "dialogue/menu.hpp"
#include "nec_reports/nec_reports.hpp"
#include "reports/reports.hpp"

#include <cfenv>
#include <cstddef>
#include <span>

namespace {

int interactive() {
    motor460::platform_console con;
    return motor460::run_program(con, motor460::report_slots);
}

int nec_interactive(const motor460::nec2023::options& opts) {
    motor460::platform_console con;
    return motor460::run_nec_program(con, opts);
}

} // namespace

int main(int argc, char** argv) {
    std::fesetround(FE_TONEAREST);
    return motor460::dispatch(std::span<char* const>(argv, static_cast<std::size_t>(argc)),
                              interactive, nec_interactive);
}
