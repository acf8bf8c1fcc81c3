#include "platform/Json.h"

#include <vector>

namespace platform {

namespace {
// Building an object costs a search of its earlier keys per key (the ordered
// map keeps declaration order in a list), so members² summed over all
// objects is bounded: about half a second of work at most.
constexpr double kMaxMemberWork = 1e8;

// Members² summed over all objects, counted ahead of the parse so that a
// text over the limit is refused before any of it is built. Strings and
// comments are skipped as the parser's lexer skips them (a line comment ends
// at a line feed or a carriage return); the count during the parse below
// stays the final word.
double MemberWork(std::string_view t) {
    double work = 0;
    std::vector<double> members;  // per open bracket: its members so far (colons seen)
    for (size_t i = 0; i < t.size() && work <= kMaxMemberWork; ++i) {
        char ch = t[i];
        if (ch == '"') {
            for (++i; i < t.size() && t[i] != '"'; ++i)
                if (t[i] == '\\') ++i;
        } else if (ch == '/' && i + 1 < t.size() && t[i + 1] == '/') {
            while (i < t.size() && t[i] != '\n' && t[i] != '\r') ++i;
        } else if (ch == '/' && i + 1 < t.size() && t[i + 1] == '*') {
            i += 2;
            while (i + 1 < t.size() && !(t[i] == '*' && t[i + 1] == '/')) ++i;
            ++i;
        } else if (ch == '[' || ch == '{') {
            members.push_back(0);
        } else if ((ch == ']' || ch == '}') && !members.empty()) {
            work += members.back() * members.back();
            members.pop_back();
        } else if (ch == ':' && !members.empty()) {
            members.back() += 1;
        }
    }
    for (double m : members) work += m * m;  // unclosed objects
    return work;
}

// Builds the value while the parser reads it and stops the parse as soon as
// the text nests too deeply or its objects grow too large. The limits are
// counted on the parser's own events, so whatever the lexer takes for a
// comment or a string can never hide a bracket from them.
class LimitedBuilder {
public:
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;
    LimitedBuilder(Json& result, int maxDepth) : m_dom(result, false), m_maxDepth(maxDepth) {}

    bool null() { return m_dom.null(); }
    bool boolean(bool v) { return m_dom.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return m_dom.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return m_dom.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return m_dom.number_float(v, s); }
    bool string(Json::string_t& v) { return m_dom.string(v); }
    bool binary(Json::binary_t& v) { return m_dom.binary(v); }
    bool start_object(std::size_t n) {
        if (!Enter()) return false;
        m_members.push_back(0);
        return m_dom.start_object(n);
    }
    bool key(Json::string_t& k) {
        if (!m_members.empty()) {
            double& m = m_members.back();
            m_memberWork += 2 * m + 1;  // (m+1)² - m²
            m += 1;
            if (m_memberWork > kMaxMemberWork) return Stop("objects with too many members");
        }
        return m_dom.key(k);
    }
    bool end_object() {
        --m_depth;
        if (!m_members.empty()) m_members.pop_back();
        return m_dom.end_object();
    }
    bool start_array(std::size_t n) { return Enter() && m_dom.start_array(n); }
    bool end_array() {
        --m_depth;
        return m_dom.end_array();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        if (m_why.empty()) m_why = e.what();
        return false;
    }

    const std::string& Why() const { return m_why; }

private:
    bool Enter() {
        if (++m_depth > m_maxDepth) return Stop("nesting deeper than " + std::to_string(m_maxDepth));
        return true;
    }
    bool Stop(std::string why) {
        m_why = std::move(why);
        return false;
    }

    Dom m_dom;
    int m_maxDepth;
    int m_depth = 0;
    std::vector<double> m_members;  // per open object: its members so far
    double m_memberWork = 0;        // sum over objects of members²
    std::string m_why;
};
}  // namespace

std::optional<Json> JsonText::Parse(std::string_view text, std::string* error, bool allowComments, JsonLimits limits) {
    auto fail = [&](std::string why) -> std::optional<Json> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (text.size() > limits.maxBytes)
        return fail("text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                    std::to_string(limits.maxBytes));
    // The parser reads a NUL byte as the end of the text and would accept
    // whatever follows it unread; no JSON text holds one.
    if (auto nul = text.find('\0'); nul != std::string_view::npos)
        return fail("a NUL byte at offset " + std::to_string(nul));
    if (MemberWork(text) > kMaxMemberWork) return fail("objects with too many members");
    try {
        Json result;
        LimitedBuilder builder(result, limits.maxDepth);
        bool ok =
            Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true, allowComments);
        if (!ok) return fail(builder.Why().empty() ? "parse error" : builder.Why());
        return result;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

std::string JsonText::Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace platform
