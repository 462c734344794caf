/*
 * Plays a parsed list of commands against a live platform and reports on each. For each command,
 * run takes a snapshot, lets execute act, then prints the command with what it changed and why it
 * failed, if it did. Actions become pointer, key and platform calls, and most then run one frame
 * so the game can react before the changes are told; checks read state and return "" for a pass or
 * a sentence for a failure. Simulated time passes only through advance. Script coordinates are in
 * the interface root and are converted to the top space before they reach the pointer.
 */
#include "app/script_runner.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "game/core/game.h"
#include "game/frontend/message_box.h"
#include "game/frontend/msgbox_util.h"
#include "game/runtime/cursor.h"
#include "game/runtime/cut_scene.h"
#include "game/runtime/dialogue_pane.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/say.h"
#include "game/runtime/tooltips.h"
#include "game/runtime/zoom_scene.h"
#include "platform/action_map.h"
#include "platform/edit_box.h"
#include "platform/error.h"
#include "platform/object.h"
#include "platform/platform.h"

namespace app {

namespace {

// Where a player clicks an object: its middle, on the screen.
platform::Point centreOnTop(const platform::Object& object) {
    // Half the object's own width and height is a point in its local space; toTop brings it to the
    // space the pointer works in. Nothing here tests what lies over that point, unlike
    // reachablePoint.
    return object.toTop({object.w() / 2, object.h() / 2});
}

// The action maps of a subtree that hold a colour, back to front.
void collectMapsWithColor(platform::Object& object, const std::string& color,
                          std::vector<platform::Object*>& found) {
    // A hidden object ends the walk for its whole subtree, so a map under a hidden parent is not
    // found even if its own flag says visible.
    if (!object.visible()) return;
    if (object.kind() == "ActionMap") {
        // Compare whole entries of the comma-joined list.
        std::string colors = std::string(",").append(object.text("colors")).append(",");
        // Commas at both ends let the first and last entries match like the middle ones:
        // "FF0000,00FF00" becomes ",FF0000,00FF00,", in which ",00FF00," is found.
        std::string entry = std::string(",").append(color).append(",");
        if (colors.find(entry) != std::string::npos) found.push_back(&object);
    }
    // A parent is added before its children and the children follow in draw order, so the last map
    // found is the topmost. clickColor relies on this when it walks the list backwards.
    for (platform::Object* child : object.childrenInDrawOrder())
        collectMapsWithColor(*child, color, found);
}

// Points of a region's box to try a click at, the centre first and then outwards, about
// kProbeSteps to a side.
constexpr int kProbeSteps = 24;
// The grid samples the middles of square cells. A box of 240 by 48 gives a step of 10: x at 5, 15
// to 235 and y at 5, 15 to 45 from its corner, so 24 by 5 points plus the centre. A box with no
// width or height yields the centre alone.
std::vector<platform::Point> probePoints(const platform::Rect& box) {
    const platform::Point centre{box.x + box.w / 2, box.y + box.h / 2};
    std::vector<platform::Point> points{centre};
    // The longer side sets the step for both directions, which caps the number of hit tests for a
    // large region. The floor of 1 keeps a small one from being probed finer than a unit.
    const double step = std::max(1.0, std::max(box.w, box.h) / kProbeSteps);
    for (double y = box.y + step / 2; y < box.y + box.h; y += step)
        for (double x = box.x + step / 2; x < box.x + box.w; x += step) points.push_back({x, y});
    auto away = [centre](platform::Point p) { return std::hypot(p.x - centre.x, p.y - centre.y); };
    // The sort starts after the first element so the centre keeps its place. Being stable, it
    // leaves points at equal distance in row order, so the same layout gives the same click point
    // on every run.
    std::stable_sort(points.begin() + 1, points.end(),
                     [&](platform::Point a, platform::Point b) { return away(a) < away(b); });
    return points;
}

// Where a click at a point of a colour's region would land instead, the first such point.
struct Covered {
    // Also serves as the "already recorded" flag: once it is set, later blocked points are
    // ignored.
    std::string by;  // the full name of what takes the click there, "" before any
    platform::Point at;
};

// A point of the top space where a click reaches the colour on the map's regions of it: an
// action map there takes the click and shows the colour under it (the map itself, or one
// above it of the same colour, such as an item's detector over the whole scene).
std::optional<platform::Point> reachablePoint(platform::Object& top, platform::ActionMap& map,
                                              const std::string& color, Covered& covered) {
    // One colour may have several regions; they are tried in the map's order, and the first point
    // that passes every test wins.
    for (const platform::ActionRegion& region : map.regions()) {
        if (region.color != color) continue;
        for (const platform::Point local : probePoints(region.box)) {
            // A box's points can fall outside the region's real shape, or where the map shows
            // another colour. These are passed over without being recorded as covered, since the
            // colour is not there to be clicked.
            if (!region.contains(local) || map.colorAt(local) != color) continue;
            const platform::Point at = map.toTop(local);
            const platform::Object* hit = top.hitTestAt(at);
            const auto* taker = dynamic_cast<const platform::ActionMap*>(hit);
            // Compares the colour under the click and not the map's identity, so a different map
            // on top is accepted when it shows the same colour at that point. The point is
            // converted into the taker's own space, which may differ from that of the map being
            // probed.
            if (taker && taker->colorAt(taker->fromTop(at)) == color) return at;
            // The caller hands the same record to map after map, so the failure names the first
            // blocked point of the topmost map that had one.
            if (covered.by.empty()) covered = {hit ? hit->fullName() : "nothing", at};
        }
    }
    return std::nullopt;
}

// Quotes tell a text from a number in the output: the text 5 prints as "5" and the number 5
// without quotes.
std::string valueText(const platform::Value& value) {
    if (!value.isText()) return value.toString();
    std::string quoted = "\"";
    quoted.append(value.asText()).push_back('"');
    return quoted;
}

}  // namespace

// Puts a recorder in front of the game's scene-change handler. The lambda holds this, so the
// runner must stay alive and at the same address for as long as the platform may call it.
ScriptRunner::ScriptRunner(platform::Platform& platform, std::ostream& out)
    : platform_(platform), out_(out) {
    auto& changed = platform_.entryPoints().onSceneChanged;
    // A copy is needed: changed is a reference to the slot that is overwritten next, so calling
    // through it from the lambda would call the lambda itself without end.
    auto game_changed = changed;
    changed = [this, game_changed](const std::string& new_scene, const std::string& prev_scene) {
        scene_changes_.push_back(new_scene);
        if (game_changed) game_changed(new_scene, prev_scene);
    };
}

// Returns the number of failed commands, 0 when all passed. A failure does not stop the script;
// the later commands still run from whatever state it left.
int ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    int failures = 0;
    for (const ScriptCommand& command : commands) {
        Snapshot before = snapshot();
        // Scene changes arrive through the handler while the command runs, so the list must be
        // emptied first or the previous command's scenes would be told again.
        scene_changes_.clear();
        std::string failure;
        try {
            failure = execute(command);
        } catch (const platform::ScriptError& e) {
            // A script error counts as this command's failure and the run goes on. An exception of
            // an unrelated type is not caught and ends the run.
            failure = e.what();
        }
        if (!command.file.empty()) out_ << command.file << ':';
        out_ << command.line << ": " << command.format();
        // Changes are told for a failed command too, since it may have acted or let time pass
        // before failing.
        std::string changes = describeChanges(before);
        if (!changes.empty()) out_ << " -> " << changes;
        if (!failure.empty()) {
            out_ << "  FAIL: " << failure;
            ++failures;
        }
        out_ << '\n';
    }
    return failures;
}

