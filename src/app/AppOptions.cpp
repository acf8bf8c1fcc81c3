/*
 * Turns the argument list into an AppOptions in one pass from left to right. Each option that
 * takes a value consumes the argument after it, and numbers must parse to their last character.
 * The first mistake ends the parse with a message in error and no options at all.
 */
#include "AppOptions.h"

#include <charconv>

namespace app {

namespace {
// Splits at the first x: "540x960" gives w = 540 and h = 960. Both may already be overwritten when
// it returns false, so the caller must drop them then.
bool ParseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    auto r1 = std::from_chars(s.data(), s.data() + x, w);
    auto r2 = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    // from_chars stops quietly at the first character it cannot use, so the end pointers are
    // checked too: "540x960px" stops at the p and is refused, as is "540x", whose height is empty.
    return r1.ec == std::errc{} && r1.ptr == s.data() + x && r2.ec == std::errc{} && r2.ptr == s.data() + s.size() &&
           w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}
}  // namespace

const char* Usage() {
    return "usage: puddlefern-colouring [--assets DIR] [--data-dir DIR] [--size WxH] [--headless]\n"
           "                            [--frames N] [--script FILE] [--screenshot FILE] [--scene NAME]\n"
           "                            [--picture N] [--seed N] [--import FILE]...\n";
}

std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so "--scene --headless" names a scene
        // "--headless". Moving i on keeps the loop from reading the value as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on, so a mistake after --help still fails.
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--import") {
            if (!value(v)) return std::nullopt;
            // Repeats add up here, whereas repeating another option with a value keeps the last
            // one.
            o.imports.push_back(v);
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, o.width, o.height)) {
                error = "--size wants WxH between 64 and 8192, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--picture") {
            if (!value(v)) return std::nullopt;
            auto r = std::from_chars(v.data(), v.data() + v.size(), o.picture);
            if (r.ec != std::errc{} || r.ptr != v.data() + v.size() || o.picture < 0) {
                error = "--picture wants a picture number from 0, not \"" + v + "\"";
                return std::nullopt;
            }
            // Tells an explicit "--picture 0" from the default, which is 0 as well.
            o.pictureGiven = true;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // Being unsigned, it makes from_chars refuse a minus sign; a number too large for 64
            // bits comes back as an error as well.
            std::uint64_t seed = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (r.ec != std::errc{} || r.ptr != v.data() + v.size()) {
                error = "--seed wants a whole number from 0 to 18446744073709551615, not \"" + v + "\"";
                return std::nullopt;
            }
            o.seed = seed;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            auto r = std::from_chars(v.data(), v.data() + v.size(), o.frames);
            // Zero is refused, so the default of -1 remains only when the option is absent.
            if (r.ec != std::errc{} || r.ptr != v.data() + v.size() || o.frames < 1) {
                error = "--frames wants a positive number, not \"" + v + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
