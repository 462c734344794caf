// The prologue's hint button on the game's own data, objective by objective in story
// order: each case stands the story at a step, builds the scene (and opens the close-up the
// case needs), presses the hint button with its charge full and checks which objective
// answered, what the press answered and where the pointer went: the sparkles' landing on a
// colour or an object, or the walk arrow at its exit.
#include "game/chapters/prologue/prologue_hints_fixture.h"

namespace {

using namespace prologue_hints;

// Each case starts its own game, so the list order is for reading and nothing carries over from
// one case to the next. A failed ASSERT leaves playOne for that case alone and play goes on with
// the next, the trace naming the case that failed.
TEST_F(PrologueHints, ThePaintingCanvasPointsAtItsPaintBoxThenItsPalette) {
    // The blue tube is the one piece of the box not yet marked as taken, which leaves the drawer
    // as the box's remaining work. The case before it sets the yellow tube back to 0 on top of
    // this, since the later map given to with() wins.
    const States tubes_taken = with(kCanvas, {{"prologue_paint_box_states", 1},
                                              {"trc_ho_linseed_oil_jar_taken", 1},
                                              {"trc_ho_yellow_paint_tube_taken", 1},
                                              {"trc_ho_brush_taken", 1}});
    // kRoom has the canvas finished at 100; this winds it back to 2 and keeps the paint box and
    // its pieces done, so the box's objectives stay out of the way. The taken flags put nothing in
    // the bar: what the player holds comes from holding() alone.
    const States palette = with(kRoom, {{"prologue_tutorial_room_canvas_states", 2}});
    // playOne requires this name as the active close-up before it presses. The room's own paint
    // box has a different picture, zoom_paintbox, so the two names can't be swapped.
    const char* box = "zoompaintbox/zoom_paint_box";
    // The three palette items are held with the yellow tube last, yet the yellow tube is expected:
    // the choice must come from the objective and not from the order in the bar. Both palette
    // cases land on 80C41A, so the wobbling slot is what tells the tube from the jar.
    play({
        when("the shut paint box", kCanvasScene, kCanvas)
            .answers("GH_OpenCanvasPaintBox", 1, Pointer::at("C83695")),
        when("its lid, in its close-up", kCanvasScene, kCanvas)
            .inZoom("C83695", box)
            .answers("GH_OpenCanvasPaintBox", 1, Pointer::at("021376")),
        when("the open box, the yellow tube still in it", kCanvasScene,
             with(tubes_taken, {{"trc_ho_yellow_paint_tube_taken", 0}}))
            .answers("GH_TakeYellowPaintAndBrush", 1, Pointer::at("1B23A9")),
        when("the open box, its drawer shut", kCanvasScene, tubes_taken)
            .answers("GH_OpenCanvasPaintboxDrawerAndTakeBluePaint", 1, Pointer::at("1B23A9")),
        when("its drawer, in its close-up", kCanvasScene, tubes_taken)
            .inZoom("1B23A9", box)
            .answers("GH_OpenCanvasPaintboxDrawerAndTakeBluePaint", 1, Pointer::at("F88ED3")),
        when("the yellow tube first of the palette's three", kCanvasScene, palette)
            .holding({"linseed_oil_jar", "blue_paint_tube", "yellow_paint_tube"})
            .answers("GH_PlaceItemsInPaletteCombiner", 1,
                     Pointer::at("80C41A").from("yellow_paint_tube")),
        when("the jar, the last one held", kCanvasScene, palette)
            .holding({"linseed_oil_jar"})
            .answers("GH_PlaceItemsInPaletteCombiner", 1,
                     Pointer::at("80C41A").from("linseed_oil_jar")),
        when("the brush onto the full palette", kCanvasScene,
             with(palette, {{"prologue_tutorial_room_canvas_states", 5}}))
            .holding({"brush"})
            .answers("GH_UseBrushAndPlayBrushVideo", 1, Pointer::at("80C41A").from("brush")),
        // None of the palette's items held: the search goes on, to the room's first
        // objective, and the canvas's way back points there though it binds none.
        when("no palette item held: the way back to the room", kCanvasScene, palette)
            .answers("GH_LookThroughSpyglass", -1, Pointer::backArrow()),
    });
}

// The furniture is walked through in story order, mostly twice per piece: from the room the
// pointer lands on the colour that opens the close-up, and with the close-up open it lands on the
// part to use inside. The answering objective is the first in the chapter's list whose test holds,
// so a case also fails when an earlier objective still answers at that step.
TEST_F(PrologueHints, TheTutorialRoomPointsAtEachPieceOfFurnitureAndItsCloseUp) {
    // Built on kRoom and not kRoomOpen, because the covered canvas, the letter and the star must
    // still be undone for the cases that use it.
    const States spyglass_done = with(kRoom, {{"tutorial_room_zoom_police_man", 100}});
    // From here each state is laid over the one before, so a change to this one reaches the
    // drawer, the paint box, the window and the escape. The first sheets' flag,
    // ho_bed_sheets_taken_1, is left out until window_open.
    const States wardrobe_done = with(kRoomOpen, {{"tutorial_room_zoom_wardrobe", 100},
                                                  {"ho_bed_sheets_taken_2", 1},
                                                  {"ho_drawer_key_taken", 1}});
    // Base of the paint box cases: the drawer is finished and its necklace taken, so the drawer's
    // objectives no longer answer.
    const States drawer_done =
        with(wardrobe_done, {{"tutorial_room_zoom_drawer", 100}, {"ho_sashas_necklace_taken", 1}});
    // Base of the window cases. The chisel's flag is set here, but the cases that use the chisel
    // must also hold chisel_1.
    const States box_done =
        with(drawer_done, {{"tutorial_room_zoom_paint_box", 100}, {"ho_chisel_taken", 1}});
    // Adds the sheets missing since wardrobe_done, so that both sheet flags are set before the
    // escape steps, where bed_sheets is held as one item.
    const States window_open =
        with(box_done, {{"tutorial_room_zoom_window", 2}, {"ho_bed_sheets_taken_1", 1}});
    // Starts from kRoomOpen, where neither the sheets nor the key are marked as taken. Step 0 is
    // the locked door, 1 the door with the star in its lock, 2 the open wardrobe with its items.
    auto wardrobe = [&](int step) {
        return with(kRoomOpen, {{"tutorial_room_zoom_wardrobe", step}});
    };
    // Step 0 waits for the lamp, 1 for the key, 2 for a click on the unlocked front, and 3 is open
    // with the necklace still inside. The necklace's flag is absent from wardrobe_done, so step 3
    // still has something to take.
    auto drawer = [&](int step) {
        return with(wardrobe_done, {{"tutorial_room_zoom_drawer", step}});
    };
    // Step 0 has the lid shut, 1 the lid open and the drawer shut, 2 the drawer open with the
    // chisel in it.
    auto box = [&](int step) {
        return with(drawer_done, {{"tutorial_room_zoom_paint_box", step}});
    };
    // Overrides nothing but the window's step: 0 needs the chisel, 1 needs a plain click on the
    // sash. Both land on 651BC2, so the wobble of chisel_1 is the difference the cases check.
    auto window = [&](int step) { return with(box_done, {{"tutorial_room_zoom_window", step}}); };
    // Step 1 has the paint box still open in the way of the sheets, 2 has it shut, and 100 is the
    // finished rope that the climb builds on. The lambda reads window_open by reference, which
    // lives until play returns.
    auto escape = [&](int step) {
        return with(window_open, {{"tutorial_room_escape_sheet_states", step}});
    };
    // The sheets are done and the minigame is written out as unsolved. kStreet holds the same flag
    // at 1, so this 0 is what separates the climb from the next part of the story.
    const States climb = with(escape(100), {{"tutorial_room_minigame_solved", 0}});
    // The pictures that must be active once the opener's hotspot has run. A wrong opener colour
    // therefore fails before the press, and not as a misplaced pointer after it.
    const char* kSpyglass = "zoompoliceman/zoom_police_man";
    const char* kWardrobe = "zoomwardrobe/zoom_wardrobe";
    const char* kDrawer = "zoomdrawer/zoom_drawer";
    const char* kBox = "zoompaintbox/zoom_paintbox";
    const char* kWindow = "zoomwindow/zoom_window";
    // An item is named with from() only where the press sends the sparkles by way of the bar.
    // Holding the star outside the wardrobe's close-up gives a plain 25E5A7 and no slot may move;
    // inside, the target is 1B2CC2 and the star's slot must wobble. The hidden object case expects
    // no guided answer at all, but it does use up the charge.
    play({
        when("the spyglass", kRoomScene, kRoom)
            .answers("GH_LookThroughSpyglass", 1, Pointer::at("2554E5")),
        when("its lid, in its close-up", kRoomScene, kRoom)
            .inZoom("2554E5", kSpyglass)
            .answers("GH_LookThroughSpyglass", 1, Pointer::at("6F8128")),
        when("the covered canvas", kRoomScene, spyglass_done)
            .answers("GH_RemoveCanvasFromPainting", 1, Pointer::at("25CDE5")),
        when("the letter", kRoomScene, with(spyglass_done, {{"tutorial_room_canvas_states", 1}}))
            .answers("GH_TakeLetterFromTheElephantMan", 1, Pointer::atObject("note_from_the_man")),
        when("the brass star, shown as a hidden object", kRoomScene,
             with(spyglass_done, {{"tutorial_room_canvas_states", 2}}))
            .answers("GH_TakeBrassStar", 0, Pointer::hiddenObject()),
        when("the locked wardrobe", kRoomScene, wardrobe(0))
            .holding({"small_brass_star"})
            .answers("GH_OpenWardrobeDoorAndTakeItems", 1, Pointer::at("25E5A7")),
        when("the star into its lock", kRoomScene, wardrobe(0))
            .holding({"small_brass_star"})
            .inZoom("25E5A7", kWardrobe)
            .answers("GH_OpenWardrobeDoorAndTakeItems", 1,
                     Pointer::at("1B2CC2").from("small_brass_star")),
        when("its door", kRoomScene, wardrobe(1))
            .inZoom("25E5A7", kWardrobe)
            .answers("GH_OpenWardrobeDoorAndTakeItems", 1, Pointer::at("1B2CC2")),
        when("the open wardrobe's items", kRoomScene, wardrobe(2))
            .answers("GH_OpenWardrobeDoorAndTakeItems", 1, Pointer::at("25E5A7")),
        when("the lamp", kRoomScene, drawer(0))
            .answers("GH_TurnOnDrawerLampOn", 1, Pointer::at("C29B1B")),
        when("the locked drawer", kRoomScene, drawer(1))
            .holding({"drawer_key"})
            .answers("GH_UnlockDrawerAndTakeItems", 1, Pointer::at("C29B1B")),
        when("the key into its lock", kRoomScene, drawer(1))
            .holding({"drawer_key"})
            .inZoom("C29B1B", kDrawer)
            .answers("GH_UnlockDrawerAndTakeItems", 1, Pointer::at("258CE5").from("drawer_key")),
        when("its front", kRoomScene, drawer(2))
            .inZoom("C29B1B", kDrawer)
            .answers("GH_UnlockDrawerAndTakeItems", 1, Pointer::at("258CE5")),
        when("the open drawer's necklace", kRoomScene, drawer(3))
            .answers("GH_UnlockDrawerAndTakeItems", 1, Pointer::at("C29B1B")),
        when("the paint box", kRoomScene, box(0))
            .answers("GH_OpenPaintBoxAndTakeChisel", 1, Pointer::at("9E0CBA")),
        when("its lid", kRoomScene, box(0))
            .inZoom("9E0CBA", kBox)
            .answers("GH_OpenPaintBoxAndTakeChisel", 1, Pointer::at("285881")),
        when("its drawer", kRoomScene, box(1))
            .inZoom("9E0CBA", kBox)
            .answers("GH_OpenPaintBoxAndTakeChisel", 1, Pointer::at("201DD1")),
        when("the chisel in it", kRoomScene, box(2))
            .answers("GH_OpenPaintBoxAndTakeChisel", 1, Pointer::at("9E0CBA")),
        when("the stuck window", kRoomScene, window(0))
            .holding({"chisel_1"})
            .answers("GH_UseChiselAndOpenTheWindow", 1, Pointer::at("1B7BC2")),
        when("the chisel on its sash", kRoomScene, window(0))
            .holding({"chisel_1"})
            .inZoom("1B7BC2", kWindow)
            .answers("GH_UseChiselAndOpenTheWindow", 1, Pointer::at("651BC2").from("chisel_1")),
        when("its sash, unstuck", kRoomScene, window(1))
            .inZoom("1B7BC2", kWindow)
            .answers("GH_UseChiselAndOpenTheWindow", 1, Pointer::at("651BC2")),
        when("the paint box to close", kRoomScene, escape(1))
            .holding({"bed_sheets"})
            .answers("GH_CloseScenePaintBoxAndPlaceSheets", 1, Pointer::at("9E0CBA")),
        // With the window's close-up open the sheets go over its balcony, whatever the step.
        when("the sheets over the balcony, the box still open", kRoomScene, escape(1))
            .holding({"bed_sheets"})
            .inZoom("1B7BC2", kWindow)
            .answers("GH_CloseScenePaintBoxAndPlaceSheets", 1,
                     Pointer::at("651BC2").from("bed_sheets")),
        when("the sheets over the balcony, the box shut", kRoomScene, escape(2))
            .holding({"bed_sheets"})
            .inZoom("1B7BC2", kWindow)
            .answers("GH_CloseScenePaintBoxAndPlaceSheets", 1,
                     Pointer::at("651BC2").from("bed_sheets")),
        when("the sheets onto the bed frame", kRoomScene, escape(2))
            .holding({"bed_sheets"})
            .answers("GH_CloseScenePaintBoxAndPlaceSheets", 1,
                     Pointer::at("B15ADA").from("bed_sheets")),
        when("the climb down", kRoomScene, climb)
            .answers("GH_StartTutorialRoomMinigame", 1, Pointer::at("1B7BC2")),
        when("the climb down, from the open window", kRoomScene, climb)
            .inZoom("1B7BC2", kWindow)
            .answers("GH_StartTutorialRoomMinigame", 1, Pointer::at("651BC2")),
    });
}

// This hint shows two trails, one after the other, which playOne can't see because it looks at the
// end result alone. The test runs the press by hand and samples the emitter at 0.1 s, 1.15 s and
// 3.15 s.
TEST_F(PrologueHints, TheChairIsShownThenFliesAgainstTheDoor) {
    // The same values as kRoomOpen except for tutorial_room_scene_states, which stays at kRoom's 3
    // and not 4. That one step is what makes the chair the open objective.
    const States story = with(kRoom, {{"tutorial_room_zoom_police_man", 100},
                                      {"tutorial_room_canvas_states", 100},
                                      {"ho_small_brass_star_taken", 1}});
    // Filled by position, so the order must follow Case's fields: no items, no opener and no
    // picture come before the objective. The pointer's object is looked up under the current
    // chapter, here as prologue.door.
    const Case c{"the chair",
                 kRoomScene,
                 story,
                 {},
                 nullptr,
                 nullptr,
                 "GH_PlaceChairOnDoor",
                 1,
                 Pointer::atObject("door")};
    // The run owns the game and its save folder, and the hint listener writes through a raw
    // pointer to it, so it must outlive every step below.
    std::unique_ptr<Running> run = start(c);
    ASSERT_FALSE(p().scenes.isLocked());
    // Asked before the press, as a map query, so it shows no trail that could be taken for the
    // first one.
    EXPECT_EQ(answeringTest(), c.test);
    // The chair's place is read from its container, whose centre serves as the landing point of
    // the first trail and the reference for the start of the second.
    const platform::Object* box = p().tree.find("prologue.chair_draggable_container");
    ASSERT_NE(box, nullptr);
    // The answer is checked before the clock moves, so the listener must have been called within
    // the press itself and not after the trails have flown.
    ui::hopaUI::onHint();
    EXPECT_EQ(run->answer, 1) << "at once";
    advance(0.1);
    // The first emitter is kept in a reference of its own, because the hint state's emitter is
    // replaced by the second trail and the landing of the first is checked after that.
    const platform::ObjectRef to_chair = hint::state().trail_emitter;
    ASSERT_TRUE(to_chair);
    // The charge is gone while the first trail is still flying; it doesn't wait for the second.
    EXPECT_FALSE(ui::hopaUI::isHintCharged());
    // Brings the time since the press to 0.1 + 1.05 = 1.15 s, just 0.05 s after the second trail
    // is due. A later look would find it already well on its way to the door.
    advance(1.05);
    const platform::ObjectRef to_door = hint::state().trail_emitter;
    ASSERT_TRUE(to_door);
    ASSERT_NE(to_door.get(), to_chair.get()) << "a second trail, 1.1 s after the press";
    // Half the container's size gives its centre, which is then turned into root coordinates, the
    // space the emitters are compared in. With a centre at 500, 400 the second trail must be found
    // within 4 of 484, 384; the slack covers the little it has flown by now.
    const Point chair = inRoot(*box, {box->w() / 2, box->h() / 2});
    EXPECT_NEAR(to_door->x(), chair.x - 16, 4) << "it sets out from the chair";
    EXPECT_NEAR(to_door->y(), chair.y - 16, 4);
    // Now 3.15 s after the press, about the 3.1 s playOne waits, so both trails have had time to
    // land.
    advance(2);
    // Checked again since the object could have gone during the flight, and reading its place
    // would then be invalid.
    ASSERT_TRUE(to_chair);
    EXPECT_NEAR(to_chair->x(), chair.x, 1) << "the first lands on the chair";
    EXPECT_NEAR(to_chair->y(), chair.y, 1);
    // Reads the emitter by its name in the tree and expects it at the centre of the door, which
    // proves where the second trail ends.
    expectPointer(*run, c);
}

// The street has an upper and a lower view, and an objective may lie in the one not shown. The
// pointer then lands on the colour that leads there, 0FF4E5 from above and 827F00 from below. That
// counts as a full answer of 1 and uses the charge, unlike the walk arrow to another scene.
TEST_F(PrologueHints, TheStreetPointsAtItsObjectivesOrTheWayToTheViewTheyLieIn) {
    // Starts from the street's parts all finished, so a case reopens just the part it names and
    // the earlier objectives stay quiet. The street end's own scene step goes back from 1 to 0.
    const States street_done = with(kStreetEnd, {{"street_end_scene_states", 0}});
    // The view is written last and so wins over anything in the story. For example at(pebble, top)
    // is street_done with the street at 2, the pebble and its tree plot at 0, and street_pan_scene
    // at 1.
    auto at = [&](States story, int pan) {
        States states = with(street_done, story);
        states["street_pan_scene"] = pan;
        return states;
    };
    // Winds the street back from 3 to 1 and the can from 100 to 0 with the tuna untaken; cases
    // further on in this objective lay their own can step over it.
    const States cat{{"prologue_street_states", 1},
                     {"s_ho_tuna_fish_can_taken", 0},
                     {"prologue_garbage_can_states", 0}};
    // The can stays at 100 from street_done, so the cat's objective is over and the pebble's can
    // answer.
    const States pebble{
        {"prologue_street_states", 2}, {"s_ho_pebble_taken", 0}, {"prologue_tree_plot_states", 0}};
    // The street stays at 3 here; the can alone goes back to 1, its second layer of trash, with
    // the cloth still to take.
    const States cloth{{"s_ho_old_cloth_taken", 0}, {"prologue_garbage_can_states", 1}};
    const char* kGarbage = "zoomgarbagecan/zoom_garbage_can";
    const char* kSecond = "zoomsecondpolicecar/zoom_second_police_car";
    const char* kInside = "zoompolicecarinside/zoom_police_car_inside";
    // The values of street_pan_scene for the two views, named so that the cases read as places.
    const int top = 1, bottom = 0;
    // C25252 is the target of two objectives: with the pebble it is thrown there and its slot
    // wobbles, while with the old cloth the press merely points at the car to open, so the cloth's
    // slot must stand still until the close-up is up.
    play({
        when("the cat, from the upper view", kStreetScene, at(cat, top))
            .answers("GH_TakeTunaAndFeedTheCat", 1, Pointer::at("0FF4E5")),
        when("the garbage can", kStreetScene, at(cat, bottom))
            .answers("GH_TakeTunaAndFeedTheCat", 1, Pointer::at("7529A8")),
        when("its trash, in its close-up", kStreetScene, at(cat, bottom))
            .inZoom("7529A8", kGarbage)
            .answers("GH_TakeTunaAndFeedTheCat", 1, Pointer::at("EC3B0B")),
        when("the tuna under the trash", kStreetScene,
             at(with(cat, {{"prologue_garbage_can_states", 1}}), bottom))
            .answers("GH_TakeTunaAndFeedTheCat", 1, Pointer::at("7529A8")),
        when("the tuna to the cat", kStreetScene,
             at(with(cat, {{"prologue_garbage_can_states", 2}, {"s_ho_tuna_fish_can_taken", 1}}),
                bottom))
            .holding({"tuna_fish_can"})
            .answers("GH_TakeTunaAndFeedTheCat", 1, Pointer::at("46C854").from("tuna_fish_can")),
        when("the pebble, from the upper view", kStreetScene, at(pebble, top))
            .answers("GH_TakePebble", 1, Pointer::at("0FF4E5")),
        when("the pebble's tree plot", kStreetScene, at(pebble, bottom))
            .answers("GH_TakePebble", 1, Pointer::at("1F069C")),
        when("the policeman, from the lower view", kStreetScene,
             at({{"prologue_street_states", 2}}, bottom))
            .holding({"pebble"})
            .answers("GH_DistractPoliceOfficer", 1, Pointer::at("827F00")),
        when("the pebble at the car", kStreetScene, at({{"prologue_street_states", 2}}, top))
            .holding({"pebble"})
            .answers("GH_DistractPoliceOfficer", 1, Pointer::at("C25252").from("pebble")),
        when("the cloth, from the upper view", kStreetScene, at(cloth, top))
            .answers("GH_RemoveTrashAndTakeOldCloth", 1, Pointer::at("0FF4E5")),
        when("the can's second layer", kStreetScene, at(cloth, bottom))
            .inZoom("7529A8", kGarbage)
            .answers("GH_RemoveTrashAndTakeOldCloth", 1, Pointer::at("EC3B0B")),
        when("the cloth in the emptied can", kStreetScene,
             at(with(cloth, {{"prologue_garbage_can_states", 2}}), bottom))
            .answers("GH_RemoveTrashAndTakeOldCloth", 1, Pointer::at("7529A8")),
        when("the second car", kStreetScene, at({{"prologue_second_police_car_states", 0}}, top))
            .holding({"old_cloth"})
            .answers("GH_ClogTheExhaust", 1, Pointer::at("C25252")),
        when("the cloth into its exhaust", kStreetScene,
             at({{"prologue_second_police_car_states", 0}}, top))
            .holding({"old_cloth"})
            .inZoom("C25252", kSecond)
            .answers("GH_ClogTheExhaust", 1, Pointer::at("EC1B1B").from("old_cloth")),
        when("the second car, from the lower view", kStreetScene,
             at({{"prologue_second_police_car_states", 0}}, bottom))
            .holding({"old_cloth"})
            .answers("GH_ClogTheExhaust", 1, Pointer::at("827F00")),
        when("the first car", kStreetScene, at({{"prologue_police_car_inside_states", 0}}, top))
            .answers("GH_StartTheCar", 1, Pointer::at("EE267D")),
        when("its key, in its close-up", kStreetScene,
             at({{"prologue_police_car_inside_states", 0}}, top))
            .inZoom("EE267D", kInside)
            .answers("GH_StartTheCar", 1, Pointer::at("ECB0B1")),
        when("the first car, from the lower view", kStreetScene,
             at({{"prologue_police_car_inside_states", 0}}, bottom))
            .answers("GH_StartTheCar", 1, Pointer::at("827F00")),
        // An objective of another scene with no way there answers 0, and that ends the
        // search although the street's own objective would answer.
        when("a paint box left shut on the canvas", kStreetScene,
             at(with(cat, {{"prologue_paint_box_states", 0}}), bottom))
            .answers("GH_OpenCanvasPaintBox", 0, Pointer::nothing()),
    });
}

// Four threads cross here: the phone booth, the bakery, the homeless man and the parked car. Each
// case moves one of them back from kStreetEnd and leaves the others finished, so the objective
// that answers belongs to the thread that was moved.
TEST_F(PrologueHints, TheStreetEndPointsAtItsCloseUpsAndWalksToTheHomelessMan) {
    // Lays a few values over kStreetEnd; the four helpers below use it to set a single step.
    auto at = [&](const States& story) { return with(kStreetEnd, story); };
    // kStreetEnd itself stands at 6. The steps used are 0 for the shut door, 1 for the open booth,
    // 2 for the phonebook to place, 3 for its pages, 5 for the wallet and 7 for the coin.
    auto phone = [&](int step) { return at({{"street_end_zoom_phone_states", step}}); };
    // Goes through three visits to the baker: 0 and 1 hang and ring the bell, 4 and 8 trade the
    // necklace, and 10, 12 and 13 trade the gloves.
    auto bakery = [&](int step) { return at({{"street_end_zoom_bakery_states", step}}); };
    // Step 0 is the first talk, 1 waits for the bread and 2 for the milk.
    auto homeless = [&](int step) { return at({{"street_end_homeless_guy_states", step}}); };
    // At 0 the compartment needs the knife, at 1 a click opens it; both point at 0C9ABA and differ
    // in the wobbling slot.
    auto car = [&](int step) { return at({{"street_end_zoom_car_states", step}}); };
    const char* kPhone = "zoomphone/zoom_phone";
    const char* kBakery = "zoombakerydoor/zoom_bakery_door";
    const char* kCar = "zoomcarinside/zoom_car_inside";
    // The man stands in a scene of his own, so from the street end the press answers -1 with an
    // arrow over the exit's colour and the charge stays full. The direction picks the arrow's
    // image, here ui.hintarrows/hint_ne.
    const Pointer to_the_man = Pointer::arrowAt("E57817", "ne");
    // An objective that lies with the man is tried from both scenes: the arrow on the street end,
    // then the real pointer beside him. The talk, the bread and the milk share 9E0CBA there, so
    // the item's slot tells them apart. An item held on the street end must not wobble, because
    // the arrow doesn't use it.
    play({
        when("the phone booth's door", kStreetEndScene, phone(0))
            .answers("GH_OpenAndCheckThePhoneBooth", 1, Pointer::at("17E5BB")),
        when("the open booth", kStreetEndScene, phone(1))
            .answers("GH_OpenAndCheckThePhoneBooth", 1, Pointer::at("17E5BB")),
        when("its phonebook's place, in its close-up", kStreetEndScene, phone(1))
            .inZoom("17E5BB", kPhone)
            .answers("GH_OpenAndCheckThePhoneBooth", 1, Pointer::at("BA0C57")),
        when("the bell", kStreetEndScene, at({{"ho_bell_taken", 0}}))
            .answers("GH_TakeTheBell", 1, Pointer::at("17E5BB")),
        when("the homeless man, from the street end", kStreetEndScene, homeless(0))
            .answers("GH_TalkToHomelessManForBread", -1, to_the_man),
        when("the homeless man", kHomelessScene, homeless(0))
            .answers("GH_TalkToHomelessManForBread", 1, Pointer::at("9E0CBA")),
        when("the bakery door", kStreetEndScene, bakery(0))
            .holding({"bell"})
            .answers("GH_PlaceAndUseBellToTalkToBaker", 1, Pointer::at("2617E5")),
        when("the bell onto its hook", kStreetEndScene, bakery(0))
            .holding({"bell"})
            .inZoom("2617E5", kBakery)
            .answers("GH_PlaceAndUseBellToTalkToBaker", 1, Pointer::at("370CBA").from("bell")),
        when("the bell to ring", kStreetEndScene, bakery(1))
            .inZoom("2617E5", kBakery)
            .answers("GH_PlaceAndUseBellToTalkToBaker", 1, Pointer::at("370CBA")),
        when("the bell again for the bread", kStreetEndScene, bakery(4))
            .inZoom("2617E5", kBakery)
            .answers("GH_GiveSashasNecklaceToBaker", 1, Pointer::at("370CBA")),
        when("the necklace to the baker", kStreetEndScene, bakery(8))
            .holding({"sashas_necklace"})
            .inZoom("2617E5", kBakery)
            .answers("GH_GiveSashasNecklaceToBaker", 1,
                     Pointer::at("8A0CBA").from("sashas_necklace")),
        when("the baker's door, for the necklace", kStreetEndScene, bakery(8))
            .holding({"sashas_necklace"})
            .answers("GH_GiveSashasNecklaceToBaker", 1, Pointer::at("2617E5")),
        when("the bread, from the street end", kStreetEndScene, homeless(1))
            .holding({"bread"})
            .answers("GH_GiveBreadToHomelessGuy", -1, to_the_man),
        when("the bread to the man", kHomelessScene, homeless(1))
            .holding({"bread"})
            .answers("GH_GiveBreadToHomelessGuy", 1, Pointer::at("9E0CBA").from("bread")),
        when("the knife, from the street end", kStreetEndScene, at({{"ho_pocket_knife_taken", 0}}))
            .answers("GH_GetKnifeAndOpenCompartmentFromCarInside", -1, to_the_man),
        when("the knife itself, by the man", kHomelessScene, at({{"ho_pocket_knife_taken", 0}}))
            .answers("GH_GetKnifeAndOpenCompartmentFromCarInside", 0, Pointer::hiddenObject()),
        when("the parked car", kStreetEndScene, car(0))
            .holding({"pocket_knife"})
            .answers("GH_GetKnifeAndOpenCompartmentFromCarInside", 1, Pointer::at("AC17E5")),
        when("the knife on its compartment", kStreetEndScene, car(0))
            .holding({"pocket_knife"})
            .inZoom("AC17E5", kCar)
            .answers("GH_GetKnifeAndOpenCompartmentFromCarInside", 1,
                     Pointer::at("0C9ABA").from("pocket_knife")),
        when("the compartment to open", kStreetEndScene, car(1))
            .inZoom("AC17E5", kCar)
            .answers("GH_GetKnifeAndOpenCompartmentFromCarInside", 1, Pointer::at("0C9ABA")),
        when("the compartment's items", kStreetEndScene, at({{"ho_small_key_taken", 0}}))
            .answers("GH_TakeCarInsideItems", 1, Pointer::at("AC17E5")),
        when("the bell for the milk", kStreetEndScene, bakery(10))
            .inZoom("2617E5", kBakery)
            .answers("GH_TalkToBakerAndGiveHimGloves", 1, Pointer::at("370CBA")),
        when("the baker to talk to", kStreetEndScene, bakery(12))
            .inZoom("2617E5", kBakery)
            .answers("GH_TalkToBakerAndGiveHimGloves", 1, Pointer::at("8A0CBA")),
        when("the gloves to the baker", kStreetEndScene, bakery(13))
            .holding({"fine_leather_gloves"})
            .inZoom("2617E5", kBakery)
            .answers("GH_TalkToBakerAndGiveHimGloves", 1,
                     Pointer::at("8A0CBA").from("fine_leather_gloves")),
        when("the milk, from the street end", kStreetEndScene, homeless(2))
            .holding({"milk"})
            .answers("GH_GiveMilkToHomelessMan", -1, to_the_man),
        when("the milk to the man", kHomelessScene, homeless(2))
            .holding({"milk"})
            .answers("GH_GiveMilkToHomelessMan", 1, Pointer::at("9E0CBA").from("milk")),
        when("the booth, for the phonebook", kStreetEndScene, phone(2))
            .holding({"phonebook"})
            .answers("GH_PlacePhonebookInPhonebooth", 1, Pointer::at("17E5BB")),
        when("the phonebook into the booth", kStreetEndScene, phone(2))
            .holding({"phonebook"})
            .inZoom("17E5BB", kPhone)
            .answers("GH_PlacePhonebookInPhonebooth", 1, Pointer::at("BA0C57").from("phonebook")),
        when("the phonebook's pages", kStreetEndScene, phone(3))
            .inZoom("17E5BB", kPhone)
            .answers("GH_OpenPhonebookAndLookForNumber", 1, Pointer::at("5001C2")),
        when("the wallet", kStreetEndScene, phone(5))
            .inZoom("17E5BB", kPhone)
            .answers("GH_ClickOnWalletToGetCoin", 1, Pointer::at("062FA9")),
        when("the coin into the phone", kStreetEndScene, phone(7))
            .holding({"coin"})
            .inZoom("17E5BB", kPhone)
            .answers("GH_PlaceCoinToCallPiere", 1, Pointer::at("BA0C57").from("coin")),
        when("the inspector's car", kStreetEndScene,
             at({{"street_end_zoom_phone_states", 100}, {"street_end_scene_states", 3}}))
            .answers("GH_EnterTheCarWithTarnwick", 1, Pointer::at("E51737")),
    });
}

// Follows one objective through two presses in a single game, which the table of cases can't do
// since it starts afresh each time. It proves that the walk arrow leaves the charge for the press
// that shows the real target.
TEST_F(PrologueHints, AWalkToTheHomelessManLeavesTheChargeForThePressThere) {
    // The objective and pointer are left at their defaults, as this case goes to start alone and
    // is never compared by playOne.
    const Case c{"the bread",
                 kStreetEndScene,
                 with(kStreetEnd, {{"street_end_homeless_guy_states", 1}}),
                 {"bread"}};
    std::unique_ptr<Running> run = start(c);
    ui::hopaUI::onHint();
    ASSERT_EQ(run->answer, -1);
    // Clicks the very colour the arrow stands over, so the exit the hint shows is also the one
    // that leads to the man.
    p().runHotspot("E57817");
    advance(2);
    ASSERT_EQ(p().scenes.currentName(), kHomelessScene);
    EXPECT_TRUE(ui::hopaUI::isHintCharged()) << "arriving shows nothing and costs nothing";
    EXPECT_EQ(p().tree.find("ui.hint_trail"), nullptr);
    advance(1);  // past the press's guard against a second one at once
    // The listener overwrites the run's answer on each guided press, so the 1 below can only come
    // from this second one.
    ui::hopaUI::onHint();
    advance(3);
    EXPECT_EQ(run->answer, 1);
    EXPECT_FALSE(ui::hopaUI::isHintCharged());
    // The colour is looked up on the visible, opaque action maps of the scene now shown, and a
    // colour that isn't there fails as not on screen.
    expectTrailAt(colourCentre(p().tree.root(), "9E0CBA"), "the homeless man");
}

// Asks where the current objective lies, as the map does, without pressing the button. The first
// query is the step at which a press on the street has nothing to point at: the query can still
// name the canvas scene, since it needs no way there.
TEST_F(PrologueHints, TheMapQueryNamesTheObjectivesScene) {
    // The answer is the scene's name without the chapter, TutorialRoom and not
    // prologue.TutorialRoom, unlike the scene to start in.
    struct Query {
        const char* what;
        const char* scene;
        States states;
        std::string answer;
    };
    for (const Query& q : {
             Query{"the canvas's paint box, from the street", kStreetScene,
                   with(kStreet, {{"prologue_paint_box_states", 0}}), "TutorialRoomCanvas"},
             Query{"the spyglass, from the canvas", kCanvasScene,
                   with(kRoom, {{"prologue_tutorial_room_canvas_states", 2}}), "TutorialRoom"},
             Query{"the homeless man, from the street end", kStreetEndScene,
                   with(kStreetEnd, {{"street_end_homeless_guy_states", 0}}),
                   "StreetEndHomelessGuy"},
             Query{"the phone booth, on the street end", kStreetEndScene,
                   with(kStreetEnd, {{"street_end_zoom_phone_states", 0}}), "StreetEnd"},
         }) {
        SCOPED_TRACE(q.what);
        // No objective or pointer is given because nothing is pressed. The run has to be kept in a
        // variable, since the query reads the running game and its states.
        std::unique_ptr<Running> run = start({q.what, q.scene, q.states});
        // The expected name is wrapped in an optional, so a query that finds no destination fails
        // here instead of passing as an empty name.
        EXPECT_EQ(hint::getGuidedHintDestination(), std::optional<hint::GuidedAnswer>(q.answer));
        // Gives a pointer as long to appear as playOne gives one after a press, so that a trail or
        // arrow started late would be caught too.
        advance(3);
        EXPECT_EQ(p().tree.find("ui.hint_trail"), nullptr) << "a query shows nothing";
        EXPECT_FALSE(hint::state().guided_arrow);
    }
}

}  // namespace