void ScriptRunner::advance(double seconds) {
    // Time is played in whole frames, rounded to the nearest: 2.4 frames' worth plays 2, and 0.3
    // plays none. Each frame is a separate step of fixed length, so a long wait goes through the
    // same steps as many short ones.
    long frames = std::lround(seconds / kFrameSeconds);
    for (long i = 0; i < frames; ++i) {
        if (before_step_) before_step_();
        platform_.step(kFrameSeconds);
    }
}

// Returns "" on success, else the text printed after FAIL. `set` and most checks run no frame, so
// several checks in a row look at the same moment.
std::string ScriptRunner::execute(const ScriptCommand& command) {
    platform::Platform& p = platform_;
    switch (command.kind) {
        case Verb::Wait:
            advance(command.number(0));
            return "";
        case Verb::Settle:
            // A bare `settle` waits up to 30 simulated seconds.
            return settle(command.has(0) ? command.number(0) : 30);
        case Verb::ClickColor:
            return clickColor(command.text(0));
        case Verb::ClickObject:
            return clickObject(command.text(0));
        case Verb::ClickAt:
            clickAtTop(p.tree.root().toTop({command.number(0), command.number(1)}));
            return "";
        case Verb::Move:
            moveToTop(p.tree.root().toTop({command.number(0), command.number(1)}));
            return "";
        case Verb::Drag:
            return drag(command);
        case Verb::Press: {
            // The press outlasts this command: the pointer stays down through later moves and
            // waits until a release.
            const platform::Point top = p.tree.root().toTop({command.number(0), command.number(1)});
            p.pointer.move(top.x, top.y);
            p.pointer.press(top.x, top.y);
            advance(kFrameSeconds);
            return "";
        }
        case Verb::Release: {
            if (!p.pointer.isPressed()) return "the pointer is not pressed";
            // A bare release uses the pointer's own position, which is already in top space and
            // must not go through toTop again.
            const platform::Point at =
                command.has(0) ? p.tree.root().toTop({command.number(0), command.number(1)})
                               : p.pointer.position();
            p.pointer.move(at.x, at.y);
            p.pointer.release(at.x, at.y);
            advance(kFrameSeconds);
            return "";
        }
        case Verb::Select:
            if (command.has(0))
                p.inventory.select(command.text(0));
            else
                p.inventory.selectNone();
            advance(kFrameSeconds);
            return "";
        case Verb::Key:
            // Key down and key up both come before the frame, so a script cannot hold a key over
            // several frames.
            p.keyDown(static_cast<int>(command.number(0)));
            p.keyUp(static_cast<int>(command.number(0)));
            advance(kFrameSeconds);
            return "";
        case Verb::Type:
            return typeText(command.text(0));
        case Verb::Goto:
            // Only one frame runs here; waiting for the change of scene to finish is left to a
            // `settle`.
            p.scenes.switchTo(command.text(0), "none", 0);
            advance(kFrameSeconds);
            return "";
        case Verb::Set:
            // Takes the typed value and not the written argument, so a quoted "5" is stored as a
            // text and a bare 5 as a number.
            p.variables.set(command.text(0), command.values.at(1));
            return "";
        case Verb::ExpectScene:
            if (p.scenes.currentName() == command.text(0)) return "";
            return "the scene is \"" + p.scenes.currentName() + "\"";
        case Verb::ExpectVar:
            return expectVar(command);
        case Verb::ExpectItem:
        case Verb::ExpectNoItem:
            return expectItem(command);
        case Verb::ExpectSays:
            return expectSays(command.text(0));
        case Verb::Next:
            return clickDialogueNext();
        case Verb::Talk:
            return talkToEnd();
        case Verb::Skip:
            return skipCutScene();
        case Verb::ExpectDialogue: {
            std::string running = dlg::isActive() ? dlg::activeId() : "none";
            if (running == command.text(0)) return "";
            return running == "none" ? "no dialogue runs" : "the dialogue is \"" + running + "\"";
        }
        case Verb::ExpectZoom:
            return expectZoom(command.text(0));
        case Verb::ExpectBox: {
            // The type is compared with its quotes on, so the standard box, whose type is empty,
            // becomes a pair of quotes and stays distinct from the bare word none.
            const std::string box =
                ui::isMessageBoxActive() ? "\"" + ui::activeMessageBoxType() + "\"" : "none";
            const std::string expected =
                command.text(0) == "none" ? "none" : "\"" + command.text(0) + "\"";
            return box == expected ? "" : box == "none" ? "no box is up" : "the box is " + box;
        }
        case Verb::ExpectPaused: {
            const bool paused = p.scenes.isPaused();
            if (paused == (command.number(0) == 1)) return "";
            return paused ? "the platform is paused" : "the platform is not paused";
        }
        case Verb::ExpectObject:
            return expectObject(command);
        case Verb::ExpectText: {
            platform::Object* object = findObject(command.text(0));
            if (!object) return "no object named " + command.text(0);
            // What the label shows: its text, else its key's text.
            std::string text = object->text("text");
            if (text.empty() && !object->text("text_key").empty())
                text = p.texts.get(object->text("text_key"), p.scenes.currentChapter());
            return text == command.text(1) ? "" : "its text is \"" + text + "\"";
        }
        case Verb::ExpectTooltip:
            return expectTooltip(command.text(0));
        case Verb::ExpectAt: {
            platform::Object* object = findObject(command.text(0));
            if (!object) return "no object named " + command.text(0);
            const platform::Point at = object->transformPoint({0, 0}, p.tree.root());
            // The tolerance holds for each axis on its own and includes the limit: for 100 50, an
            // origin at 101 49 passes and one at 101.5 50 fails.
            if (std::abs(at.x - command.number(1)) <= 1 && std::abs(at.y - command.number(2)) <= 1)
                return "";
            std::ostringstream where;
            where << "it is at " << at.x << " " << at.y;
            return where.str();
        }
        case Verb::ExpectHint:
            return expectHint(command);
        case Verb::Play:
            // loadScript puts the file's commands in its place.
            return "play runs only in a script read from a file (the script was given as text)";
        case Verb::ExpectCursor: {
            const std::string key = cursor::getCursorKey();
            return key == command.text(0) ? "" : "the cursor is \"" + key + "\"";
        }
    }
    // Every verb has a case that returns, so this is reached only by a value outside the enum.
    // Without a default label, a compiler can still warn when a new verb has no case.
    return "unknown command";
}

