// The program's entry: the platform's command line, the program's bases,
// and the console the dialogue runs on.

#include "basis/list/program_bases.hpp"
#include "cli/dispatch.hpp"
#include "console/platform_console.hpp"
#include "dialogue/menu.hpp"

#include <cfenv>
#include <cstddef>
#include <span>
#ifdef _WIN32
#include "console/windows_text.hpp"

#include <string>
#include <vector>
#endif

namespace {

int interactive(motor460::sizing_basis& basis) {
    motor460::platform_console con;
    return motor460::run_program(con, basis);
}

} // namespace

#ifdef _WIN32

// The command line as Windows holds it, so that a file named in any language
// arrives whole; from here on the program sees UTF-8.
int wmain(int argc, wchar_t** argv) {
    std::fesetround(FE_TONEAREST);
    if (argc <= 1) {
        return motor460::dispatch({}, motor460::program_bases(), interactive);
    }
    std::vector<std::string> args =
        motor460::utf8_arguments(std::span<wchar_t* const>(argv, static_cast<std::size_t>(argc)));
    std::vector<char*> pointers;
    pointers.reserve(args.size());
    for (std::string& arg : args) {
        pointers.push_back(arg.data());
    }
    return motor460::dispatch(pointers, motor460::program_bases(), interactive);
}

#else

int main(int argc, char** argv) {
    std::fesetround(FE_TONEAREST);
    return motor460::dispatch(std::span<char* const>(argv, static_cast<std::size_t>(argc)),
                              motor460::program_bases(), interactive);
}

#endif
