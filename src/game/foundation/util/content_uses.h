#pragma once
// What scenes use of the chapter's content, reported as they build: the colours they bind,
// the layout objects they look up, the items their actions take or give and the
// variables they read or write. Nothing listens in the game; the content checks over a
// chapter's data listen while they build each scene of the chapter.
//
// Decisions:
// - One listener at a time, held by the running game: a new one replaces the last, and an
//   empty one stops the reports. A report without a listener costs a test of an empty
//   function.

#include <functional>
#include <string>
#include <string_view>

namespace content_uses {

enum class Kind {
    color,       // bound in `layout` ("Street", "Attic/zoomScenes/desk")
    object,      // looked up in `layout`
    item_taken,  // used on a spot, put into a combiner or removed by a step
    item_given,  // given by an action
    variable,    // read or written
    zoom,        // a zoom scene's opener made, by the zoom's picture name
};

struct Use {
    Kind kind;
    std::string layout;  // for colours and objects; "" for the others
    std::string name;    // the colour's six hex digits, the object's, item's or variable's name
};

using Listener = std::function<void(const Use&)>;
void setListener(Listener listener);
void report(Kind kind, std::string_view layout, std::string_view name);

// Listens for as long as it lives.
class Listening {
public:
    explicit Listening(Listener listener) { setListener(std::move(listener)); }
    ~Listening() { setListener({}); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
};

}  // namespace content_uses
