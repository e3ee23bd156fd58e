cmake_minimum_required(VERSION 3.25)
# Fails when a tracked C++ source differs from what clang-format makes of it.
# ROOT: the source tree. CLANG_FORMAT: the clang-format program.
execute_process(
    COMMAND git ls-files -- *.cpp *.h
    WORKING_DIRECTORY ${ROOT}
    OUTPUT_VARIABLE files
    RESULT_VARIABLE git_result
    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
if(git_result EQUAL 0)
    string(REPLACE "\n" ";" files "${files}")
else()
    # Not a git checkout: every source in the tree but the build folders.
    file(GLOB_RECURSE files RELATIVE ${ROOT}
        ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/apps/*.cpp ${ROOT}/tools/*.cpp
        ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp ${ROOT}/bench/*.cpp)
endif()
execute_process(
    COMMAND ${CLANG_FORMAT} --dry-run -Werror ${files}
    WORKING_DIRECTORY ${ROOT}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Formatting differs; run: clang-format -i on the files named above")
endif()
list(LENGTH files count)
message("${count} files formatted as .clang-format asks")
