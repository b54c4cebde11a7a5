// Nothing is allocated after start: whole sessions of every option, counted
// at the global operator new, which this test binary replaces.
#include "basis/builtin/builtin_basis.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "console/memory_console.hpp"
#include "dialogue/menu.hpp"
#include "schedule/memory_streams.hpp"
#include "schedule/runner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <span>
#include <string>
#include <string_view>
#ifdef _WIN32
#include <malloc.h>
#endif

namespace {

// The one place a replaced operator new can count in; it lives only in
// this test binary.
struct allocation_count {
    bool counting = false;
    std::size_t seen = 0;
};

allocation_count& allocations() {
    static allocation_count count;
    return count;
}

void count_one() {
    if (allocations().counting) {
        ++allocations().seen;
    }
}

void* allocate(std::size_t size) {
    count_one();
    // This is the allocator itself: raw blocks are what it hands out.
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
    return std::malloc(size == 0 ? 1 : size);
}

// Windows' C runtime has no posix_memalign, and its aligned blocks go back
// through _aligned_free only.
void* allocate_aligned(std::size_t size, std::size_t alignment) {
    count_one();
    size = size == 0 ? 1 : size;
    alignment = std::max(alignment, sizeof(void*));
#ifdef _WIN32
    return _aligned_malloc(size, alignment);
#else
    void* p = nullptr;
    return posix_memalign(&p, alignment, size) == 0 ? p : nullptr;
#endif
}

void* or_throw(void* p) {
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}

void release(void* p) {
    std::free(p); // NOLINT(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
}

void release_aligned(void* p) {
#ifdef _WIN32
    _aligned_free(p);
#else
    std::free(p); // NOLINT(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
#endif
}

} // namespace

// Every form is replaced, so that no allocation slips past the count and
// every block goes back the way it came.
void* operator new(std::size_t size) {
    return or_throw(allocate(size));
}
void* operator new[](std::size_t size) {
    return or_throw(allocate(size));
}
void* operator new(std::size_t size, std::align_val_t al) {
    return or_throw(allocate_aligned(size, static_cast<std::size_t>(al)));
}
void* operator new[](std::size_t size, std::align_val_t al) {
    return or_throw(allocate_aligned(size, static_cast<std::size_t>(al)));
}
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t al, const std::nothrow_t& /*tag*/) noexcept {
    return allocate_aligned(size, static_cast<std::size_t>(al));
}
void* operator new[](std::size_t size, std::align_val_t al,
                     const std::nothrow_t& /*tag*/) noexcept {
    return allocate_aligned(size, static_cast<std::size_t>(al));
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t /*size*/) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t /*size*/) noexcept {
    release(p);
}
void operator delete(void* p, std::align_val_t /*al*/) noexcept {
    release_aligned(p);
}
void operator delete[](void* p, std::align_val_t /*al*/) noexcept {
    release_aligned(p);
}
void operator delete(void* p, std::size_t /*size*/, std::align_val_t /*al*/) noexcept {
    release_aligned(p);
}
void operator delete[](void* p, std::size_t /*size*/, std::align_val_t /*al*/) noexcept {
    release_aligned(p);
}
void operator delete(void* p, const std::nothrow_t& /*tag*/) noexcept {
    release(p);
}
void operator delete[](void* p, const std::nothrow_t& /*tag*/) noexcept {
    release(p);
}
void operator delete(void* p, std::align_val_t /*al*/, const std::nothrow_t& /*tag*/) noexcept {
    release_aligned(p);
}
void operator delete[](void* p, std::align_val_t /*al*/, const std::nothrow_t& /*tag*/) noexcept {
    release_aligned(p);
}

