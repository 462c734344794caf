// The diary's two page templates: a title and a body text on the left page, and on the
// right a picture, or a letter that a click lifts to the middle of the screen.
#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/animator_control.h"
#include "game/foundation/objects/centring.h"
#include "game/foundation/objects/derived_images.h"
#include "game/foundation/util/device.h"
#include "game/frontend/msgbox_util.h"
#include "game/gameplay/journal.h"
#include "platform/animator.h"
#include "platform/object.h"

namespace ui::journal::diary {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

// Fills a diary spread by attaching a layout file, moving its two pages into the book's
// containers, fitting the texts to them and destroying the emptied layout container. renderEntry
// picks the template, and both renderers go through buildLeftPage and placeImage. The letter also
// leaves a shared Letter record behind, held by the click handlers and a hook in the journal state
// after rendering returns. That record has no state flag: the alpha of the darkening layer, 0 or
// 255 at rest, decides whether a click may lift the letter or lay it down.
constexpr const char* kPictureLayout =
    "journal/diaryEntryTemplates/leftTitleBody_rightImage.layout";
constexpr const char* kLetterLayout =
    "journal/diaryEntryTemplates/leftTitleBody_rightLetter.layout";

// Runs before wrappedHeight fetches the same text, so a key unknown in the current chapter is
// reported before anything is measured with it.
void requireKey(const std::string& key) {
    platform::Platform& p = game::platform();
    if (!p.texts.exists(key, p.scenes.currentChapter()))
        error("Text key %s not found. Did you forget the ui. prefix?", key);
}

std::string textOf(const std::string& key) {
    platform::Platform& p = game::platform();
    return p.texts.get(key, p.scenes.currentChapter());
}

// Measures with the font read from the label itself, so the height follows whatever font the
// layout gives that label.
double wrappedHeight(const Object& label, const std::string& key, double width) {
    const platform::FontRef font = platform::parseFontRef(label.text("font"));
    return game::platform().textMetrics().wrappedHeight(textOf(key), font, width);
}

// The page is reparented first, so that the position 0, 0 and the copied size are set while the
// container is its parent.
void moveInto(Object& page, Object& container) {
    page.reparent(container);
    page.setPosition(0, 0);
    page.setSize(container.w(), container.h());
}

// Runs the first quarter of a sine wave, which climbs from 0 to 1 and slows towards its end, so
// the value settles at its target. Going from 100 to 300 gives offset 100 and amplitude 200; the
// way back gives offset 300 and amplitude -200.
void quarterSine(platform::ObjectRef (*attach)(Table&), Object& object, double from, double to) {
    Table params{{1, Value(object.ref())}, {"func", "sine"},         {"periods", 0.25},
                 {"offset", from},         {"amplitude", to - from}, {"speed", 1}};
    attach(params);
}

// Starts from the alpha the layer has now, and the amplitude carries the direction: 0 to 255 gives
// 255, and 255 to 0 gives -255. The end values matter, since Letter compares the alpha with
// exactly 0 and 255.
void fadeLayer(Object& layer, double to) {
    Table params{{1, Value(layer.ref())},
                 {"func", "linear"},
                 {"periods", 1},
                 {"offset", layer.alpha()},
                 {"amplitude", to - layer.alpha()},
                 {"speed", 3}};
    attachAlphaChanger(params);
}

// The letter on the right page: lying, lifting, lifted or laying down, told by its layer.
struct Letter {
    // These are references to objects in the page tree. A hook can outlive the page, so collapse
    // tests the layer, the image and the text before using them.
    ObjectRef image, layer, text_container, scroll_area, scroll_bar;
    double collapsed_scale = 1, collapsed_angle = 0, expanded_scale = 1;
    platform::Point resting;

