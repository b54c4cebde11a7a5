#pragma once

// What a basis that sizes the feeder of a motor list offers the --feeder
// front end: the basis every record is sized by, the list built one sized
// motor at a time, and the feeder's working from it.

#include "basis/basis.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace motor460 {

// The feeder's own drop limit, % of the system voltage: above 0, at most
// 10, 2 when not given (with the branches' 3 %, 5 % in all).
inline constexpr double feeder_drop_default = 2.0;
inline constexpr double feeder_drop_most = 10.0;

struct feeder_request {
    std::uint16_t feet = 0;
    double max_drop_pct = feeder_drop_default;
};

class feeder_sizer {
public:
    feeder_sizer() = default;
    feeder_sizer(const feeder_sizer&) = delete;
    feeder_sizer& operator=(const feeder_sizer&) = delete;
    feeder_sizer(feeder_sizer&&) = delete;
    feeder_sizer& operator=(feeder_sizer&&) = delete;
    virtual ~feeder_sizer() = default;

    // The basis every record of the list is sized by.
    virtual sizing_basis& branches() = 0;
    // The motor branches() has just sized joins the list, named by its
    // record's line and its tag (empty for none); why it cannot, else empty.
    virtual std::string_view take(const sized_motor& motor, std::size_t line,
                                  std::string_view tag) = 0;
    // The feeder of the motors taken: the working, then the result in
    // sentences. Status 0 sized, 1 no conductor will do or no motor was taken.
    [[nodiscard]] virtual working_text finish(const feeder_request& request) const = 0;
};

} // namespace motor460
