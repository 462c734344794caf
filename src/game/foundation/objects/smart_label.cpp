/*
 * Fits a font size to the label's box, writes it into the caller's table and makes the label from
 * that same table. The needed entries are checked first, so a failed call leaves the table as it
 * was. The entries meant only for the fitting are taken out before Label sees them.
 */
#include "game/foundation/objects/smart_label.h"

#include "game/foundation/objects/copies_and_logging.h"
#include "game/foundation/objects/font_fitting.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/util/numbers.h"
#include "platform/error.h"

using platform::Table;
using platform::Value;

namespace {

void require(const Table& params, const char* name) {
    if (!params.has(name))
        throw platform::ScriptError(std::string("smartLabel needs '") + name + "'");
}

// The scale of the fitted font: `scale` wins and is written to both axes, else `scale_x`.
double labelScale(Table& params) {
    Value scale = params.take("scale");
    if (!scale.isNil()) {
        params.set("scale_x", scale);
        params.set("scale_y", scale);
        return numberOf(scale, 1);
    }
    // Without any scale entry the text is measured at 1; where the axes differ, scale_x alone
    // counts and a log line is written.
    if (!params.has("scale_x")) return 1;
    if (params.has("scale_y") && !(params.get("scale_y") == params.get("scale_x")))
        devLog("smartLabel may work incorrectly on labels with different scale_x and scale_y");
    return numberOf(params.get("scale_x"), 1);
}

}  // namespace

platform::ObjectRef smartLabel(Table& label_params) {
    for (const char* name : {"font", "w", "h"}) require(label_params, name);
    Value threshold = label_params.take("threshold");
    Value max_font_size = label_params.take("max_font_size");
    double scale = labelScale(label_params);

    std::string font = label_params.get("font").toString();
    std::size_t colon = font.find(':');
    std::string name = font.substr(0, colon);
    // "normal:1.5" gives "1.5" and a bare "normal" gives 1.
    Value largest = colon == std::string::npos ? Value(1) : Value(font.substr(colon + 1));
    if (!max_font_size.isNil()) largest = max_font_size;

    Value key = label_params.get("text_key");
    if (key.isNil()) key = label_params.get("text");
    std::string text = key.isNil() ? "" : key.toString();

    double size =
        getMaxFontSize(text, name, label_params.get("w").asNumber(),
                       label_params.get("h").asNumber(), largest, scale, numberOf(threshold, 0.1));
    // The table keeps the fitted size: if "normal:1.5" was fitted to 1.2, another call with the
    // same table starts from 1.2.
    label_params.set("font", name + ":" + Value(size).toString());
    return Label(label_params);
}
