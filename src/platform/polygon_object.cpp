/*
 * Turns a vertex list written as text into triangles and tests points against them. Setting the
 * property passes the text through parse(), which splits it on ";" and ",", and then keeps both
 * the text and the vertices read from it. Reading returns the text; hit tests walk the vertices
 * three at a time.
 */
#include "platform/polygon_object.h"

#include <charconv>

#include "platform/error.h"

namespace platform {

namespace {

// The parts are views into `text`, which must outlive them. Empty parts are kept: "a;" gives "a"
// and "", and an empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(sep, start);
        if (end == std::string_view::npos) end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

bool readNumber(std::string_view s, double& out) {
    s = trimmed(s);
    // std::from_chars takes no leading plus sign, so it is dropped here.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole field must be consumed: "5px" stops at "p" and fails.
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

// The same side of each edge, either winding.
bool inTriangle(Point p, const PolygonVertex& a, const PolygonVertex& b, const PolygonVertex& c) {
    auto cross = [&](const PolygonVertex& s, const PolygonVertex& t) {
        return (t.x - s.x) * (p.y - s.y) - (t.y - s.y) * (p.x - s.x);
    };
    // For (0,0), (10,0), (0,10) the point (2,2) gives 20, 60, 20 and is inside; (8,8) gives 80,
    // -60, 80 and is outside.
    double d1 = cross(a, b), d2 = cross(b, c), d3 = cross(c, a);
    bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    // A zero counts for neither side, so a point on an edge is inside.
    return !(negative && positive);
}

}  // namespace

std::vector<PolygonVertex> PolygonObject::parse(const std::string& text) const {
    std::vector<PolygonVertex> out;
    int index = 0;
    for (std::string_view part : split(text, ';')) {
        if (trimmed(part).empty()) continue;
        // Counts from 1 and passes over empty parts, so the error names the vertex as an author
        // would count it.
        ++index;
        std::vector<std::string_view> fields = split(part, ',');
        PolygonVertex v;
        bool ok = fields.size() == 4 || fields.size() == 5;
        ok = ok && readNumber(fields[0], v.x) && readNumber(fields[1], v.y) &&
             readNumber(fields[2], v.u) && readNumber(fields[3], v.v);
        if (ok && fields.size() == 5) {
            std::optional<Color> color = parseColorImage("0x" + std::string(trimmed(fields[4])));
            ok = color.has_value();
            if (ok) v.color = *color;
        }
        if (!ok)
            throw ScriptError("polygon '" + name() + "': vertex " + std::to_string(index) + " \"" +
                              std::string(part) + "\" is not x,y,u,v with an optional hex colour");
        out.push_back(v);
    }
    return out;
}

bool PolygonObject::containsLocal(Point local) const {
    // Adding to i keeps the unsigned size from wrapping below zero on short lists. With 7 vertices
    // i takes 0 and 3, and the seventh is ignored.
    for (std::size_t i = 0; i + 2 < vertices_.size(); i += 3)
        if (inTriangle(local, vertices_[i], vertices_[i + 1], vertices_[i + 2])) return true;
    return false;
}

std::vector<std::string> PolygonObject::propertyNames() const {
    std::vector<std::string> names = Object::propertyNames();
    names.emplace_back("vertices");
    return names;
}

bool PolygonObject::getOwn(std::string_view name, Value& out) const {
    if (name != "vertices") return false;
    out = text_;
    return true;
}

bool PolygonObject::setOwn(std::string_view name, const Value& value) {
    if (name != "vertices") return false;
    std::string text = value.isNil() ? std::string() : value.toString();
    // parse() may throw, so it runs before either member changes; text and vertices thus stay in
    // step.
    vertices_ = parse(text);
    text_ = std::move(text);
    return true;
}

}  // namespace platform
