# Runs the README's screenshot example as written (the test build's program, from the
# repository's root) and compares its picture with the committed one of the same scene:
# the example shows the scene, not the loading screen before it.
# Variables: PROGRAM, COMPARE, ROOT, SAVES, SHOT, REFERENCE.
file(STRINGS ${ROOT}/README.md lines REGEX "^build/test/tests/fixtures/hopa .*--screenshot")
list(LENGTH lines count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "README.md has ${count} screenshot examples, not one")
endif()
separate_arguments(args UNIX_COMMAND "${lines}")
list(POP_FRONT args)  # the program, as built by ./test.sh
list(FIND args --screenshot at)
math(EXPR at "${at} + 1")
list(REMOVE_AT args ${at})
list(INSERT args ${at} ${SHOT})
file(REMOVE_RECURSE ${SAVES})
get_filename_component(shot_dir ${SHOT} DIRECTORY)
file(MAKE_DIRECTORY ${shot_dir})
file(REMOVE ${SHOT})
execute_process(COMMAND ${PROGRAM} --headless --save-dir ${SAVES} ${args}
                WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the README's example ended with status ${status}")
endif()
execute_process(COMMAND ${COMPARE} ${SHOT} ${REFERENCE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the README's example drew ${SHOT}, which differs from ${REFERENCE}")
endif()
