# Draws a fixture scene with the program and compares it with the committed picture, once
# the loading screen of the chapter has gone (a second of frames by default).
# Variables: PROGRAM, COMPARE, DATA, SAVES, SHOT, REFERENCE; SCENE (fixture.Street), FRAMES
# (60), HOTSPOTS (ON: the action-map regions shown) and SHARE (the compare's default: the
# share of pixels that may differ).
if(NOT DEFINED SCENE)
    set(SCENE fixture.Street)
endif()
if(NOT DEFINED FRAMES)
    set(FRAMES 60)
endif()
set(hotspots --show-hotspots)
if(DEFINED HOTSPOTS AND NOT HOTSPOTS)
    set(hotspots)
endif()
file(REMOVE_RECURSE ${SAVES})
get_filename_component(shot_dir ${SHOT} DIRECTORY)
file(MAKE_DIRECTORY ${shot_dir})
file(REMOVE ${SHOT})
execute_process(COMMAND ${PROGRAM} --headless --data ${DATA} --save-dir ${SAVES}
                        --scene ${SCENE} --frames ${FRAMES} ${hotspots} --screenshot ${SHOT}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the program ended with status ${status}")
endif()
set(share)
if(DEFINED SHARE)
    set(share 16 ${SHARE})
endif()
execute_process(COMMAND ${COMPARE} ${SHOT} ${REFERENCE} ${share} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SHOT} differs from ${REFERENCE}")
endif()
