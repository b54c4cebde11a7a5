// The NEC basis over arbitrary inputs: any rating (NaN, infinities and
// negatives included), any length, any option bits, and any nameplate and
// service factor texts. Whatever comes in, the sized motor's result keeps
// the rules' promises.
//
// Bytes 0-3: the rating's float bits; 4-5: feet; 6: terminals, conduit,
// breaker, fuses and design (two bits each but one for the last two);
// 7-14 and 15-22: the bits of pf and max_drop_pct; 23-24 the ambient's
// degrees, 25 its scale (two bits), the metal and the insulation (two bits
// each) and the conduit's third bit; the rest, split at the first comma, the
// nameplate and service factor texts.
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "fuzz_support.hpp"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using motor460::fuzz::check;

namespace nec = motor460::nec2023;

template <typename T> T take(const std::uint8_t*& data, std::size_t& size) {
    T value{};
    if (size >= sizeof(T)) {
        std::memcpy(&value, data, sizeof(T));
        data += sizeof(T);
        size -= sizeof(T);
    }
    return value;
}

// `w` the working of the same circuit, sized again.
void check_circuit(const nec::circuit_result& m, const nec::search_working& w,
                   const nec::options& opts) {
    if (m.result != nec::outcome::ok && m.result != nec::outcome::conductor_too_large) {
        check(w.tried_count == 0);
        return;
    }
    check(w.tried_count > 0 && w.tried_count <= nec::max_candidates);
    check(w.tried[0].wire.size == m.minimum.wire.size &&
          w.tried[0].wire.sets == m.minimum.wire.sets);
    check(m.minimum.covers_ampacity);
    check(m.minimum.wire.size >= nec::metal_of(opts.metal).smallest);
    // A setting has no standard rating; a rated breaker has one. The grounding
    // conductor is read for no less than the fuses offered.
    check(m.breaker.setting == (m.breaker.rating_a == 0));
    check(m.fuse.rating_a > 0 && !m.starter.empty());
    check(m.egc_for.larger() >= m.fuse.rating_a && m.egc_for.breaker_a > 0);
    check(m.egc_for.by_dual_fuse == m.breaker.setting);
    check(!nec::rating_text(m.breaker).view().empty());
    check(!nec::decimal_text(m.disconnect).view().empty());
    if (m.result != nec::outcome::ok) {
        return;
    }
    // The working ends at the chosen one, with the same drop.
    const nec::candidate& last = w.tried.at(w.tried_count - 1);
    check(last.wire.size == m.chosen.wire.size && last.wire.sets == m.chosen.wire.sets &&
          last.drop_volts == m.drop_volts);
    check(m.chosen.covers_ampacity && m.chosen.below_limit);
    check(m.drop_volts < 460.0 * opts.max_drop_pct / 100.0);
    check(m.egc.size <= m.chosen.wire.size);
    check(!m.conduit.trade_size.empty() && m.conduit.total_area <= m.conduit.fill40_area);
    check(!nec::conductor_text(m.chosen.wire).view().empty());
    check(!nec::drop_text(m.drop_volts).view().empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto hp = std::bit_cast<float>(take<std::uint32_t>(data, size));
    const auto feet = take<std::uint16_t>(data, size);
    const auto bits = take<std::uint8_t>(data, size);
    nec::options opts;
    opts.terminals = static_cast<nec::terminal_rating>(bits & 0x3U);
    opts.breaker = static_cast<nec::breaker_type>((bits >> 4U) & 0x3U);
    opts.fuse = static_cast<nec::fuse_type>((bits >> 6U) & 0x1U);
    opts.design = static_cast<nec::motor_design>((bits >> 7U) & 0x1U);
    opts.pf = std::bit_cast<double>(take<std::uint64_t>(data, size));
    opts.max_drop_pct = std::bit_cast<double>(take<std::uint64_t>(data, size));
    opts.ambient.degrees = take<std::int16_t>(data, size);
    const auto conditions = take<std::uint8_t>(data, size);
    opts.ambient.scale = static_cast<nec::temperature_scale>(conditions & 0x3U);
    opts.metal = static_cast<nec::conductor_metal>((conditions >> 2U) & 0x3U);
    opts.wire = static_cast<nec::insulation>((conditions >> 4U) & 0x3U);
    opts.conduit =
        static_cast<nec::conduit_kind>(((bits >> 2U) & 0x3U) | ((conditions >> 4U) & 0x4U));

    motor460::nec_basis basis(opts);
    const auto& sized = dynamic_cast<const motor460::nec_sized&>(basis.size({hp, feet}, {}));
    const nec::motor_result& motor = sized.result;
    nec::motor_result again;
    nec::motor_working working;
    nec::size_motor(hp, feet, opts, again, &working);
    const bool in_range = hp >= 0.0F && hp <= 500.0F;
    check((motor.result == nec::outcome::ok) == (nec::options_valid(opts) && in_range));
    check(again.result == motor.result);
    if (motor.result == nec::outcome::ok) {
        check(motor.minimum.row.hp >= hp);
        check_circuit(motor.minimum, working.minimum, opts);
        // The future steps from the row, never its circuit again; each
        // disconnect is rated at least its own motor's horsepower.
        check(motor.future_hp > motor.minimum.row.hp);
        check(motor.minimum.disconnect_hp == static_cast<double>(hp));
        check(motor.future.result == nec::outcome::future_not_in_table ||
              motor.future.disconnect_hp == motor.future_hp);
        check_circuit(motor.future, working.future, opts);
    }

    const std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::size_t comma = rest.find(',');
    const std::string_view nameplate = rest.substr(0, comma);
    const std::string_view factor =
        comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    const motor460::expected<nec::overload_result> o = nec::overload(nameplate, factor);
    if (!o) {
        check(o.error().kind() == motor460::refusal_kind::unusable && !o.error().words().empty());
        return 0;
    }
    check(o->percent == 115 || o->percent == 125);
    // The exact figure agrees with a rough double computation.
    const std::string plate(nameplate);
    const double expected = std::strtod(plate.c_str(), nullptr) * o->percent / 100.0;
    const std::string written(nec::decimal_text(o->amperes).view());
    const double got = std::strtod(written.c_str(), nullptr);
    check(expected > 0.0 && std::fabs(got - expected) <= expected * 1e-12);
    return 0;
}