// Returns null when nothing bears the name, or when a box/ name is used with no box up; callers
// turn that into a failure or, in expectObject, the state none. Box names are resolved anew at
// each call, since another box may be up by then.
platform::Object* ScriptRunner::findObject(const std::string& name) const {
    constexpr std::string_view kBox = "box/";
    if (!name.starts_with(kBox)) return platform_.tree.find(name);
    // The box's objects are named by its instance, which counts every box of the run.
    const platform::ObjectRef container = platform_.boxes.activeContainer();
    const int instance = container ? ui::msgboxUtil::boxInstanceOf(*container) : 0;
    if (!instance) return nullptr;
    // For "box/ok" the part after the slash is put behind the container's namespace, a dot and the
    // prefix of this box instance.
    return platform_.tree.find(container->treeNamespace() + "." +
                               ui::msgboxUtil::boxNamePrefix(instance) + name.substr(kBox.size()));
}

std::string ScriptRunner::expectObject(const ScriptCommand& command) const {
    platform::Object* object = findObject(command.text(0));
    std::string state = "none";
    if (object) {
        const bool shown = object->derivedVisible() && object->derivedAlpha() > 0;
        // Hidden is decided before disabled, so a disabled object that cannot be seen counts as
        // hidden. An alpha of 0 hides as well, while a half-faded object already counts as shown.
        state = !shown ? "hidden" : object->enabled() ? "shown" : "disabled";
    }
    return state == command.text(1) ? "" : "the object is " + state;
}

