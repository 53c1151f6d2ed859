/*
 * Gives checked access to the values of a packet and turns them into debug text. The typed
 * accessors rely on valueAt(), which answers a missing position and a wrong kind with the same
 * error, while intsAt() and records() build new lists. toString() visits the value with TextForm,
 * which calls toString() again for the members of a nested list.
 */
#include "core/external/io/FieldValue.h"

#include "core/utils/DebugText.h"

namespace zoltary {
namespace {

// The reference points into the given list, so it holds only while that list lives and is not
// changed.
template <class Kind>
const Kind& valueAt(const PacketValues& values, size_t position, const char* kindName) {
    const Kind* value = position < values.size() ? std::get_if<Kind>(&values[position]) : nullptr;
    if (!value)
        throw Error("The packet has no " + std::string(kindName) + " at position " +
                    std::to_string(position));
    return *value;
}

// An int32_t has no form of its own and converts to double, so it takes that path.
struct TextForm {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(double number) const { return toText(number); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const Point& p) const { return formateToString("", {{"x", p.x}, {"y", p.y}}); }
    std::string operator()(const Vector3D& v) const {
        return formateToString("", {{"x", v.x}, {"y", v.y}, {"z", v.z}});
    }
    std::string operator()(const PacketValues& list) const {
        std::string text;
        for (const FieldValue& value : list)
            text += (text.empty() ? "" : ",") + value.toString();
        return "[" + text + "]";
    }
};

} // namespace

int32_t PacketValues::intAt(size_t position) const {
    return valueAt<int32_t>(*this, position, "integer");
}

double PacketValues::realAt(size_t position) const {
    // The position is tested first because operator[] does not check it. An integer 5 comes back
    // as 5.0, and a double holds every int32_t exactly.
    if (position < size() && std::holds_alternative<int32_t>((*this)[position]))
        return intAt(position);
    return valueAt<double>(*this, position, "real");
}

const std::string& PacketValues::textAt(size_t position) const {
    return valueAt<std::string>(*this, position, "text");
}

const PacketValues& PacketValues::listAt(size_t position) const {
    return valueAt<PacketValues>(*this, position, "list");
}

std::vector<int32_t> PacketValues::intsAt(size_t position) const {
    // A single member that is not an integer makes the whole call throw.
    const PacketValues& list = listAt(position);
    std::vector<int32_t> integers;
    for (size_t i = 0; i < list.size(); ++i)
        integers.push_back(list.intAt(i));
    return integers;
}

std::vector<PacketValues> PacketValues::records(size_t fieldCount) const {
    std::vector<PacketValues> whole;
    // Seven values in records of 3 give records at 0 and 3; at 6 the test 6 + 3 <= 7 fails and the
    // last value is left out. The count has to be at least 1, since it is the step of the loop.
    for (size_t first = 0; first + fieldCount <= size(); first += fieldCount)
        whole.emplace_back(begin() + first, begin() + first + fieldCount);
    return whole;
}

std::string FieldValue::toString() const {
    return std::visit(TextForm(), *this);
}

} // namespace zoltary
