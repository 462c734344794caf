#pragma once
// The tree of all objects: the top object, the interface root ("ui" namespace, sized to the
// window), the scene viewport inside it and the scene root (namespace: the current
// chapter) that scenes draw into. Creates objects by kind, keeps the full-name index and
// the reset rules of scene objects.
//
//   top
//   └── root            "ui" namespace; the interface; carries the window size before set-up
//       ├── viewport    z-order -1, behind the interface: the scene view's place and scale
//       │   └── scene_root   namespace = current chapter; everything a scene builds
//       └── ...         interface objects
//
// Reset of a scene: the scene root's subtree is cleared except scene layers (objects
// marked with setSceneLayer, which stay with their place in the tree while their other
// content goes) and retained objects (names ending in "__retain", kept with their whole
// subtree). A retained object whose parent goes waits until the entry point creates an
// object of its full name again; that creation hands back the waiting object, moved
// under the new parent and unchanged. Retained objects nobody asked for by the end of the
// rebuild are destroyed (those kept in place too). A waiting object is out of the tree: not
// found by name, but counted.
//
// Time: advance() ticks every object that joined the tickers (animators, objects with
// tweens, preload containers), in the order they joined; one that joins during a tick is
// first ticked at the next advance. Objects out of the tree (waiting retained ones) are
// passed over. An error of one ticker does not stop the others: the errors are raised
// together as one ScriptError once all have run.
//
// Animator functions: the value functions of custom animators, by name. An animator looks
// its function up once, when it is made; registering a name again serves animators made
// from then on.
//
// Scene-switch destructors: objects registered with addSceneSwitchDestructor destroy
// their parent at the next scene change (clearScene), before the scene's objects go.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/name_index.h"
#include "platform/object.h"

namespace platform {

class Images;
class Log;

// A custom animator's value: called with the animator's full name and its running time.
using AnimatorFunction = std::function<double(const std::string& full_name, double time)>;

class ObjectTree {
public:
    using Factory = std::function<std::shared_ptr<Object>(ObjectTree&, const std::string& kind)>;

    ObjectTree();
    ~ObjectTree();
    ObjectTree(const ObjectTree&) = delete;
    ObjectTree& operator=(const ObjectTree&) = delete;

    Object& top() { return *top_; }
    Object& root() { return *root_; }
    Object& viewport() { return *viewport_; }
    Object& sceneRoot() { return *scene_root_; }

    // Kinds with behaviour of their own register a factory; other kinds are plain objects.
    void registerKind(const std::string& kind, Factory factory);
    // Whether a kind was registered (object_kinds.h registers the plain ones too).
    bool hasKind(std::string_view kind) const;
    // Creates an object of a kind under a parent; `properties` may hold "name" (an empty or
    // missing name gets a generated one) and any other properties. A retained name that
    // already exists (in place or waiting after a reset) gives the existing object.
    Object& create(std::string_view kind, Object& parent, const Table& properties = {});
    // Whether the last create() handed back an existing retained object (which goes on
    // unchanged: its builder must not add its children again).
    bool lastCreateReused() const { return last_create_reused_; }

    // By full name ("ui.btn_journal", "chapter1.lamp"); null when there is none. When two
    // objects share a full name the one created (or attached) last is found.
    Object* find(std::string_view full_name) const;
    ObjectRef findRef(std::string_view full_name) const;
    // Every live object, the tree's own four included.
    std::size_t objectCount() const { return object_count_; }

    // Scene layers survive a reset of the scene; their non-retained content does not.
    void setSceneLayer(Object& object, bool layer);
    bool isSceneLayer(const Object& object) const;
    // A scene change: everything under the scene root goes, retained objects too.
    void clearScene();
    // A reset: see the rules at the top; ends with finishSceneReset once the rebuild ran.
    void beginSceneReset();
    void finishSceneReset();

    // --- Time ---
    // One frame: ticks every ticker once (see the top). Objects inside a paused pausable
    // object stay still; `program_paused` is the platform's pause.
    void advance(double dt, bool program_paused);
    std::size_t tickerCount() const { return tickers_.size() - dead_tickers_; }
    // How many advances began: work started during one waits for the next.
    std::uint64_t advanceCount() const { return advance_count_; }

    // --- Services the objects reach ---
    void registerAnimatorFunction(const std::string& name, AnimatorFunction function);
    // Null when no function has that name.
    std::shared_ptr<const AnimatorFunction> animatorFunction(const std::string& name) const;
    // The image metadata (sizes of image objects); null until the platform sets it.
    void setImages(const Images* images) { images_ = images; }
    const Images* images() const { return images_; }
    // Where the readers of objects (layouts) report what they pass over; null: nowhere.
    void setLog(Log* log) { log_ = log; }
    Log* log() const { return log_; }
    // The object destroys its parent at the next scene change (see the top).
    void addSceneSwitchDestructor(Object& destructor);
    // The object that takes typed text (an edit box); empty for none. A change raises
    // "FocusLost" on the old one and then "FocusGained" on the new one.
    Object* focus() const { return focus_.get(); }
    void setFocus(Object* object);

private:
    friend class Object;
    std::uint64_t nextSerial() { return ++serial_; }
    std::uint64_t nextIndexOrder() { return ++index_order_; }
    std::string generatedName();
    void indexAdd(Object& object, std::string full_name, bool keep_order = false);
    void indexRemove(Object& object);
    void countObject(int delta) { object_count_ += delta; }
    // top, root, viewport and scene root: never destroyed nor moved.
    bool isStructural(const Object& object) const;
    // A retained object of that full name, in place or waiting, claimed for re-creation.
    std::shared_ptr<Object> claimRetained(const std::string& full_name);
    void resetChild(Object& child);
    void saveRetained(Object& going);
    void addTicker(Object& object);
    void removeTicker(Object& object);
    void compactTickers();
    void runSceneSwitchDestructors();

    std::unordered_map<std::string, Factory> factories_;
    NameIndex index_;
    std::unordered_map<std::string, std::shared_ptr<Object>> waiting_retained_;
    std::vector<ObjectRef> unclaimed_retained_;  // kept in place by the reset under way
    std::unordered_map<const Object*, bool> scene_layers_;
    std::uint64_t serial_ = 0;
    std::uint64_t index_order_ = 0;
    bool last_create_reused_ = false;
    std::uint64_t generated_names_ = 0;
    std::size_t object_count_ = 0;
    // Objects alive with retained names: with none, a reset has nothing to save first.
    std::size_t retained_count_ = 0;
    std::vector<Object*> tickers_;  // in joining order; null where one left
    std::size_t dead_tickers_ = 0;
    std::uint64_t advance_count_ = 0;
    int holders_ = 0;  // pausable objects alive
    std::unordered_map<std::string, std::shared_ptr<const AnimatorFunction>> animator_functions_;
    const Images* images_ = nullptr;
    Log* log_ = nullptr;
    std::vector<ObjectRef> scene_switch_destructors_;
    ObjectRef focus_;
    std::shared_ptr<Object> top_;
    Object* root_ = nullptr;
    Object* viewport_ = nullptr;
    Object* scene_root_ = nullptr;
};

}  // namespace platform
