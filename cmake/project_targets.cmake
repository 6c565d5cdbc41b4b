# project_targets.cmake: what every target of ours gets, and nothing built from elsewhere (the
# GoogleTest sources of the cross build) does: our warnings and the hardening of hardening.cmake.
# Warnings become errors where a preset sets CMAKE_COMPILE_WARNING_AS_ERROR (ci, asan).
function(quorvale_project_target target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    # GCC 12 for Windows warns of overlapping copies inside std::string's own concatenation at
    # -O2 (GCC bug 105329), where there are none.
    if(MINGW AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    quorvale_harden(${target})
endfunction()
