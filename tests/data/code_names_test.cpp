// The scan of the sources and what it takes a literal to name: the checks of the data
// are only as good as these, so each recogniser is shown what it takes and what it leaves.
#include "data/code_names.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using source_scan::Literal;
using source_scan::literalsIn;

// The seven source lines hold one trap each for a scan that only looks for quotes: quotes in both
// kinds of comment, a quote as a character, escaped quotes, a raw string, a digit separator and a
// call broken over two lines.
TEST(SourceScan, ReadsLiteralsWithTheirLineAndTheCodeBefore) {
    const std::string code =
        "// say(\"in a comment\")\n"
        "/* \"a block\n comment\" */ int c = '\"';\n"
        "say(\"A \\\"quoted\\\" \" + x); auto r = R\"x(raw \" text)x\";\n"
        "f(1'000, \"after a separator\");\n"
        "play(\n    \"ui.next_line\");\n";
    const std::vector<Literal> lits = literalsIn(code, "src/a.cpp");
    // An assertion rather than an expectation, since the lines below index up to lits[3]. Four is
    // also the proof of what was skipped: had the quote in the character literal opened a string,
    // or a commented one been taken, there would be more.
    ASSERT_EQ(lits.size(), 4u);
    // The text is the source's own spelling, so the backslashes before the inner quotes stay in
    // it.
    EXPECT_EQ(lits[0].text, "A \\\"quoted\\\" ");
    EXPECT_EQ(lits[0].where(), "src/a.cpp:4");  // the block comment took two lines
    EXPECT_TRUE(lits[0].continued);
    // The quote inside the raw string does not end it, because only )x" closes what R"x( opened.
    EXPECT_EQ(lits[1].text, "raw \" text");
    EXPECT_FALSE(lits[1].continued);
    // The mark in 1'000 follows a digit and so opens no character literal. Otherwise the scan
    // would run on to the end of the line and swallow this string.
    EXPECT_EQ(lits[2].text, "after a separator");
    EXPECT_EQ(lits[2].line, 5);
    EXPECT_EQ(lits[3].text, "ui.next_line");
    EXPECT_EQ(lits[3].line, 7);
    // The line break is kept in the context, so a pattern for a call has to allow white space
    // between the bracket and the literal.
    EXPECT_TRUE(lits[3].before.ends_with("play(\n    "));
    EXPECT_EQ(lits[0].before.find("in a comment"), std::string::npos);  // comments blanked
}

using Recogniser = std::function<std::optional<std::string>(const Literal&)>;

// The names a recogniser takes from a piece of code, in order.
std::vector<std::string> namesIn(const std::string& code, const Recogniser& recognise) {
    std::vector<std::string> out;
    // Names come out in source order and repeats are kept, so the expected lists below fix both
    // the order and the number of uses.
    for (const Literal& lit : literalsIn(code, "src/a.cpp"))
        if (auto name = recognise(lit)) out.push_back(*name);
    return out;
}

