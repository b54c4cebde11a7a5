// One record read and sized, its cells filled.

#include "basis/record.hpp"

#include "text/fields.hpp"

namespace motor460 {

// Checks run in the order problem, horsepower, length, and the first failure is returned: a record
// with both values bad reports only its horsepower.
expected<motor> read_motor(const record_fields& record) {
    if (!record.problem.empty()) {
        return refusal{refusal_kind::unusable, record.problem};
    }
    const expected<float> hp = read_horsepower(record.hp, record.decimal_comma);
    if (!hp) {
        return hp.error();
    }
    const expected<std::uint16_t> feet = read_length(record.feet);
    if (!feet) {
        return feet.error();
    }
    return motor{*hp, *feet};
}

expected<const sized_motor*> size_record(sizing_basis& basis, const record_fields& record,
                                         row_cells& cells) {
    // Reset comes first, so that each refusal below writes into cells laid out for this record's
    // columns.
    cells.reset(basis.result_columns(record.inputs.present).size());
    const expected<std::optional<std::string_view>> load =
        basis.other_load(record.inputs, record.hp);
    if (!load) {
        cells.refuse(load.error());
        return load.error();
    }
    // Another load ends here, before read_motor, so its horsepower and length are not read as a
    // motor's. The null pointer is a success: callers test it apart from the error.
    if (*load) {
        cells.result(**load);
        return static_cast<const sized_motor*>(nullptr);
    }
    const expected<motor> m = read_motor(record);
    if (!m) {
        cells.refuse(m.error());
        return m.error();
    }
    // The basis takes in its own columns before size, which is handed only the motor.
    if (const expected<void> read = basis.read_record(record.inputs, cells); !read) {
        cells.refuse(read.error());
        return read.error();
    }
    // A fresh start for every record: one that ended leaves nothing behind.
    const sized_motor& sized = basis.size(*m, {});
    sized.fill(cells);
    return &sized;
}

} // namespace motor460