std::string ScriptRunner::expectTooltip(const std::string& key) const {
    std::string shown = "none";
    // With several tooltips up, the last one registered is compared. One without a text key is
    // known by its literal text.
    for (const tooltips::Tooltip& t : tooltips::state().registeredTooltips)
        if (t.target && t.tooltipContainer && t.tooltipContainer->alpha() > 0)
            shown = t.params.text_key.empty() ? t.params.text : t.params.text_key;
    return shown == key ? "" : shown == "none" ? "no tooltip shows" : "the tooltip is " + shown;
}

std::string ScriptRunner::settle(double max_seconds) {
    platform::Platform& p = platform_;
    auto settled = [&p] {
        return !p.scenes.inTransition() && !p.scenes.isLocked() && !p.scenes.resetPending();
    };
    // The state is tested before each frame, so a scene already at rest costs no time and the wait
    // ends on the first frame that settles.
    for (double t = 0; t < max_seconds && !settled(); t += kFrameSeconds) advance(kFrameSeconds);
    // Asked again because the last frame allowed may have been the one that settled the scene.
    if (settled()) return "";
    return "not settled after " + platform::Value(max_seconds).toString() + " s" +
           (p.scenes.isLocked() ? " (the scene is locked)" : " (a transition is running)");
}

// Fails in three distinct ways: no visible map lists the colour, no probed point shows it, or it
// shows but something else takes each click tried.
std::string ScriptRunner::clickColor(const std::string& color) {
    std::vector<platform::Object*> maps;
    collectMapsWithColor(platform_.tree.sceneRoot(), color, maps);
    if (maps.empty()) return "no action map of the scene has the colour " + color;
    // The topmost map first, as the player sees them; the centre of a region first.
    Covered covered;
    for (auto it = maps.rbegin(); it != maps.rend(); ++it) {
        auto* map = dynamic_cast<platform::ActionMap*>(*it);
        if (!map) continue;
        if (std::optional<platform::Point> at =
                reachablePoint(platform_.tree.top(), *map, color, covered)) {
            clickAtTop(*at);
            return "";
        }
    }
    if (covered.by.empty()) return "the colour " + color + " shows nowhere on its action maps";
    // Given in interface root coordinates, so the numbers can be used as they are in a `click-at`
    // line.
    const platform::Point at = platform_.tree.root().fromTop(covered.at);
    std::ostringstream where;
    where << "no point of the colour " << color << " takes a click: it lies under " << covered.by
          << " (at " << at.x << " " << at.y << " of the interface root)";
    return where.str();
}

