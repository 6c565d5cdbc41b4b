# project_targets.cmake: what every target of ours gets, and nothing built from elsewhere (the
# GoogleTest sources of the cross build) does: our warnings and the hardening of hardening.cmake.
# Warnings become errors where a preset sets CMAKE_COMPILE_WARNING_AS_ERROR (ci, asan).
function(quorvale_project_target target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    quorvale_harden(${target})
endfunction()
