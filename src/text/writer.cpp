#include "text/writer.hpp"

#include "text/render.hpp"

#include <algorithm>
#include <array>

namespace motor460 {

namespace {

// The text of one call is gathered here and leaves in as few writes as the
// buffer allows: one for every text of this program.
class assembler {
public:
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): buffer_, see below
    assembler(byte_sink& sink, bool must_arrive) : sink_(sink), must_arrive_(must_arrive) {}
    assembler(const assembler&) = delete;
    assembler& operator=(const assembler&) = delete;
    assembler(assembler&&) = delete;
    assembler& operator=(assembler&&) = delete;
    ~assembler() = default;

    void add(std::string_view bytes) {
        while (!bytes.empty()) {
            if (used_ == buffer_.size()) {
                flush();
            }
            const std::size_t n = std::min(bytes.size(), buffer_.size() - used_);
            std::copy_n(bytes.data(), n, buffer_.data() + used_);
            used_ += n;
            bytes.remove_prefix(n);
        }
    }

    void flush() {
        if (used_ > 0) {
            const bool written = sink_.write({buffer_.data(), used_});
            used_ = 0;
            if (!written && must_arrive_) {
                throw output_refused{};
            }
        }
    }

private:
    byte_sink& sink_;
    bool must_arrive_;
    // Not cleared: only the bytes up to used_ are ever read, and clearing it
    // on every call would cost more than the text itself.
    std::array<char, 1024> buffer_;
    std::size_t used_ = 0;
};

} // namespace

void write_formatted(console& con, channel where, std::string_view fmt,
                     std::span<const format_arg> args) {
    write_formatted(con.sink(where), where == channel::out, fmt, args);
}

void write_formatted(byte_sink& sink, bool must_arrive, std::string_view fmt,
                     std::span<const format_arg> args) {
    assembler out(sink, must_arrive);
    std::size_t next_arg = 0;
    std::size_t i = 0;
    while (i < fmt.size()) {
        const std::size_t percent = fmt.find('%', i);
        if (percent == std::string_view::npos) {
            out.add(fmt.substr(i));
            break;
        }
        out.add(fmt.substr(i, percent - i));
        const auto c = format_detail::parse_conversion(fmt, percent);
        if (c.literal_tail) {
            out.add(fmt.substr(percent));
            break;
        }
        if (c.percent) {
            out.add("%");
        } else if (next_arg < args.size()) {
            const format_arg& a = args[next_arg++];
            render_buffer buffer{};
            switch (c.kind) {
            case arg_kind::text:
                out.add(a.text);
                break;
            case arg_kind::whole:
                out.add(render_u(a.whole, buffer));
                break;
            case arg_kind::number:
                out.add(render_g(a.number, c.digits, buffer));
                break;
            }
        }
        i = c.end;
    }
    out.flush();
}

} // namespace motor460