// Visibility and the enabled state are not looked at; the click goes to the object's middle either
// way. A script that depends on them needs an `expect object` first.
std::string ScriptRunner::clickObject(const std::string& full_name) {
    platform::Object* object = findObject(full_name);
    if (!object) return "no object named " + full_name;
    clickAtTop(centreOnTop(*object));
    return "";
}

// A single press of Next that does not wait: a line whose button is not yet enabled fails at once.
// talkToEnd does the waiting before it calls this.
std::string ScriptRunner::clickDialogueNext() {
    if (!dlg::isActive()) return "no dialogue runs";
    platform::ObjectRef next = ui::dialogueUI::obj("button_next", true);
    if (!next) return "the dialogue pane has no Next button";
    if (!next->enabled()) return "the Next button is disabled";
    clickAtTop(centreOnTop(*next));
    return "";
}

std::string ScriptRunner::talkToEnd() {
    if (!dlg::isActive()) return "no dialogue runs";
    // Two limits keep this from running for ever: kMaxLineSeconds on the wait for one line's
    // button and kMaxTalkLines on the number of clicks.
    for (int line = 0; line < kMaxTalkLines; ++line) {
        // A line's Next comes up once its text has shown; a line may also end by itself.
        for (double t = 0; t < kMaxLineSeconds && dlg::isActive(); t += kFrameSeconds) {
            platform::ObjectRef next = ui::dialogueUI::obj("button_next", true);
            if (next && next->enabled()) break;
            advance(kFrameSeconds);
        }
        if (!dlg::isActive()) return "";
        // If the wait ran out with the button still missing or disabled, this call fails with the
        // matching reason and ends the talk.
        if (std::string failed = clickDialogueNext(); !failed.empty()) return failed;
        // A further frame after the one clickAtTop has run, before the dialogue's state is read
        // again.
        advance(kFrameSeconds);
        if (!dlg::isActive()) return "";
    }
    return "the dialogue \"" + dlg::activeId() + "\" still runs after " +
           std::to_string(kMaxTalkLines) + " lines";
}

