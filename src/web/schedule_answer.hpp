#pragma once

// The page's answer for a schedule.

#include "basis/basis.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

// One record of the sized schedule as the page previews it: its fields as
// written, and for a motor's record its verdict (empty when sized whole),
// what its future lacks, its figures' names on the conditions it was sized
// on, and those conditions where they are not the list's own.
struct preview_record {
    std::vector<std::string> fields;
    bool error = false; // the record was not sized
    std::string verdict;
    std::string note;
    std::vector<figure_name> names;
    std::string conditions;
};

// The columns the user chose for the motor, by their headings; empty for
// the headings the program finds itself.
struct motor_headings {
    std::string hp;
    std::string feet;
};

// A schedule sized in memory: the bytes `motor460 --schedule` writes for the
// same input, its messages and its status, and its first records for the
// preview (the header first).
struct schedule_answer {
    int status = 0;
    std::string output;
    std::string messages;
    // The lines on which heading each column was read from, and which look
    // like a column's but are not read.
    std::string headings;
    // Where the horsepower and length stand among each record's fields.
    std::size_t hp_field = 0;
    std::size_t feet_field = 0;
    std::vector<preview_record> preview;
    std::size_t records = 0;          // all of the output's, the header included
    std::size_t motors = 0;           // of those, the ones neither header nor blank
    std::size_t error_records = 0;    // of those, the ones not sized
    std::size_t first_error_line = 0; // where the first of them starts
    std::string first_error;          // why
    std::string summary;              // the command line's closing line, when any is not sized
    std::vector<figure_name> names;   // of the result columns, in the basis' words
    // The list's title, the words of the rows above its header; and what its
    // records are sized on that name no conditions of their own.
    std::string title;
    std::string conditions;
    // Where the run found no horsepower or no length column to read: the
    // headings of the row taken for the header, for the user to choose from.
    std::vector<std::string> header;
    bool hp_missing = false;
    bool feet_missing = false;
};

// `name` names the input in the messages, as the file's name does on the
// command line, in the page's words; the records are sized on `basis`, which
// refuses the `refused` columns as the command line does, the motor read
// from the `chosen` columns; each record says its conditions where they are
// not the list's `conditions` (none without them).
schedule_answer answer_schedule(std::string_view input, std::string_view name,
                                std::size_t preview_records, sizing_basis& basis,
                                std::span<const refused_column> refused = {},
                                const motor_headings& chosen = {},
                                std::string_view conditions = {});

// What a record that names no conditions of its own is sized on, in the
// words of a schedule's basis column: one motor sized on `basis`.
std::string list_conditions(sizing_basis& basis);

} // namespace motor460
