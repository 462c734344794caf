# Runs a command and passes only when it ends with the expected exit status.
# cmake -DSTATUS=N -DCOMMAND="prog;arg;..." -P expect_status.cmake
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${result}" STREQUAL "${STATUS}")
    message(FATAL_ERROR "expected exit status ${STATUS}, got ${result}")
endif()