std::string ScriptRunner::skipCutScene() {
    if (!cut_scene::isActive()) return "no cut scene runs";
    // The button is looked up by name at each use and no pointer is kept over a frame, since a
    // frame may remove it when the cut scene ends.
    auto button = [this] { return platform_.tree.find("ui.cut_scene_skip_btn"); };
    // 255 is full opacity. A button still fading in is treated as not up yet.
    if (!button() || button()->alpha() < 255) {
        // A player first clicks the picture to bring the button up.
        platform::Object* background = cut_scene::state().background.get();
        if (!background) return "the cut scene has no background";
        clickAtTop(centreOnTop(*background));
        // Gives the button up to 2 simulated seconds to fade in, and stops early if it is missing
        // or the cut scene ends.
        for (double t = 0; t < 2 && cut_scene::isActive() && button() && button()->alpha() < 255;
             t += kFrameSeconds)
            advance(kFrameSeconds);
        // A cut scene that ended by itself during the wait counts as skipped.
        if (!cut_scene::isActive()) return "";
        if (!button() || button()->alpha() < 255) return "the skip button did not show";
    }
    platform::Object* b = button();
    clickAtTop(centreOnTop(*b));
    return "";
}

std::string ScriptRunner::typeText(const std::string& text) {
    // The cast also gives null when nothing has the focus, so both cases fail here before any text
    // is sent.
    if (!dynamic_cast<platform::EditBox*>(platform_.tree.focus()))
        return "no edit box has the focus";
    platform_.typeText(text);
    advance(kFrameSeconds);
    return "";
}

// Moves the pointer to the point before clicking, then runs one frame; the callers need not run
// one for the click to be handled.
void ScriptRunner::clickAtTop(platform::Point top) {
    platform_.pointer.move(top.x, top.y);
    platform_.pointer.clickAt(top.x, top.y);
    advance(kFrameSeconds);
}

void ScriptRunner::moveToTop(platform::Point top) {
    platform_.pointer.move(top.x, top.y);
    advance(kFrameSeconds);
}

