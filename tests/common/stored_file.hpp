#pragma once

// A file of a test's own, written whole in binary and removed when it ends.

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

namespace motor460_test {

class stored_file {
public:
    stored_file(std::string name, const std::string& bytes) : name_(std::move(name)) {
        std::ofstream(name_, std::ios::binary) << bytes;
    }
    stored_file(const stored_file&) = delete;
    stored_file& operator=(const stored_file&) = delete;
    stored_file(stored_file&&) = delete;
    stored_file& operator=(stored_file&&) = delete;
    ~stored_file() { static_cast<void>(std::remove(name_.c_str())); }

    [[nodiscard]] const std::string& name() const { return name_; }

private:
    std::string name_;
};

} // namespace motor460_test
