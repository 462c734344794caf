#pragma once
// "PolygonObject": triangles drawn with the object's image, given as a vertex list in
// `vertices`: vertices joined by ";", each "x,y,u,v" (position in the object's space and
// texture point, in the image's units) with an optional fifth field, the vertex colour as
// six or eight hex digits ("FFFFFF" or "FFFFFF80"; white when absent). Every three
// vertices make a triangle; one or two left over draw nothing. Empty parts (a trailing
// ";") are skipped. Texture points outside the image sample its edge (clamped).
//
// Reading `vertices` gives the list back as given. The object takes the pointer where a
// triangle lies (not over its whole box). A list that does not read raises ScriptError
// naming the object and the vertex, and keeps the old list.

#include <string>
#include <vector>

#include "platform/images.h"
#include "platform/object.h"

namespace platform {

struct PolygonVertex {
    double x = 0, y = 0, u = 0, v = 0;
    Color color{255, 255, 255, 255};
};

class PolygonObject : public Object {
public:
    using Object::Object;

    const std::vector<PolygonVertex>& vertices() const { return vertices_; }
    bool containsLocal(Point local) const override;
    std::vector<std::string> propertyNames() const override;

protected:
    bool getOwn(std::string_view name, Value& out) const override;
    bool setOwn(std::string_view name, const Value& value) override;

private:
    std::vector<PolygonVertex> parse(const std::string& text) const;

    std::string text_;
    std::vector<PolygonVertex> vertices_;
};

}  // namespace platform
