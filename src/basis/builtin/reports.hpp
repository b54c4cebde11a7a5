#pragma once

#include "dialogue/session.hpp"

namespace motor460 {

// The calculations behind the menu's option keys.
void min_report(session& s);
void short_report(session& s);
void future_report(session& s);
void short_future_report(session& s);

// Options 1 to 4: minimum long, minimum and future long, and the short forms.
inline constexpr option_slots report_slots{{
    {min_report, nullptr},
    {min_report, future_report},
    {short_report, nullptr},
    {short_report, short_future_report},
}};

} // namespace motor460
