#include "console/platform_console.hpp"
#include "dialogue/menu.hpp"
#include "reports/reports.hpp"

#include <cfenv>

int main() {
    std::fesetround(FE_TONEAREST);
    motor460::platform_console con;
    return motor460::run_program(con, motor460::report_slots);
}