std::string ScriptRunner::drag(const ScriptCommand& command) {
    platform::Object* object = findObject(command.text(0));
    if (!object) return "no object named " + command.text(0);
    // Both ends are fixed before the press, so an object that follows the pointer does not bend
    // the path.
    const platform::Point from = centreOnTop(*object);
    const platform::Point to = platform_.tree.root().toTop({command.number(1), command.number(2)});
    platform_.pointer.move(from.x, from.y);
    platform_.pointer.press(from.x, from.y);
    advance(kFrameSeconds);
    for (int i = 1; i <= kDragFrames; ++i) {
        // Without the cast the integer division would give 0 until the last frame. From x 100 to
        // 200, a quarter of the frames in, t is 0.25 and x is 125; the last frame has t at 1 and
        // lands on the target before the release.
        const double t = static_cast<double>(i) / kDragFrames;
        moveToTop({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    platform_.pointer.release(to.x, to.y);
    advance(kFrameSeconds);
    return "";
}

std::string ScriptRunner::expectZoom(const std::string& name) const {
    // A zoom that is named active but whose container went is not open.
    const std::string open = zoom_scene::isZoomActive() ? zoom_scene::activeZoomScene() : "none";
    return open == name ? "" : "the open zoom is " + open;
}

std::string ScriptRunner::expectVar(const ScriptCommand& command) const {
    // text returns a temporary string; binding it to a const reference keeps it alive to the end
    // of the method.
    const std::string& name = command.text(0);
    if (!platform_.variables.isDeclared(name)) return "no variable " + name;
    platform::Value actual = platform_.variables.get(name);
    const platform::Value& expected = command.values.at(1);
    // An expected number matches only a number, and exactly: 5 does not match the text "5". An
    // expected text is compared with the variable's printed form.
    bool same = expected.isNumber() ? actual.isNumber() && actual.asNumber() == expected.asNumber()
                                    : actual.toString() == expected.toString();
    return same ? "" : name + " is " + valueText(actual);
}

// Reads the key the comment bar holds now, not the list of comments said, so a comment whose bar
// has gone no longer matches. The word none stands for an empty key.
std::string ScriptRunner::expectSays(const std::string& key) const {
    std::string shown = ui::barKey();
    if (shown == (key == "none" ? "" : key)) return "";
    return shown.empty() ? "the comment bar is not up" : "the comment bar shows \"" + shown + "\"";
}

std::string ScriptRunner::expectItem(const ScriptCommand& command) const {
    const std::string& item = command.text(0);
    int count = platform_.inventory.count(item);
    if (command.kind == Verb::ExpectNoItem)
        return count == 0 ? "" : item + " is held (" + std::to_string(count) + ")";
    // With a count the number held must be equal to it, so a count of 0 passes when the item is
    // absent. Without one, any number above 0 will do.
    if (command.has(1)) {
        int expected = static_cast<int>(command.number(1));
        return count == expected ? "" : item + " is held " + std::to_string(count) + " times";
    }
    return count > 0 ? "" : item + " is not held";
}

ScriptRunner::Snapshot ScriptRunner::snapshot() const {
    Snapshot s;
    for (const std::string& item : platform_.inventory.items())
        s.items[item] = platform_.inventory.count(item);
    s.variables = platform_.variables.savedValues();
    // Only the length is kept: describeChanges tells the entries from this index on, which relies
    // on the list growing at its end.
    s.said = ui::sayState().said.size();
    return s;
}

// Tells what differs from the earlier snapshot in a fixed order: scenes, comments, items,
// variables, as in "scene hall, +key, door=1". Returns "" when nothing changed.
std::string ScriptRunner::describeChanges(const Snapshot& before) const {
    std::vector<std::string> parts;
    for (const std::string& scene : scene_changes_) parts.push_back("scene " + scene);
    const std::vector<std::string>& said = ui::sayState().said;
    for (std::size_t i = before.said; i < said.size(); ++i) parts.push_back("says " + said[i]);
    Snapshot after = snapshot();
    // A count going from 3 to 1 gives "-coin x2" and one from 0 to 1 gives "+coin"; the number is
    // left out for a single item.
    auto itemDelta = [&parts](const std::string& item, int delta) {
        if (delta == 0) return;
        std::string sign = delta > 0 ? "+" : "-";
        int n = std::abs(delta);
        parts.push_back(sign + item + (n > 1 ? " x" + std::to_string(n) : ""));
    };
    for (const auto& [item, count] : after.items) {
        auto it = before.items.find(item);
        itemDelta(item, count - (it == before.items.end() ? 0 : it->second));
    }
    // Items that are gone altogether do not appear in the later snapshot, so the loop above misses
    // them; their whole former count is told as lost.
    for (const auto& [item, count] : before.items)
        if (!after.items.count(item)) itemDelta(item, -count);
    for (const auto& [name, value] : after.variables) {
        if (name == "items" || name == "prev_scene") continue;  // told above, or the platform's
        auto it = before.variables.find(name);
        // A variable is told when it is new or its value differs; one set to the value it already
        // had leaves no trace in the output.
        if (it == before.variables.end() || !(it->second == value))
            parts.push_back(name + "=" + valueText(value));
    }
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

}  // namespace app