namespace {

struct session_result {
    int status;
    std::size_t allocations;
    std::string out; // standard output, then standard error
};

// One whole program run on a console whose output room is taken before the
// count starts, as a terminal's would be outside the program.
session_result counted_session(std::string_view input, std::size_t out_room = std::string::npos) {
    motor460::memory_console con(input);
    con.reserve(1U << 16U);
    con.refuse_output_after(out_room, "No space left on device");
    motor460::builtin_basis basis;
    allocations() = {true, 0};
    const int status = motor460::run_program(con, basis);
    const std::size_t seen = allocations().seen;
    allocations() = {};
    return {status, seen, con.out() + con.err()};
}

TEST(NoAllocation, WholeSessionsOfEveryOption) {
    struct {
        const char* name;
        std::string_view input;
        int status;
        // A line the session must show, so that it ran what it is named for.
        std::string_view shows;
    } const cases[] = {
        {"option 1", "1\n25\n300\nq\n", 0, "copper conductors for this installation"},
        {"option 2", "2\n40\n250\nq\n", 0, "to allow for future upgrade capacity"},
        {"option 3", "3\n7.5\n100\nq\n", 0, "conduit(s), and a Nema 1 starter."},
        {"option 4", "4\n500\n10\nq\n", 0, "would provide capacity for upto 600 h.p."},
        {"all four, with refusals and wrong keys between",
         "x\n\n1\n600\n-1\nabc\n25\n9\n70000\n300\n2 3\n100\n500\n0\n10\n4\n125\n300\n"
         "1\n1e39\n1e-40\n4\n10\n\x1a\nE",
         0, "capacity for upto 200 h.p."},
        {"the end of the input at a prompt", "2\n25\n300\n1\n40\n", 1, "upgrade capacity"},
        {"the end of the input at the menu", "1\n25\n300\n", 0, "The approximate FLVD"},
        {"the conductor-too-large stop", "1\n500\n5000\n", 0, "too large!"},
        {"output refused in the middle of a report", "1\n25\n300\nq\n", 2,
         "standard output: No space left on device"},
    };
    for (const auto& c : cases) {
        const session_result r = counted_session(c.input, c.status == 2 ? 400 : std::string::npos);
        EXPECT_EQ(r.allocations, 0U) << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_NE(r.out.find(c.shows), std::string::npos) << c.name;
    }
}

// Output that only counts its bytes, so that the sink itself never grows.
class counting_output final : public motor460::byte_sink {
public:
    bool write(std::string_view bytes) override {
        bytes_ += bytes.size();
        return true;
    }
    [[nodiscard]] std::string_view reason() const override { return {}; }
    [[nodiscard]] std::size_t bytes() const { return bytes_; }

private:
    std::size_t bytes_ = 0;
};

// Allocations of a whole schedule run over `records` copies of a mix of
// records after `header`, on the built-in basis or the NEC one.
std::size_t schedule_allocations(int records, std::string_view header,
                                 std::span<const std::string_view> mix,
                                 motor460::sizing_basis& basis) {
    std::string input(header);
    for (int i = 0; i < records; ++i) {
        input += mix[static_cast<std::size_t>(i) % mix.size()];
    }
    motor460::memory_input in(input);
    counting_output out;
    counting_output err;
    allocations() = {true, 0};
    const int status = motor460::run_schedule(in, "list.csv", out, err, basis);
    const std::size_t seen = allocations().seen;
    allocations() = {};
    EXPECT_EQ(status, 1);
    EXPECT_GT(out.bytes(), static_cast<std::size_t>(records) * 20U);
    return seen;
}

// Sized, too large, future too large, unusable, quoted, padded.
constexpr std::string_view builtin_mix[] = {
    "M1,\"Pump, main\",25,300\n",
    "M2,Fan,3/4 hp,50 ft\n",
    "M3,,500,5000\n",
    "M4,Kiln,450,900\n",
    "M5,Spare,600,100\n",
    "M6,Short,5\n",
    "\n",
};
constexpr std::string_view builtin_header = "tag,description,hp,feet\n";

TEST(NoAllocation, ScheduleAllocatesNothingPerRecord) {
    motor460::builtin_basis basis;
    EXPECT_EQ(schedule_allocations(7000, builtin_header, builtin_mix, basis),
              schedule_allocations(7, builtin_header, builtin_mix, basis));
}

// The NEC basis: sessions of every option and schedules with overloads.
TEST(NoAllocation, NecSessionsAndSchedules) {
    const motor460::nec2023::options defaults;
    for (const std::string_view input : {std::string_view("2\n7\n100\n4\n450\n10\n1\n500\n5000\n"),
                                         std::string_view("3\n25\n300\n4\n0\n10\nq\n")}) {
        motor460::memory_console con(input);
        con.reserve(1U << 16U);
        motor460::nec_basis basis(defaults);
        allocations() = {true, 0};
        const int status = motor460::run_program(con, basis);
        const std::size_t seen = allocations().seen;
        allocations() = {};
        EXPECT_EQ(seen, 0U) << input;
        EXPECT_EQ(status, 0) << input;
        EXPECT_NE(con.out().find("A breaker"), std::string::npos) << input;
    }

    constexpr std::string_view header = "tag,hp,feet,nameplate_a,service_factor\n";
    constexpr std::string_view mix[] = {
        "P1,25,300,32.5,1.15\n",  "P2,7,100,10.4,\n",  "P3,450,10,500,1\n",
        "P4,500,5000,580,1.15\n", "P5,10,50,0,1.15\n", "\n",
    };
    motor460::nec_basis basis(defaults);
    EXPECT_EQ(schedule_allocations(6000, header, mix, basis),
              schedule_allocations(6, header, mix, basis));

    // Conditions per record: each distinct set is read once, the first time.
    constexpr std::string_view conditions_header = "tag,hp,feet,raceway,terminals,pf,max_drop\n";
    constexpr std::string_view conditions_mix[] = {
        "C1,25,300,pvc,60,1,5\n", "C2,7,100,,,,\n",         "C3,25,300,emt,,0.9,\n",
        "C4,25,300,steel,,,\n",   "C5,450,10,, 60 ,,2.5\n", "\n",
    };
    motor460::nec_basis many(defaults);
    motor460::nec_basis few(defaults);
    EXPECT_EQ(schedule_allocations(6000, conditions_header, conditions_mix, many),
              schedule_allocations(6, conditions_header, conditions_mix, few));
}

// The NEC engine returns values in fixed arrays: no call allocates, the
// texts included.
TEST(NoAllocation, NecEngine) {
    namespace nec = motor460::nec2023;
    const nec::options pvc60{nec::terminal_rating::c60, nec::conduit_kind::pvc, 0.9, 2.0};
    std::size_t written = 0;
    allocations() = {true, 0};
    for (const float hp : {0.0F, 7.3F, 25.0F, 250.0F, 500.0F, 600.0F}) {
        for (const std::uint16_t feet : {std::uint16_t{10}, std::uint16_t{5000}}) {
            for (const nec::options& opts : {nec::options{}, pvc60}) {
                const nec::motor_result motor = nec::size_motor(hp, feet, opts);
                const nec::circuit_result& m = motor.minimum;
                written += nec::conductor_text(m.chosen.wire).view().size() +
                           nec::conduit_text(m.conduit).view().size() +
                           nec::size_text(m.egc.size).size() +
                           nec::decimal_text(m.disconnect).view().size() +
                           nec::drop_text(m.drop_volts).view().size();
            }
        }
    }
    for (const std::string_view nameplate : {"12.34", "0", "abc", "1234567"}) {
        const motor460::expected<nec::overload_result> o = nec::overload(nameplate, "1.15");
        written += o ? nec::decimal_text(o->amperes).view().size() : o.error().words().size();
    }
    const std::size_t seen = allocations().seen;
    allocations() = {};
    EXPECT_EQ(seen, 0U);
    EXPECT_GT(written, 0U);
}

TEST(NoAllocation, TheCountSeesAnAllocation) {
    allocations() = {true, 0};
    const std::string grown(100, 'x');
    const std::size_t seen = allocations().seen;
    allocations() = {};
    EXPECT_EQ(grown.size(), 100U);
    EXPECT_GE(seen, 1U);
}

} // namespace