TEST(CodeNames, EachRecogniserTakesItsNamesAndLeavesTheRest) {
    struct Case {
        const char* what;
        Recogniser recognise;
        const char* code;
        std::vector<std::string> names;
    };
    // Each snippet mixes uses that count with near misses. One Tool{"razor", "e_cut", "f_cut"}
    // serves two recognisers: the items take its first string and the variables the other two.
    // "razor" is expected twice because two places name it. A comparison such as sound == "x"
    // names nothing, and a beginning such as "ui.obj_" is taken as it stands, without what is
    // added to it.
    const Case cases[] = {
        {"text keys",
         code_names::textKey,
         R"c(key = "ui.GENERIC_WRONG_KEY"; label->set("text_key", "ui.BLANK");
            box.text_key = "ui.obj_" + item; p.title_text_key = "RATEME_TITLE";
            {"text_key", "wrenfold.Text"}; say("COMMENT_LAMP"); texts.get("ui.x", c);
            say("{%s} {" + text + "}"); tree.find("ui.btn_journal"); sounds.play("ui.click");
            for (auto k : {"font", "text_key", "text"}) {} // say("ui.NOT_A_USE")
            label->text("text_key"); img = "ui.items/rope"; "ui.SCENE_NAME_" + scene;
            on("FF0000", genSay("COMMENT_DOOR")); genMultiSay({"C_1", "C_2"}, true);
            cSingleLine("baker", "BAKER_HI"); createPickupLabel(at.x, at.y, "PICKED");
            commentOnTapAnywhereUntilException("00FF00", "TAP"); genSwitch("Street");)c",
         {"ui.GENERIC_WRONG_KEY", "ui.BLANK", "ui.obj_", "RATEME_TITLE", "wrenfold.Text",
          "COMMENT_LAMP", "ui.x", "ui.SCENE_NAME_", "COMMENT_DOOR", "C_1", "C_2", "BAKER_HI",
          "PICKED", "TAP"}},
        {"sounds",
         code_names::soundName,
         R"c(p.sounds.play("ui.click"); sounds.isPlaying("bark"); delayedSound("step", {1});
            constexpr const char* SOUND_TOAST = "ui.toast"; const char* hit_sound = "ui.hit";
            Table t{{"sound", "voice_a"}, {"text", "no"}}; fadeSound("music", 1, 2);
            sounds.categoryVolume("music"); std::string soundname = "dog_bark";
            if (sound == "x") {} options->get("sound");)c",
         {"ui.click", "bark", "step", "ui.toast", "ui.hit", "voice_a", "dog_bark"}},
        {"videos",
         code_names::videoName,
         R"c(Table t{{"video", "Riverside/intro"}}; s.video_path = "chapters/x/video/end";
            params.get("video"); media.videoExists("clip"); obj.text("video_clip_name");)c",
         {"Riverside/intro", "chapters/x/video/end", "clip"}},
        {"variables",
         code_names::variableName,
         R"c(getVarValue("a_taken"); p.variables.getNumber("b"); vars.isDeclared("c");
            p.variables.addListener(
                "items", f); static constexpr const char* kVariable = "d";
            Tool{"razor", "e_cut", "f_cut"}; settings.get("app_rated"); obj->get("id");
            isOne("g"); readTable("h"); variables_.get(name); genSetVarValue("i", 1);)c",
         {"a_taken", "b", "c", "items", "d", "e_cut", "f_cut", "g", "h", "i"}},
        {"scenes",
         code_names::sceneName,
         R"c(switchTo("menu.MainMenu"); x == "chapter1.Riverside"; "chapter1.lower";
            {"chapters/prologue/lib/namedStates_StreetEnd"}; "wrenfold.Text"; "ui.Bar";
            say("prologue.START_VO");)c",
         {"MainMenu", "Riverside", "StreetEnd"}},
        {"items",
         code_names::itemName,
         R"c(inventory.add("rope"); ui::hopaUI::addItem("coin"); genTake("lamp");
            Tool{"razor", "e_cut", "f_cut"}; removeItemIfNoLongerNeeded("razor");
            inventory.selected(); registerDebugItem("x");)c",
         {"rope", "coin", "lamp", "razor", "razor"}},
    };
    // The label tells which recogniser failed, and the remaining cases still run.
    for (const Case& c : cases) EXPECT_EQ(namesIn(c.code, c.recognise), c.names) << c.what;
}

// A chapter's key without a dot is looked up in the chapter whose scene shows it.
TEST(CodeNames, AChapterSceneSourceBelongsToItsChapter) {
    EXPECT_EQ(code_names::chapterOfSource("src/game/chapters/chapter2/scenes/harbor.cpp"),
              "chapter2");
    // Lying under chapters/ is not enough: the common folder gives no chapter, and the text key
    // check then wants a key without a dot in every chapter.
    EXPECT_EQ(code_names::chapterOfSource("src/game/chapters/common/chapter_helpers.cpp"),
              std::nullopt);
    EXPECT_EQ(code_names::chapterOfSource("src/game/runtime/say.cpp"), std::nullopt);
}

}  // namespace
