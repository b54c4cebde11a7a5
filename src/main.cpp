#include "dialogue/menu.hpp"
#include "dialogue/terminal.hpp"

#include <cfenv>

int main() {
    std::fesetround(FE_TONEAREST);
    motor460::posix_console con;
    const motor460::option_slots slots{};
    return motor460::run_program(con, slots);
}
