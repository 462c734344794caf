# Draws the fixture street (hotspots shown) with the program and compares it with the committed
# picture, once the loading screen of the chapter has gone (a second of frames).
# Variables: PROGRAM, COMPARE, DATA, SAVES, SHOT, REFERENCE.
file(REMOVE_RECURSE ${SAVES})
get_filename_component(shot_dir ${SHOT} DIRECTORY)
file(MAKE_DIRECTORY ${shot_dir})
file(REMOVE ${SHOT})
execute_process(COMMAND ${PROGRAM} --headless --data ${DATA} --save-dir ${SAVES}
                        --scene fixture.Street --frames 60 --show-hotspots --screenshot ${SHOT}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the program ended with status ${status}")
endif()
execute_process(COMMAND ${COMPARE} ${SHOT} ${REFERENCE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SHOT} differs from ${REFERENCE}")
endif()
