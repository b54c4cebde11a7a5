#pragma once

// The program's fixed menu and prompt texts, spelled out once for every transcript test.

#include <string>

namespace motor460_test {

inline const std::string menu =
    "This program calculates the circuit requirements for a 460V, three phase motor.\r\n"
    "1... Calculate for minimum requirements only.\r\n"
    "2... Calculate for minimum and future upgrade.\r\n"
    "3... Short form calculation (minimum).\r\n"
    "4... Short form calculation (includes future).\r\n"
    "Q... Exit program.\r\n"
    "Please select function desired.";

inline const std::string sign_off = "\r\nmotor460 1.0, (c) 2026 the motor460 authors.\r\n"
                                    "               Released under the MIT licence.\r\n"
                                    "For the latest version, contact:\r\n"
                                    "The motor460 maintainers\r\n"
                                    "through the project's source repository\r\n"
                                    "(its address is in README.md)\r\n";

inline const std::string hp_prompt = "Enter the Horsepower of the motor.";
inline const std::string length_prompt =
    "Enter the maximum length required for the motor conductors(feet).";

inline const std::string bell = "\a";

// A wrong key from the second in a row: the bell, then the hint.
inline const std::string hint = "\aSelect 1,2,3, or 4 to run, Q to exit";

} // namespace motor460_test