    // The point that puts the image's unscaled box in the middle of the viewport, in the
    // coordinates of the image's parent.
    platform::Point middle() const {
        // The image's size is taken without its scale, and the point passes through top-level
        // coordinates because the parent may have another origin than the root. With a root of
        // 1000 by 800 and an image of 400 by 600 it is 300, 100 before the conversion.
        Object& root = game::platform().tree.root();
        const platform::Point centre{root.w() / 2 - image->w() / 2, root.h() / 2 - image->h() / 2};
        return image->parent()->fromTop(root.toTop(centre));
    }
    void lift() const {
        // Animators of an earlier move go first, so that they do not compete with the new ones for
        // the same position, scale and angle.
        destroyObjectAnimators(*image);
        game::platform().sounds.play("ui.diary_attachment_open");
        const platform::Point target = middle();
        quarterSine(attachMoverX, *image, image->x(), target.x);
        quarterSine(attachMoverY, *image, image->y(), target.y);
        quarterSine(attachScalerX, *image, collapsed_scale, expanded_scale);
        quarterSine(attachScalerY, *image, collapsed_scale, expanded_scale);
        quarterSine(attachRotator, *image, collapsed_angle, 0);
        if (scroll_bar) scroll_bar->set("visible", true);
    }
    void layDown() const {
        destroyObjectAnimators(*image);
        game::platform().sounds.play("ui.diary_attachment_close");
        const platform::Point from = middle();
        // The way from the middle to the resting point is added to the current position. With the
        // middle at 300 and the resting point at 450, an image standing at 300 ends at 450.
        quarterSine(attachMoverX, *image, image->x(), image->x() + resting.x - from.x);
        quarterSine(attachMoverY, *image, image->y(), image->y() + resting.y - from.y);
        quarterSine(attachScalerX, *image, expanded_scale, collapsed_scale);
        quarterSine(attachScalerY, *image, expanded_scale, collapsed_scale);
        quarterSine(attachRotator, *image, 0, collapsed_angle);
        if (scroll_bar) scroll_bar->set("visible", false);
        // Puts the text back to its top, so the next lift shows its beginning.
        if (scroll_area) scroll_area->setPosition(scroll_area->x(), 0);
    }
    void onImageClick() const {
        // Only a letter lying still may be lifted. The fade started below, and then the alpha of
        // 255, keep further clicks from lifting it again.
        if (!layer || platform::isAnimating(*layer) || layer->alpha() != 0) return;
        fadeLayer(*layer, 255);
        // While the letter is lifted, hits go to the text container instead of the image; collapse
        // swaps the two back.
        image->set("hit_test", "disabled");
        if (text_container) text_container->set("hit_test", "enabled");
        lift();
    }
    // Answers whether the book must stay open.
    bool collapse() const {
        if (!layer) return false;
        // A fade in either direction holds the book open and starts nothing new.
        if (platform::isAnimating(*layer)) return true;
        // Alpha 0 means the letter already lies on the page, so nothing keeps the book open. At
        // 255 the call lays the letter down and answers true, so one request puts the letter back
        // and a later one can close the book.
        if (layer->alpha() != 255) return false;
        fadeLayer(*layer, 0);
        if (image) image->set("hit_test", "enabled");
        if (text_container) text_container->set("hit_test", "disabled_recursive");
        if (image) layDown();
        return true;
    }
};

struct LeftPage {
    ObjectRef left, right;
    // Kept so that the caller can fetch the right page's objects through its getter and destroy
    // the container when done.
    game::LayoutFile layout;
};

// The left page of both templates, and the right page moved into its container.
LeftPage buildLeftPage(const char* file, const DiaryEntryProps& props,
                       const TargetContainers& targets) {
    LeftPage built;
    built.layout = msgboxUtil::attachLayoutFile(&targets.leftPage, file);
    if (!built.layout.container) error("Failed attaching the diary template '%s'", file);
    const game::LayoutGetter& get = built.layout.get;
    built.left = get("template_left_page", false);
    // The page must take the container's size before the lines below, which derive the title's
    // width and the body's width and height from it.
    moveInto(*built.left, targets.leftPage);
    Object& page = *built.left;
    Object& title = *get("template_title_label", false);
    title.setSize(page.w(), title.h());
    title.set("text_key", props.leftPage.title_text_key);
    Object& body = *get("template_text_body_container", false);
    // The body takes what is left below its top edge: on a page 600 high with the body at y 90,
    // that is 510.
    body.setSize(page.w(), page.h() - body.y());
    requireKey(props.leftPage.body_text_key);
    Object& label = *get("template_text_body_label", false);
    label.set("text_key", props.leftPage.body_text_key);
    // The label and the scroll area both get the full wrapped height, even where it exceeds the
    // body container.
    const double h = wrappedHeight(label, props.leftPage.body_text_key, body.w());
    label.setSize(label.w(), h);
    Object& scroll = *get("template_text_body_scrollArea", false);
    scroll.setSize(scroll.w(), h);
    built.right = get("template_right_page", false);
    moveInto(*built.right, targets.rightPage);
    return built;
}

Object& placeImage(const game::LayoutGetter& get, const DiaryEntryProps::RightPage& props) {
    Object& image = *get("template_image", false);
    reloadImage(image, props.image);
    // The forced size comes after the reload so that it has the last word; the centring, pivot and
    // text box are worked out from it.
    if (props.forced_size) image.setSize(props.forced_size->first, props.forced_size->second);
    return image;
}

void renderPicture(const DiaryEntryProps& props, const TargetContainers& targets) {
    LeftPage built = buildLeftPage(kPictureLayout, props, targets);
    Object& image = placeImage(built.layout.get, props.rightPage);
    util::centerObject(image);
    if (props.rightPage.angle) image.setAngle(*props.rightPage.angle);
    if (props.rightPage.image_text_key)
        built.layout.get("template_image_label", false)
            ->set("text_key", *props.rightPage.image_text_key);
    // Both pages now belong to the book's containers, so destroying the layout container does not
    // take them along.
    built.layout.container->destroy();
}

ObjectRef addDarkeningLayer(Object& page) {
    Object& root = game::platform().tree.root();
    // The layer is a child of the page but must cover the whole root, so the root's corner is
    // converted to page coordinates. For an unscaled page whose corner lies at 700, 50 the layer
    // starts at -700, -50. Its alpha of 0 is the lying state that onImageClick expects.
    const platform::Point at = page.fromTop(root.toTop({0, 0}));
    return game::platform()
        .tree
        .create("ImageBox", page,
                Table{{"image", "0x00000055"},
                      {"x", at.x},
                      {"y", at.y},
                      {"w", root.w()},
                      {"h", root.h()},
                      {"z_order", -2},
                      {"alpha", 0}})
        .ref();
}

void renderLetter(const DiaryEntryProps& props, const TargetContainers& targets) {
    LeftPage built = buildLeftPage(kLetterLayout, props, targets);
    const game::LayoutGetter& get = built.layout.get;
    const DiaryEntryProps::RightPage& right = props.rightPage;
    Object& image = placeImage(get, right);
    // The pivot comes from the final image size and is set before scaling and turning, so that
    // both work around the image's middle.
    image.set("pivot_x", image.w() / 2);
    image.set("pivot_y", image.h() / 2);
    const double scale = isMobile() && right.collapsed_scale_mobile ? *right.collapsed_scale_mobile
                                                                    : right.collapsed_scale;
    image.setScale(scale, scale);
    util::centerObject(image);
    image.setAngle(right.collapsed_angle);
    Object& label = *get("template_text_letter_label", false);
    if (right.text_key) label.set("text_key", *right.text_key);
    Object& text = *get("template_text_letter_container", false);
    const DiaryEntryProps::TextMargins& m = right.text_margins;
    text.setPosition(text.x() + m.left, text.y() + m.top);
    // Margins are cut from both sides: an image 500 wide with margins of 40 and 30 leaves 430 for
    // the text.
    text.setSize(image.w() - m.left - m.right, image.h() - m.top - m.bottom);
    Object& scroll = *get("template_text_letter_scrollArea", false);
    scroll.setSize(text.w(), text.h());
    if (right.text_key) {
        requireKey(*right.text_key);
        const double h = wrappedHeight(label, *right.text_key, image.w());
        label.setSize(label.w(), h);
        scroll.setSize(scroll.w(), h);
    }
    ObjectRef bar = get("template_text_letter_scrollBar", false);
    // The bar, text and image start as collapse leaves them, so the first lift begins under the
    // same conditions as later ones.
    bar->set("visible", false);
    text.set("hit_test", "disabled_recursive");
    image.set("hit_test", "enabled");
    // The values fill Letter by position, so their order must follow its fields. The resting point
    // is read here, after scaling, centring and turning, because layDown returns to it.
    auto letter = std::make_shared<Letter>(Letter{image.ref(),
                                                  addDarkeningLayer(*built.right),
                                                  text.ref(),
                                                  scroll.ref(),
                                                  bar,
                                                  scale,
                                                  right.collapsed_angle,
                                                  right.expanded_scale,
                                                  {image.x(), image.y()}});
    image.bind("Click", [letter](Object&, const platform::Args&) { letter->onImageClick(); });
    letter->layer->bind("Click", [letter](Object&, const platform::Args&) { letter->collapse(); });
    State& book = ui::journal::state();
    // Replaces the hook of a letter rendered earlier. Once the page and its layer are gone,
    // collapse answers false and no longer holds the book.
    book.closeCallbackHook = [letter] { return letter->collapse(); };
    // Holds only the image reference, and does nothing once the image is gone.
    book.openAttachmentCallbackHook = [image = letter->image] {
        if (image) image->click();
    };
    built.layout.container->destroy();
}

}  // namespace

void DiaryEntry::renderEntry(const TargetContainers& targets) const {
    // Any kind other than the letter is drawn with the picture template.
    if (kind == Template::leftTitleBody_rightLetter)
        renderLetter(props, targets);
    else
        renderPicture(props, targets);
}

}  // namespace ui::journal::diary
