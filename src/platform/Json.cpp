#include "platform/Json.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
// Building an object costs a search of its earlier keys per key (the ordered
// map keeps declaration order in a list), so members² summed over all
// objects is bounded: about half a second of work at most.
constexpr double kMaxMemberWork = 1e8;

struct Shape {
    int deepest = 0;
    double memberWork = 0;  // sum over objects of members²
};

// Nesting and object sizes, skipping strings and comments. Stops once
// deeper than `maxDepth`.
Shape Measure(std::string_view t, int maxDepth) {
    Shape shape;
    int depth = 0;
    std::vector<double> members;  // per open bracket: its members so far (colons seen)
    for (size_t i = 0; i < t.size(); ++i) {
        char ch = t[i];
        if (ch == '"') {
            for (++i; i < t.size() && t[i] != '"'; ++i)
                if (t[i] == '\\') ++i;
        } else if (ch == '/' && i + 1 < t.size() && t[i + 1] == '/') {
            while (i < t.size() && t[i] != '\n') ++i;
        } else if (ch == '/' && i + 1 < t.size() && t[i + 1] == '*') {
            i += 2;
            while (i + 1 < t.size() && !(t[i] == '*' && t[i + 1] == '/')) ++i;
            ++i;
        } else if (ch == '[' || ch == '{') {
            shape.deepest = std::max(shape.deepest, ++depth);
            if (depth > maxDepth) return shape;
            members.push_back(0);
        } else if (ch == ']' || ch == '}') {
            --depth;
            if (!members.empty()) {
                shape.memberWork += members.back() * members.back();
                members.pop_back();
            }
        } else if (ch == ':' && !members.empty()) {
            members.back() += 1;
        }
    }
    for (double m : members) shape.memberWork += m * m;  // unclosed objects
    return shape;
}
}  // namespace

std::optional<Json> JsonText::Parse(std::string_view text, std::string* error, bool allowComments,
                                    JsonLimits limits) {
    auto fail = [&](std::string why) -> std::optional<Json> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (text.size() > limits.maxBytes)
        return fail("text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                    std::to_string(limits.maxBytes));
    Shape shape = Measure(text, limits.maxDepth);
    if (shape.deepest > limits.maxDepth) return fail("nesting deeper than " + std::to_string(limits.maxDepth));
    if (shape.memberWork > kMaxMemberWork) return fail("objects with too many members");
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, allowComments);
    } catch (const Json::exception& e) {
        return fail(e.what());
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

std::string JsonText::Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
