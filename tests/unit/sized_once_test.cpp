// Every front end sizes a motor once: the dialogue, the schedule, --explain
// and the page's answer, on either basis, counted at the seam.
#include "basis/builtin/builtin_basis.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "console/memory_console.hpp"
#include "dialogue/menu.hpp"
#include "explain/mode.hpp"
#include "schedule/memory_streams.hpp"
#include "schedule/runner.hpp"
#include "web/motor_answer.hpp"
#include "web/schedule_answer.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string_view>

namespace {

// A basis that counts the motors it is asked to size and passes everything
// on to a real one.
class counting_basis final : public motor460::sizing_basis {
public:
    explicit counting_basis(std::unique_ptr<motor460::sizing_basis> real)
        : real_(std::move(real)) {}

    [[nodiscard]] std::string_view menu_line() const override { return real_->menu_line(); }
    const motor460::sized_motor& size(const motor460::motor& m,
                                      const motor460::carried& from) override {
        ++sized;
        return real_->size(m, from);
    }
    [[nodiscard]] std::span<const motor460::input_column> input_columns() const override {
        return real_->input_columns();
    }
    [[nodiscard]] std::span<const std::string_view>
    result_columns(std::span<const bool> present) const override {
        return real_->result_columns(present);
    }
    motor460::expected<void> read_record(const motor460::record_inputs& inputs,
                                         motor460::row_cells& cells) override {
        return real_->read_record(inputs, cells);
    }
    [[nodiscard]] std::vector<motor460::figure_name> figure_names() const override {
        return real_->figure_names();
    }

    std::size_t sized = 0;

private:
    std::unique_ptr<motor460::sizing_basis> real_;
};

struct basis_case {
    const char* name;
    std::unique_ptr<motor460::sizing_basis> (*make)();
};

const basis_case bases[] = {
    {"built-in",
     [] {
         return std::unique_ptr<motor460::sizing_basis>(
             std::make_unique<motor460::builtin_basis>());
     }},
    {"NEC",
     [] {
         return std::unique_ptr<motor460::sizing_basis>(
             std::make_unique<motor460::nec_basis>(motor460::nec2023::options{}));
     }},
};

TEST(SizedOnce, DialogueSizesEachOptionsMotorOnce) {
    for (const basis_case& b : bases) {
        counting_basis basis(b.make());
        // Every option, a refused rating between, and a wrong key.
        motor460::memory_console con("1\n25\n300\n2\n600\n40\n250\nx\n3\n7\n100\n4\n100\n500\nq\n");
        EXPECT_EQ(motor460::run_program(con, basis), 0) << b.name;
        EXPECT_EQ(basis.sized, 4U) << b.name;
    }
}

TEST(SizedOnce, ScheduleSizesEachUsableRecordOnce) {
    for (const basis_case& b : bases) {
        counting_basis basis(b.make());
        // Two motors, one too large, a blank row and an unusable one.
        motor460::memory_input in("hp,feet\n25,300\n500,5000\n\n,\nabc,100\n3/4,50\n");
        motor460::memory_output out;
        motor460::memory_output err;
        EXPECT_EQ(motor460::run_schedule(in, "list.csv", out, err, basis), 1) << b.name;
        EXPECT_EQ(basis.sized, 3U) << b.name;
        // The page's answer too: the figures' names need no motor of their own.
        const motor460::schedule_answer answer = motor460::answer_schedule(
            "hp,feet\n25,300\n500,5000\n\n,\nabc,100\n3/4,50\n", "list.csv", 10, basis);
        EXPECT_FALSE(answer.names.empty()) << b.name;
        EXPECT_EQ(basis.sized, 6U) << b.name;
    }
}

TEST(SizedOnce, ExplainAndThePageSizeTheMotorOnce) {
    for (const basis_case& b : bases) {
        counting_basis basis(b.make());
        motor460::memory_output out;
        motor460::memory_output err;
        EXPECT_EQ(motor460::run_explain("25", "300", basis, out, err), 0) << b.name;
        EXPECT_EQ(basis.sized, 1U) << b.name;
        const motor460::motor_answer answer = motor460::answer_motor("25", "300", basis);
        EXPECT_FALSE(answer.lines.empty()) << b.name;
        EXPECT_FALSE(answer.figures.empty()) << b.name;
        EXPECT_FALSE(answer.working.empty()) << b.name;
        EXPECT_EQ(basis.sized, 2U) << b.name;
        // A refused field sizes nothing.
        static_cast<void>(motor460::answer_motor("600", "300", basis));
        EXPECT_EQ(basis.sized, 2U) << b.name;
    }
}

} // namespace
