#include "dialogue/menu.hpp"
#include "dialogue/motor_entry.hpp"
#include "dialogue/terminal.hpp"

#include <cfenv>

int main() {
    std::fesetround(FE_TONEAREST);
    motor460::posix_console con;
    // Until the reports exist, every option is the data entry it begins with.
    constexpr motor460::option_slot entry{motor460::get_motor, nullptr};
    const motor460::option_slots slots{entry, entry, entry, entry};
    return motor460::run_program(con, slots);
}
