/*
 * Turns one record's texts into a sized motor and its row, giving up at the first stage that
 * cannot be read with only the reason left in the row's last cell.
 */
#include "basis/record.hpp"

#include "text/fields.hpp"

namespace motor460 {

const sized_motor* size_record(sizing_basis& basis, const record_fields& record, row_cells& cells) {
    cells.reset(basis.result_columns(record.inputs.present).size());
    const hp_field hp = read_horsepower(record.hp, record.decimal_comma);
    const feet_field feet = read_length(record.feet);
    if (!hp.error.empty() || !feet.error.empty()) {
        cells.refuse(hp.error.empty() ? feet.error : hp.error);
        return nullptr;
    }
    // refuse() empties the row again, so nothing the basis wrote before giving up stays beside the
    // reason.
    if (const std::string_view why = basis.read_record(record.inputs, cells); !why.empty()) {
        cells.refuse(why);
        return nullptr;
    }
    // A fresh start for every record: one that ended leaves nothing behind.
    const sized_motor& sized = basis.size({hp.hp, feet.feet}, {});
    sized.fill(cells);
    return &sized;
}

} // namespace motor460
