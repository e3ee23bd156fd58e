cmake_minimum_required(VERSION 3.25)
# Runs the simulator twice with ARGS (a ;-list): both runs must exit cleanly, log no error and
# print the same JSON line once the time figures are taken out. Prints the line, times included.
separate_arguments(args UNIX_COMMAND "${ARGS}")
foreach(run 1 2)
    execute_process(COMMAND ${SIM} ${args} RESULT_VARIABLE result OUTPUT_VARIABLE out${run}
                    ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "run ${run} exited with ${result}\n${err}")
    endif()
    if(err MATCHES "Error in")
        message(FATAL_ERROR "run ${run} logged an error:\n${err}")
    endif()
    string(REGEX REPLACE ",\"sim_ms_[a-z0-9]+\":[0-9.]+" "" same${run} "${out${run}}")
endforeach()
message("${out1}")
if(NOT same1 STREQUAL same2)
    message(FATAL_ERROR "the two runs differ:\n${out1}${out2}")
endif()
