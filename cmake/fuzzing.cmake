# fuzzing.cmake: QUORVALE_FUZZ builds the rules with coverage and sanitizers for the libFuzzer
# target in tests/fuzz. Each target says for itself whether it takes part.
option(QUORVALE_FUZZ "Build the libFuzzer target fuzz_engine (clang only)" OFF)
if(QUORVALE_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUORVALE_FUZZ needs clang (libFuzzer); configure with clang++")
endif()

# Any undefined behaviour stops a fuzzing run as a finding.
set(QUORVALE_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)

# Coverage and sanitizers for a library the fuzzer drives; nothing unless QUORVALE_FUZZ is on.
function(quorvale_fuzz_instrument target)
    if(QUORVALE_FUZZ)
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link
                                                 ${QUORVALE_FUZZ_SANITIZERS})
    endif()
endfunction()
