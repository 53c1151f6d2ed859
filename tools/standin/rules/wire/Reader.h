#pragma once

#include "standin/rules/wire/Frame.h"

#include <optional>
#include <stdexcept>
#include <tuple>

namespace standin {

struct MalformedFrame : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The fields of one received frame. Every read throws MalformedFrame where the bytes do not fit.
class Reader {
public:
    // Removes the first frame from `stream`; absent while that frame is incomplete.
    static std::optional<Reader> cut(std::string& stream);

    Packet type() const { return type_; }

    template <class Field>
    Field next() {
        Field field{};
        read(field);
        return field;
    }

    // The remaining fields, which must use the frame up.
    template <class... Fields>
    std::tuple<Fields...> rest() {
        std::tuple<Fields...> fields{next<Fields>()...};
        expectEnd();
        return fields;
    }

private:
    explicit Reader(std::string bytes) : bytes_(std::move(bytes)) {}

    void read(int32_t& value);
    void read(double& value);
    void read(std::string& text);
    void read(Integers& values);
    uint64_t readBits(size_t size);
    std::string_view take(size_t size);
    void expectEnd() const;
    [[noreturn]] void fail(const std::string& fault) const;

    std::string bytes_;
    size_t position_ = 0;
    Packet type_ = Packet::Ping;
};

} // namespace standin
