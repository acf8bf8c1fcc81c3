#include "platform/Json.h"

namespace platform {

namespace {
// Deepest nesting of arrays and objects, skipping strings and comments.
int NestingDepth(std::string_view t) {
    int depth = 0, deepest = 0;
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
            deepest = std::max(deepest, ++depth);
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
    return deepest;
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
    if (NestingDepth(text) > limits.maxDepth)
        return fail("nesting deeper than " + std::to_string(limits.maxDepth));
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
