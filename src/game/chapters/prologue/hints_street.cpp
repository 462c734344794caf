// The objective tests of the street and the street end, in story order.
#include "game/chapters/prologue/hints_calls.h"
#include "game/chapters/prologue/prologue.h"

namespace prologue::hints {

namespace {

using hint::GuidedTest;
using scenekit::Var;

// The first argument of each sparkles() and zoom() answer below. They are spelled as the scenes
// are in the chapter table, without its "prologue." prefix.
constexpr const char* kStreet = "Street";
constexpr const char* kStreetEnd = "StreetEnd";
constexpr const char* kHomelessGuy = "StreetEndHomelessGuy";
// The close-ups, given as the second argument of zoom(); sparkles() takes none.
constexpr const char* kGarbageCan = "zoomgarbagecan/zoom_garbage_can";
constexpr const char* kSecondPoliceCar = "zoomsecondpolicecar/zoom_second_police_car";
constexpr const char* kPoliceCarInside = "zoompolicecarinside/zoom_police_car_inside";
constexpr const char* kPhone = "zoomphone/zoom_phone";
constexpr const char* kBakeryDoor = "zoombakerydoor/zoom_bakery_door";
constexpr const char* kCarInside = "zoomcarinside/zoom_car_inside";

// The street's pan strips: the way down from the upper view, the way up from the lower.
constexpr const char* kPanDown = "0FF4E5";
constexpr const char* kPanUp = "827F00";
// Spots that several tests share. Each goes second to sparkles(), or fourth to zoom(), where a
// further code follows it.
constexpr const char* kPhoneBooth = "17E5BB";
constexpr const char* kBakery = "2617E5";
constexpr const char* kParkedCar = "AC17E5";
constexpr const char* kHomelessMan = "9E0CBA";

// Reads the same step that Street::build() uses to place the view, so a hint and the picture agree
// on which half is showing.
bool upperView() {
    return state::pan_scene.at(step::pan_scene::top);
}

// Each entry pairs an objective's name with a function that captures nothing and reads the story's
// state when it is called, so its answer follows the current step. It returns std::nullopt when
// the objective has nothing to point at.
std::vector<GuidedTest> theStreetsTests() {
    return {
        {"GH_TakeTunaAndFeedTheCat",
         []() -> Answer {
             if (!state::street.at(step::street::feed_kitty_with_tuna)) return std::nullopt;
             // The view is checked before the rest, since the cat and the garbage can are pointed
             // at only in the lower view. With the street at feed_kitty_with_tuna, the answers
             // run: the pan strip from above, the garbage can's close-up while a layer of trash
             // remains, the can's spot until the tuna is taken, then the cat with the tuna.
             if (upperView()) return sparkles(kStreet, kPanDown);
             if (state::garbage_can.at(step::garbage_can::remove_layer_of_trash))
                 return zoom(kStreet, kGarbageCan, std::nullopt, "7529A8", "EC3B0B");
             if (number(var::s_ho_tuna_fish_can_taken) == 0) return sparkles(kStreet, "7529A8");
             return sparkles(kStreet, "46C854", "tuna_fish_can");
         }},
        {"GH_TakePebble",
         []() -> Answer {
             // The item's variable ends this test, not a step: any value but 0 means the pebble is
             // taken.
             if (number(var::s_ho_pebble_taken) != 0) return std::nullopt;
             if (upperView()) return sparkles(kStreet, kPanDown);
             // The machine stands at the step still to be done. At pebble_taken the variable
             // checked above is still 0, so the pebble is yet to be picked up.
             if (state::tree_plot.at(step::tree_plot::pebble_taken))
                 return sparkles(kStreet, "1F069C");
             return std::nullopt;
         }},
        {"GH_DistractPoliceOfficer",
         []() -> Answer {
             if (!state::street.at(step::street::distract_the_policeman)) return std::nullopt;
             // The reverse of the tests above: the policeman is pointed at from the upper view, so
             // the lower one answers with the strip that leads up.
             if (!upperView()) return sparkles(kStreet, kPanUp);
             return sparkles(kStreet, "C25252", "pebble");
         }},
        {"GH_RemoveTrashAndTakeOldCloth",
         []() -> Answer {
             if (number(var::s_ho_old_cloth_taken) != 0) return std::nullopt;
             if (upperView()) return sparkles(kStreet, kPanDown);
             // Only this step points inside the close-up. At another step with the cloth not yet
             // taken, such as pick_rest_of_ho, the answer is the garbage can's spot in the street.
             if (state::garbage_can.at(step::garbage_can::remove_second_layer_of_trash))
                 return zoom(kStreet, kGarbageCan, std::nullopt, "7529A8", "EC3B0B");
             return sparkles(kStreet, "7529A8");
         }},
        {"GH_ClogTheExhaust",
         []() -> Answer {
             if (!state::second_police_car.at(step::second_police_car::clog_the_exhaust))
                 return std::nullopt;
             // The third argument of zoom() is the item to use, here the cloth from the test
             // above. An answer that needs no item passes std::nullopt there, as the next test
             // does.
             if (upperView())
                 return zoom(kStreet, kSecondPoliceCar, "old_cloth", "C25252", "EC1B1B");
             return sparkles(kStreet, kPanUp);
         }},
        {"GH_StartTheCar",
         []() -> Answer {
             if (!state::police_car_inside.at(step::police_car_inside::start_the_engine))
                 return std::nullopt;
             if (upperView())
                 return zoom(kStreet, kPoliceCarInside, std::nullopt, "EE267D", "ECB0B1");
             return sparkles(kStreet, kPanUp);
         }},
    };
}

// These tests check no view, because the street end is not built in an upper and a lower half as
// the street is.
std::vector<GuidedTest> phoneAndBakeryTests() {
    return {
        {"GH_OpenAndCheckThePhoneBooth",
         []() -> Answer {
             // At this step a click on the booth opens its door, not the close-up
             // (StreetEnd::bindHotspots), so the answer stays in the scene. Once the door is open,
             // the next case points into the close-up.
             if (state::zoom_phone.at(step::zoom_phone::open_phonebooth_door))
                 return sparkles(kStreetEnd, kPhoneBooth);
             if (state::zoom_phone.at(step::zoom_phone::check_for_phonebook))
                 return zoom(kStreetEnd, kPhone, std::nullopt, kPhoneBooth, "BA0C57");
             return std::nullopt;
         }},
        {"GH_TakeTheBell",
         []() -> Answer {
             // Depends on the bell's variable alone, so the booth is the answer at whatever step
             // the phone stands.
             if (number(var::ho_bell_taken) != 0) return std::nullopt;
             return sparkles(kStreetEnd, kPhoneBooth);
         }},
        {"GH_TalkToHomelessManForBread",
         []() -> Answer {
             if (!state::street_end_homeless_guy.at(
                     step::street_end_homeless_guy::start_dialogue_need_bread))
                 return std::nullopt;
             // The answer lies in the homeless man's own scene, not in the street end that leads
             // to it.
             return sparkles(kHomelessGuy, kHomelessMan);
         }},
        {"GH_PlaceAndUseBellToTalkToBaker",
         []() -> Answer {
             // Placing the bell and ringing it use the same spot of the door. Only the item
             // differs: "bell" at the first step, none at the second.
             if (state::zoom_bakery.at(step::zoom_bakery::check_if_door_is_locked))
                 return zoom(kStreetEnd, kBakeryDoor, "bell", kBakery, "370CBA");
             if (state::zoom_bakery.at(step::zoom_bakery::ring_the_bell))
                 return zoom(kStreetEnd, kBakeryDoor, std::nullopt, kBakery, "370CBA");
             return std::nullopt;
         }},
        {"GH_GiveSashasNecklaceToBaker",
         []() -> Answer {
             // A machine stands at one step at a time, so the order of these checks does not
             // change the answer. The dialogue and the necklace have different spots in the same
             // close-up.
             if (state::zoom_bakery.at(step::zoom_bakery::start_bread_full_dialogue))
                 return zoom(kStreetEnd, kBakeryDoor, std::nullopt, kBakery, "370CBA");
             if (state::zoom_bakery.at(step::zoom_bakery::use_sashas_necklace))
                 return zoom(kStreetEnd, kBakeryDoor, "sashas_necklace", kBakery, "8A0CBA");
             return std::nullopt;
         }},
        {"GH_GiveBreadToHomelessGuy",
         []() -> Answer {
             if (!state::street_end_homeless_guy.at(step::street_end_homeless_guy::give_bread))
                 return std::nullopt;
             return sparkles(kHomelessGuy, kHomelessMan, "bread");
         }},
    };
}

std::vector<GuidedTest> carAndCallTests() {
    return {
        {"GH_GetKnifeAndOpenCompartmentFromCarInside",
         []() -> Answer {
             // Comes before the car's steps, so the compartment is not hinted at while the knife
             // is still missing. The street end keeps the way to the homeless man open for the
             // same variable.
             if (number(var::ho_pocket_knife_taken) == 0)
                 return sparkles(kHomelessGuy, kHomelessMan);
             if (state::zoom_car.at(step::zoom_car::open_compartment_with_knife))
                 return zoom(kStreetEnd, kCarInside, "pocket_knife", kParkedCar, "0C9ABA");
             // After the knife has been used the spot stays the same, but no item is named.
             if (state::zoom_car.at(step::zoom_car::open_compartment))
                 return zoom(kStreetEnd, kCarInside, std::nullopt, kParkedCar, "0C9ABA");
             return std::nullopt;
         }},
        {"GH_TakeCarInsideItems",
         []() -> Answer {
             // All three items must be taken to end this test. With the gloves and the key taken
             // and the badge's variable at 0, the parked car is still the answer.
             if (number(var::ho_fine_leather_gloves_taken) != 0 &&
                 number(var::ho_small_key_taken) != 0 && number(var::ho_police_badge_taken) != 0)
                 return std::nullopt;
             return sparkles(kStreetEnd, kParkedCar);
         }},
        {"GH_TalkToBakerAndGiveHimGloves",
         []() -> Answer {
             // Three steps of one machine in one close-up. Only use_fine_leather_gloves names an
             // item; the other two are answered by a click alone.
             if (state::zoom_bakery.at(step::zoom_bakery::wait_for_milk_dialog))
                 return zoom(kStreetEnd, kBakeryDoor, std::nullopt, kBakery, "370CBA");
             if (state::zoom_bakery.at(step::zoom_bakery::start_gloves_dialogue))
                 return zoom(kStreetEnd, kBakeryDoor, std::nullopt, kBakery, "8A0CBA");
             if (state::zoom_bakery.at(step::zoom_bakery::use_fine_leather_gloves))
                 return zoom(kStreetEnd, kBakeryDoor, "fine_leather_gloves", kBakery, "8A0CBA");
             return std::nullopt;
         }},
        {"GH_GiveMilkToHomelessMan",
         []() -> Answer {
             if (!state::street_end_homeless_guy.at(step::street_end_homeless_guy::give_milk))
                 return std::nullopt;
             return sparkles(kHomelessGuy, kHomelessMan, "milk");
         }},
        {"GH_PlacePhonebookInPhonebooth",
         []() -> Answer {
             // This test and the next three read different steps of the one phone machine, so at
             // most one of them answers at a time.
             if (!state::zoom_phone.at(step::zoom_phone::place_phonebook)) return std::nullopt;
             return zoom(kStreetEnd, kPhone, "phonebook", kPhoneBooth, "BA0C57");
         }},
        {"GH_OpenPhonebookAndLookForNumber",
         []() -> Answer {
             if (!state::zoom_phone.at(step::zoom_phone::list_through_phonebook))
                 return std::nullopt;
             return zoom(kStreetEnd, kPhone, std::nullopt, kPhoneBooth, "5001C2");
         }},
        {"GH_ClickOnWalletToGetCoin",
         []() -> Answer {
             if (!state::zoom_phone.at(step::zoom_phone::inspect_the_wallet)) return std::nullopt;
             return zoom(kStreetEnd, kPhone, std::nullopt, kPhoneBooth, "062FA9");
         }},
        {"GH_PlaceCoinToCallPiere",
         []() -> Answer {
             // The coin goes to the same spot as the phonebook did; the two tests between point
             // elsewhere in the close-up.
             if (!state::zoom_phone.at(step::zoom_phone::use_coin_on_phone)) return std::nullopt;
             return zoom(kStreetEnd, kPhone, "coin", kPhoneBooth, "BA0C57");
         }},
        {"GH_EnterTheCarWithTarnwick",
         []() -> Answer {
             // The step at which StreetEnd::bindHotspots() lets the arrived car start the talk
             // with Tarnwick.
             if (!state::street_end.at(step::street_end::car_door_opened)) return std::nullopt;
             return sparkles(kStreetEnd, "E51737");
         }},
    };
}

}  // namespace

// Joins the three groups into one list in story order: 6 + 6 + 9 = 21 tests. A group added to the
// loop's braces lands after those before it.
std::vector<GuidedTest> streetTests() {
    std::vector<GuidedTest> tests = theStreetsTests();
    // The braces hold pointers to the two functions, and each is called once. The vector it
    // returns lives until the inner loop ends, so its tests can be moved out instead of copied.
    for (auto part : {phoneAndBakeryTests, carAndCallTests})
        for (GuidedTest& test : part()) tests.push_back(std::move(test));
    return tests;
}

}  // namespace prologue::hints
